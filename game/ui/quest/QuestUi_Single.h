#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

class InfoZoneQuest;
class QuestData;
class QuestUi_Single_Reward;

// The modal quest dialog: pauses the game while open and shows one quest's first objective icon,
// title, description and rewards, with the button its state allows (take, blocked, claim).
class QuestUi_Single : public engine::Behaviour {
public:
    // Template of a reward row (its root carries a QuestUi_Single_Reward); rows are made under rewardParent.
    engine::Prefab rewardPref;
    engine::Ref<engine::Transform> rewardParent;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Description;
    // Icon of the quest's first objective.
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Slider> sliderProgression;
    engine::Ref<engine::Text> prog_textProgression;
    engine::Ref<engine::Button> button_TakeQuest;
    // Shown while the quest runs or after it was claimed; does nothing.
    engine::Ref<engine::Button> button_Blocked;
    engine::Ref<engine::Button> button_GetReward;
    // The current reward rows.
    std::vector<engine::Ref<QuestUi_Single_Reward>> rewards;
    // The quest shown.
    std::shared_ptr<QuestData> selectedData;
    // The offer point refreshed after a take or a claim: the one that opened the dialog last.
    engine::Ref<InfoZoneQuest> infoZoneQuest;

    // Shows the dialog for a quest (pausing the game), with the buttons its state allows.
    void OpenUi(const std::shared_ptr<QuestData>& questData, InfoZoneQuest* _infoZoneQuest);
    // Icon, title and description.
    void FillingInformation(const QuestData& questData);
    // One row per paid part of the reward: gold, rubies, diamonds, experience.
    void FillingRewards(const QuestData& questData);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void TakeQuest();
    void GetReward();
};

}  // namespace game
