#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/quest/QuestProgress.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ActivationZone;
class QuestData;
class QuestUi_Single;
class ZoneQuestButton;

// A place in the world that offers one quest: entering its zone brings up a floating button showing
// the quest's state (take it, its progress, or its reward), which opens the quest dialog. Once the
// quest is claimed the point and its zone switch off for good.
class InfoZoneQuest : public engine::Behaviour {
public:
    // The offered quest.
    std::shared_ptr<QuestData> quest;
    // The floating button.
    engine::Ref<ZoneQuestButton> zoneQuest;
    // Tells when the player enters (Activation) and leaves (DeActivation).
    engine::Ref<ActivationZone> activationZone;
    // The dialog this point opens.
    engine::Ref<game::QuestUi_Single> QuestUi_Single;
    engine::Ref<engine::Button> button_TakeQuest;
    engine::Ref<engine::Button> button_ProgressQuest;
    engine::Ref<engine::Button> button_GetRewardQuest;
    // The title on the take button.
    engine::Ref<engine::Text> take_textInfo;
    // The title and the count on the progress button.
    engine::Ref<engine::Text> prog_textInfo;
    engine::Ref<engine::Text> prog_textProgression;
    // Progress of the first objective.
    engine::Ref<engine::Slider> sliderProgression;
    // The taken quest's live record, once it is in progress.
    QuestProgressPtr questProgress;

    // The zone was entered: the floating button with the state's button.
    void ShowUI();
    // The zone was left: the floating button goes.
    void HideUI();
    // Opens the dialog on this point's quest.
    void ShowUiQuestPanel();
    // The quest was claimed.
    void OnQuestClaimed(const QuestProgressPtr& progress);
    // Switches the zone and this point off and stops listening to the claim.
    void OffZoneQuest();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // The set-up of the first frame, once the quest manager exists; true once done.
    bool TrySetUp();
    // Remembers the taken quest's record and listens to its claim.
    void FollowProgress();

    bool setUp = false;
};

}  // namespace game
