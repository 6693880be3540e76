#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {
class ModuleBase;
}  // namespace game

namespace content {

// A plain read-out of the wallet, the tank and each fitted module's automatic and manual
// progress, until the game's own widgets show them.
class PlayReadout : public engine::Behaviour {
public:
    // Where the read-out is written.
    engine::Ref<engine::Text> text;

    // The read-out as it stands now, with the tank's size as given.
    static std::string Compose(int capacity);

protected:
    void LateUpdate() override;

private:
    static void ComposeInto(std::string& out, std::vector<game::ModuleBase*>& modules, int capacity);

    static constexpr float kCapacityReadInterval = 2.0f;
    std::string composed;
    std::vector<game::ModuleBase*> modules;
    int capacity = 0;
    float nextCapacityRead = 0.0f;
};

// Builds the read-out's label on the canvas.
PlayReadout* BuildPlayReadout(engine::GameObject* canvas);

}  // namespace content
