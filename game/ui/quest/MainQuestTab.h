#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

struct ObjectiveProgressData;

// One objective of the main quest on the status panel: its icon and a done mark.
class MainQuestTab : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    // The done mark.
    engine::Ref<engine::Image> status;

    // Shows the objective and switches the tab on.
    void Init(const ObjectiveProgressData& data);
};

}  // namespace game
