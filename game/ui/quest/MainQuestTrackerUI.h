#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/core/quest/QuestProgress.h"

namespace engine {
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The HUD card of the tracked quest: its title, description and first objective not yet collected.
// A change of the tracked quest slides the card out, refills it and slides it back in; with nothing
// tracked it stays out. Its claim button claims the tracked quest.
class MainQuestTrackerUI : public engine::Behaviour {
public:
    // The card that slides and scales.
    engine::Ref<engine::RectTransform> panelRoot;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Slider> mainProgressBar;
    engine::Ref<engine::Image> taskImage;
    // The quest shown, or none.
    QuestProgressPtr trackedQuest;
    // The latest show and hide animations.
    engine::Sequence ShowSequence;
    engine::Sequence HideSequence;

    // Local x of the card slid out.
    static constexpr float kHiddenX = -308.33f;

    void OnStartGame();
    void NewActiveQuests(const QuestProgressPtr& quest);
    void OnResourceUpdate(const std::string& res, int cnt);
    // Refreshes only when the claimed quest is the tracked one.
    void OnQuestClaimedHandler(const QuestProgressPtr& quest);
    // Claims the tracked quest; wired to the card's button.
    void OnClaimButtonPressed();
    // Brings the card in line with the manager's tracked quest.
    void RefreshMainQuest();
    void Show();
    void Hide();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Listens to the managers that exist; true once both do.
    bool TryListen();
    // Fills the card from the tracked quest and slides it in (the end of the hide).
    void FillAndShow();
    // Shows the first objective not yet collected; false when every one is.
    bool ShowObjective();

    bool listensToRuns = false;
    bool listensToQuests = false;
};

}  // namespace game
