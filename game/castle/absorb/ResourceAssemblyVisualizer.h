#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "game/core/CurrencyCost.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class PlayerCastle;

// The player castle's carried tank: the money collected since the last banking, the fill count
// that limits the coin zone, and the stack of gold pieces shown on the castle body.
class ResourceAssemblyVisualizer : public engine::Behaviour {
public:
    // The last tank created.
    inline static ResourceAssemblyVisualizer* Instance = nullptr;

    // The castle whose payments it listens to and whose body carries the stack.
    engine::Ref<PlayerCastle> playerCastle;
    // Carried money.
    CurrencyCost availableCurrency;
    // One piece of the gold stack.
    engine::Prefab gold;
    // Offset between stacked pieces.
    engine::Vector3 y_shift{0.0f};
    // Show the stack.
    bool animate = true;
    // Local position of the next piece under the body's captain slot.
    engine::Vector3 lastPos{0.0f};
    // The pieces on the stack, bottom first.
    std::vector<engine::Ref<engine::GameObject>> resource;
    // Carried money and fill count after each change.
    engine::Event<const CurrencyCost&, int32_t> UpdateResources;
    // The tank refused a pickup or has just become full.
    engine::Event<> OnTankOverflow;
    // Tank weight of the pickups accepted since the last emptying.
    int32_t TankCapacity = 0;

    // Pieces stacked one above the other; any more sit on the top position.
    static constexpr int kStackSteps = 10;
    // Most piece objects the stack makes; further pieces are counted on the top position unmade,
    // so a huge payment cannot flood the scene.
    static constexpr int kMaxPieceObjects = 100;

    // Carried money.
    const CurrencyCost& AvailableCurrency() const { return availableCurrency; }
    // The tank's size: the tank upgrade value (0 while the upgrade store is not ready).
    static float Capacity();

    // A payment into the tank: each part is added (a negative one debits, down to nothing at most)
    // and a piece is stacked per gold unit paid.
    void AddResources(const CurrencyCost& currencyCost);
    // The coin zone's test: true (and the weight counted) when a pickup of this weight fits.
    bool CheckingCapacityInTank(int value);
    // Empties the tank: money, fill count and stack.
    void ResetCurrency();
    // Takes up to the given amounts out of the carried money (a delivery); returns what was taken.
    CurrencyCost TakeResources(const CurrencyCost& wanted);
    // Takes the top piece off the stack and answers where it was; the captain slot when none.
    engine::Vector3 GetLastItem();
    // The castle changed level: the stack is cleared; the carried money and fill stay.
    void OnCastleLevelUp(PlayerCastle* player);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The mount the stack belongs on: the current body's captain slot.
    engine::GameObject* StackSlot() const;
    // Moves the stack onto the current slot when the body was rebuilt under it.
    void FollowBody();
    // Local position of the piece at this index of the stack.
    engine::Vector3 PiecePosition(size_t index) const;
    // Pieces on the stack, made or counted.
    size_t PieceCount() const { return resource.size() + size_t(hiddenPieces); }
    void DropDeadPieces();
    void ClearStack();

    // The mount the pieces hang on now.
    engine::Ref<engine::GameObject> stackSlot;
    // Pieces above kMaxPieceObjects, counted but not made.
    int32_t hiddenPieces = 0;
};

}  // namespace game
