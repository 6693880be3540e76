#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// A module's level display: per upgrade line the visual of the current level on the left and right
// side, the two legendary sets, and six animation cues relayed to designer-wired lists.
class VisualAbilities : public engine::Behaviour {
public:
    // Automatic line, one object per level, left side.
    std::vector<engine::Ref<engine::Transform>> auto_L;
    // Automatic line, right side.
    std::vector<engine::Ref<engine::Transform>> auto_R;
    // Ability line, left side.
    std::vector<engine::Ref<engine::Transform>> ability_L;
    // Ability line, right side.
    std::vector<engine::Ref<engine::Transform>> ability_R;
    // Cooldown line, left side.
    std::vector<engine::Ref<engine::Transform>> cooldown_L;
    // Cooldown line, right side.
    std::vector<engine::Ref<engine::Transform>> cooldown_R;
    // Shown while the first legendary flag is set.
    std::vector<engine::Ref<engine::Transform>> Legendary_0;
    // Shown while the second legendary flag is set.
    std::vector<engine::Ref<engine::Transform>> Legendary_1;
    // Cue: the automatic action is about to show.
    engine::EventList<> anim_Showing_Auto;
    // Cue: the automatic action hides.
    engine::EventList<> anim_Hiding_Auto;
    // Cue: the automatic action fired.
    engine::EventList<> anim_Automatic;
    // Cue: the ability became available.
    engine::EventList<> anim_Showing;
    // Cue: the ability ended.
    engine::EventList<> anim_Hiding;
    // Cue: the ability fired.
    engine::EventList<> anim_Ability;
    // Shown level of the automatic line.
    int32_t auto_LV = 0;
    // Shown level of the ability line.
    int32_t abil_LV = 0;
    // Shown level of the cooldown line.
    int32_t cool_LV = 0;

    // Shows the automatic line's objects for a level.
    void SetAutomatic(int lavel);
    // Shows the ability line's objects for a level.
    void SetAbility(int lavel);
    // Shows the cooldown line's objects for a level.
    void SetCooldown(int lavel);
    // Switches the two legendary sets.
    void SetLegendary(bool type_0, bool type_1);

    // Relays the cue to anim_Showing_Auto.
    void Showing_Auto();
    // Relays the cue to anim_Hiding_Auto.
    void Hiding_Auto();
    // Relays the cue to anim_Automatic.
    void Automatic();
    // Relays the cue to anim_Showing.
    void Showing_Ability();
    // Relays the cue to anim_Hiding.
    void Hiding_Ability();
    // Relays the cue to anim_Ability.
    void Ability();

private:
    void SetLine(int32_t& shown, int lavel, const std::vector<engine::Ref<engine::Transform>>& left,
                 const std::vector<engine::Ref<engine::Transform>>& right);
};

}  // namespace game
