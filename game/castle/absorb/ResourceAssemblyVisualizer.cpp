#include "game/castle/absorb/ResourceAssemblyVisualizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "game/castle/core/CastleBodyBase.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/progression/UpgradeManagerSO.h"

namespace game {

ENGINE_STATIC_RESET(ResourceAssemblyVisualizer::Instance);

namespace {

// Adds the positive part of an amount, stopping at the top of the 32-bit range.
int32_t AddPositive(int32_t held, int32_t amount) {
    if (amount <= 0) return held;
    const int64_t sum = int64_t(held) + amount;
    return int32_t(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

// Adds an amount that may be a debit: the tank never holds less than nothing nor wraps at the top.
int32_t Credit(int32_t held, int32_t amount) {
    const int64_t sum = int64_t(held) + amount;
    return int32_t(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

int32_t TakePart(int32_t& held, int32_t wanted) {
    const int32_t taken = std::clamp(wanted, 0, std::max(held, 0));
    held -= taken;
    return taken;
}

}  // namespace

void ResourceAssemblyVisualizer::Awake() { Instance = this; }

void ResourceAssemblyVisualizer::Start() {
    if (!playerCastle) playerCastle = GetComponentInParent<PlayerCastle>();
    // Bound to this tank, so a castle or a static event that outlives it never calls it.
    if (playerCastle) playerCastle->AddResources.Add(this, &ResourceAssemblyVisualizer::AddResources);
    PlayerCastle::OnCastleLevelUp.Add(this, &ResourceAssemblyVisualizer::OnCastleLevelUp);
    stackSlot = StackSlot();
}

void ResourceAssemblyVisualizer::LateUpdate() {
    // A rebuild that was not a level change still replaces the body; the stack must leave the old
    // one before it is destroyed at the end of the frame.
    FollowBody();
}

void ResourceAssemblyVisualizer::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

float ResourceAssemblyVisualizer::Capacity() {
    UpgradeManagerSO* store = UpgradeManagerSO::Instance();
    return store ? store->GetTank() : 0.0f;
}

void ResourceAssemblyVisualizer::AddResources(const CurrencyCost& currencyCost) {
    availableCurrency.gold = Credit(availableCurrency.gold, currencyCost.gold);
    availableCurrency.rubies = Credit(availableCurrency.rubies, currencyCost.rubies);
    availableCurrency.diamonds = Credit(availableCurrency.diamonds, currencyCost.diamonds);
    UpdateResources.Invoke(availableCurrency, TankCapacity);

    if (currencyCost.gold <= 0 || !gold || !animate) return;
    FollowBody();
    engine::GameObject* slot = stackSlot.Get();
    if (!slot) return;
    DropDeadPieces();
    int32_t pieces = currencyCost.gold;
    for (; pieces > 0 && hiddenPieces == 0 && resource.size() < size_t(kMaxPieceObjects); --pieces) {
        engine::GameObject* piece = engine::Instantiate(gold, slot->transform());
        if (!piece) return;
        piece->transform()->SetLocalPosition(lastPos);
        resource.emplace_back(piece);
        lastPos = PiecePosition(resource.size());
    }
    hiddenPieces = AddPositive(hiddenPieces, pieces);
    lastPos = PiecePosition(PieceCount());
}

bool ResourceAssemblyVisualizer::CheckingCapacityInTank(int value) {
    // The fill count is whole, so a fractional size holds only its whole part; a tank is full as
    // soon as not one more unit fits.
    const double capacity = std::floor(double(Capacity()));
    const int64_t room = int64_t(std::clamp(capacity, 0.0, double(std::numeric_limits<int32_t>::max())));
    const int64_t weight = std::max(value, 0);
    if (int64_t(TankCapacity) + weight > room) {
        OnTankOverflow.Invoke();
        return false;
    }
    TankCapacity = int32_t(TankCapacity + weight);
    if (TankCapacity >= room) OnTankOverflow.Invoke();
    return true;
}

void ResourceAssemblyVisualizer::ResetCurrency() {
    TankCapacity = 0;
    availableCurrency = CurrencyCost();
    ClearStack();
    UpdateResources.Invoke(availableCurrency, 0);
}

CurrencyCost ResourceAssemblyVisualizer::TakeResources(const CurrencyCost& wanted) {
    CurrencyCost taken;
    taken.gold = TakePart(availableCurrency.gold, wanted.gold);
    taken.rubies = TakePart(availableCurrency.rubies, wanted.rubies);
    taken.diamonds = TakePart(availableCurrency.diamonds, wanted.diamonds);
    if (taken.IsEmpty()) return taken;
    // An emptied tank has room again; a partly emptied one keeps its fill until it is banked.
    if (availableCurrency.IsEmpty()) TankCapacity = 0;
    UpdateResources.Invoke(availableCurrency, TankCapacity);
    return taken;
}

engine::Vector3 ResourceAssemblyVisualizer::GetLastItem() {
    FollowBody();
    DropDeadPieces();
    if (!animate || resource.empty()) {
        if (engine::GameObject* slot = StackSlot()) return slot->transform()->position();
        return transform()->position();
    }
    engine::GameObject* top = resource.back().Get();
    const engine::Vector3 position = top->transform()->position();
    if (hiddenPieces > 0) {
        // An unmade piece sits where the top one does.
        --hiddenPieces;
    } else {
        engine::Destroy(top);
        resource.pop_back();
    }
    lastPos = PiecePosition(PieceCount());
    return position;
}

void ResourceAssemblyVisualizer::OnCastleLevelUp(PlayerCastle* player) {
    if (player != playerCastle.Get()) return;
    // The new level's body starts without the pieces; the carried money and fill stay.
    ClearStack();
    FollowBody();
}

engine::GameObject* ResourceAssemblyVisualizer::StackSlot() const {
    PlayerCastle* castle = playerCastle.Get();
    CastleBodyBase* body = castle ? castle->CastleBody() : nullptr;
    return body ? body->GetLocation(Location::Captain) : nullptr;
}

void ResourceAssemblyVisualizer::FollowBody() {
    engine::GameObject* slot = StackSlot();
    if (slot == stackSlot.Get() && stackSlot) return;
    stackSlot = slot;
    DropDeadPieces();
    if (!slot) {
        // No body to show them on: they go with the old one.
        resource.clear();
        hiddenPieces = 0;
        lastPos = PiecePosition(0);
        return;
    }
    for (size_t i = 0; i < resource.size(); ++i) {
        engine::Transform* piece = resource[i]->transform();
        piece->SetParent(slot->transform(), false);
        piece->SetLocalPosition(PiecePosition(i));
    }
    lastPos = PiecePosition(PieceCount());
}

engine::Vector3 ResourceAssemblyVisualizer::PiecePosition(size_t index) const {
    return y_shift * float(std::min<size_t>(index, kStackSteps));
}

void ResourceAssemblyVisualizer::DropDeadPieces() {
    // A piece already on its way out (destroyed by someone else) is neither moved nor destroyed again.
    std::erase_if(resource,
                  [](const engine::Ref<engine::GameObject>& piece) { return !piece || piece->IsDestroyPending(); });
    if (resource.empty()) hiddenPieces = 0;
}

void ResourceAssemblyVisualizer::ClearStack() {
    DropDeadPieces();
    for (const engine::Ref<engine::GameObject>& piece : resource) engine::Destroy(piece.Get());
    resource.clear();
    hiddenPieces = 0;
    lastPos = PiecePosition(0);
}

}  // namespace game
