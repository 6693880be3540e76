/*
 * Builds, in code, the quest UI that tests drive: a world with a pause, camera, wallet and canvas,
 * and on top of it an offer point with its dialog, a tracker card, a main-quest status and a quest
 * log. The free functions place rectangles and hang text, images, buttons or sliders on them; the
 * struct's builders assemble these into panels, assign the components' public fields and keep raw
 * pointers for later checks. The canvas comes from the constructor, so it is there for each
 * builder. DoneMarks() and Rows() read what Status() and Log() set up, so those must be called
 * first.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/quest/ActivationZone.h"
#include "game/core/quest/QuestWorld.h"
#include "game/core/resource/ResourceManager.h"
#include "game/core/resource/ResourceSettingsSO.h"
#include "game/ui/quest/InfoZoneQuest.h"
#include "game/ui/quest/MainQuestStatus.h"
#include "game/ui/quest/MainQuestTab.h"
#include "game/ui/quest/MainQuestTrackerUI.h"
#include "game/ui/quest/QuestEntryUI.h"
#include "game/ui/quest/QuestLogPanel.h"
#include "game/ui/quest/QuestUi_Single.h"
#include "game/ui/quest/QuestUi_Single_Reward.h"
#include "game/ui/quest/ZoneQuestButton.h"

namespace questuitest {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A rectangle under a parent, centred on an offset from the parent's centre.
inline engine::RectTransform* Box(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    // The child object is made first and its rectangle is fetched from it, which is why callers
    // that need the object go back through gameObject(). Anchors and pivot are left at their
    // defaults, and the centring rests on that.
    engine::RectTransform* rect = engine::RectTransform::Of(parent->AddChild(name));
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// Text that pointer raycasts pass by. This matters where a label overlaps a button: a 40-high
// title at y = 40 covers 20 to 60, while its 60-high button covers -30 to 30, so they share the
// band from 20 to 30.
inline engine::Text* Label(GameObject* parent, const std::string& name, Vector2 at) {
    auto* text = Box(parent, name, at, {300, 40})->gameObject()->AddComponent<engine::Text>();
    text->raycastTarget = false;
    return text;
}

// A button with a label on it.
inline engine::Button* Button(GameObject* parent, const std::string& caption, Vector2 at) {
    // The caption is used twice, as the object's name and as the visible text, so two buttons with
    // one caption under the same parent also share a name.
    engine::RectTransform* rect = Box(parent, caption, at, {200, 60});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    auto* text = rect->gameObject()->AddChild("Label")->AddComponent<engine::Text>();
    // Stretched over the whole button, so the text needs no size of its own.
    engine::RectTransform::Of(text->gameObject())->Stretch();
    text->text = caption;
    // Off so that a press on the caption lands on the button's own image instead of on the text.
    text->raycastTarget = false;
    return button;
}

// A slider used purely as a display: with interactable off the user can't drag it, while code can
// still set its value.
inline engine::Slider* Bar(GameObject* parent, const std::string& name, Vector2 at) {
    auto* slider = Box(parent, name, at, {200, 20})->gameObject()->AddComponent<engine::Slider>();
    slider->interactable = false;
    return slider;
}

// The quest scene with the pause, a camera looking down +z from the origin, the wallet's icons, a
// full-screen canvas, and builders for the offer point with its dialog, the tracker card, the
// main-quest status and the quest log, each wired as the default scene wires them.
struct QuestUiWorld : questtest::QuestWorld {
    // Bound to the world of the base class, which is constructed before this initialiser runs.
    engine::testing::UiDriver driver{world};
    game::GameCicle* pause = nullptr;
    engine::Camera* camera = nullptr;
    GameObject* canvas = nullptr;

    // Sets up what the tests share. The dialog, point, tracker, status and log pointers stay null
    // until their builder is called.
    QuestUiWorld() {
        pause = world.Create("Game Cycle")->AddComponent<game::GameCicle>();
        GameObject* cameraObject = world.Create("Camera");
        // Tagged before the component is added, so the camera already sits on a main-camera object
        // when it is created.
        cameraObject->tag = engine::Camera::kMainCameraTag;
        camera = cameraObject->AddComponent<engine::Camera>();
        auto* wallet = world.Create("Wallet")->AddComponent<game::ResourceManager>();
        auto settings = std::make_shared<game::ResourceSettingsSO>();
        // The first entry spells out std::pair and so fixes the element type, a resource type with
        // a C string; the plain braces after it convert to that type.
        for (const auto& [type, icon] : {std::pair{game::ResourceType::Gold, "gold"},
                                         {game::ResourceType::Rubies, "rubies"},
                                         {game::ResourceType::Diamonds, "diamonds"},
                                         {game::ResourceType::XP, "xp"}}) {
            game::ResourceData data;
            data.type = type;
            data.icon = icon;
            settings->resources.push_back(data);
        }
        // Handed over only once all four entries are in the list.
        wallet->resourceSettings = settings;
        canvas = world.Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // --- the offer point and its dialog
    game::QuestUi_Single* dialog = nullptr;
    engine::Transform* rewardRows = nullptr;
    // Point() overwrites this pointer and the three below on each call, so they refer to the
    // latest point built.
    game::InfoZoneQuest* point = nullptr;
    game::ActivationZone* zone = nullptr;
    game::ZoneQuestButton* floating = nullptr;
    GameObject* floatingButton = nullptr;

    // Built on the first call and returned as it is afterwards, so several offer points share one
    // dialog.
    game::QuestUi_Single* Dialog() {
        if (dialog) return dialog;
        GameObject* go = Box(canvas, "Quest Dialog", {0, 0}, {800, 600})->gameObject();
        // Switched off before the component is added, so the dialog starts hidden and isn't active
        // while its references are still being filled in.
        go->SetActive(false);
        dialog = go->AddComponent<game::QuestUi_Single>();
        dialog->text_Name = Label(go, "Name", {0, 250});
        dialog->text_Description = Label(go, "Description", {0, 200});
        dialog->image = Box(go, "Icon", {-300, 250}, {80, 80})->gameObject()->AddComponent<engine::Image>();
        dialog->sliderProgression = Bar(go, "Progress", {0, 100});
        dialog->prog_textProgression = Label(go, "Count", {0, 140});
        // The three action buttons lie on the same spot. With one of them active, the same place
        // on the screen serves for it; two at once would cover each other.
        dialog->button_TakeQuest = Button(go, "Take", {0, -250});
        dialog->button_Blocked = Button(go, "Running", {0, -250});
        dialog->button_GetReward = Button(go, "Claim", {0, -250});
        // The scene's own way out of the dialog; closing it ends the pause.
        Button(go, "Close", {350, 250})->onClick.AddListener(go, [go] { go->SetActive(false); });
        rewardRows = Box(go, "Rewards", {0, -50}, {600, 200})->transform();
        // The layout group places the rows one under another, which is why the row prefab sets a
        // size but no position.
        rewardRows->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        dialog->rewardParent = rewardRows;
        // The builder captures nothing and works on the root it is given, so each row gets an icon
        // and text of its own. In a 600-wide row the icon covers x from -265 to -235 and the text
        // from -150 to 150, so they don't meet.
        dialog->rewardPref = engine::Prefab("Reward Row", [](GameObject& root) {
            engine::RectTransform::Of(&root)->SetSizeDelta({600, 40});
            auto* row = root.AddComponent<game::QuestUi_Single_Reward>();
            row->_itemIcon = Box(&root, "Icon", {-250, 0}, {30, 30})->gameObject()->AddComponent<engine::Image>();
            row->_text_value = Label(&root, "Amount", {0, 0});
        });
        return dialog;
    }

    // An offer point whose zone (a trigger sphere) sits at a world point.
    game::InfoZoneQuest* Point(std::shared_ptr<game::QuestData> quest, Vector3 at) {
        // Each call makes a new zone, floating button and offer point.
        GameObject* zoneObject = world.Create("Offer Zone");
        zoneObject->transform()->SetPosition(at);
        zoneObject->AddComponent<engine::SphereCollider>()->isTrigger = true;
        zone = zoneObject->AddComponent<game::ActivationZone>();
        zone->neededLevel = 1000;

        // The component sits on a holder apart from the button it controls, so it stays active
        // while floatingButton is switched off.
        GameObject* holder = Box(canvas, "Floating", {0, 0}, {10, 10})->gameObject();
        floating = holder->AddComponent<game::ZoneQuestButton>();
        floatingButton = Box(canvas, "Floating Button", {0, 0}, {260, 120})->gameObject();
        floatingButton->SetActive(false);
        floating->_button_UI = floatingButton;

        GameObject* go = world.Create("Offer Point");
        point = go->AddComponent<game::InfoZoneQuest>();
        point->quest = std::move(quest);
        point->zoneQuest = floating;
        point->activationZone = zone;
        // Builds the dialog if no point has needed it yet.
        point->QuestUi_Single = Dialog();
        // The three buttons share the centre of the floating button. Titles, count and bar are
        // children of their own button, so they appear and vanish with it.
        point->button_TakeQuest = Button(floatingButton, "Offer", {0, 0});
        point->take_textInfo = Label(point->button_TakeQuest->gameObject(), "Title", {0, 40});
        point->button_ProgressQuest = Button(floatingButton, "Under way", {0, 0});
        point->prog_textInfo = Label(point->button_ProgressQuest->gameObject(), "Title", {0, 40});
        point->prog_textProgression = Label(point->button_ProgressQuest->gameObject(), "Count", {0, -40});
        point->sliderProgression = Bar(point->button_ProgressQuest->gameObject(), "Bar", {0, -20});
        point->button_GetRewardQuest = Button(floatingButton, "Reward", {0, 0});
        return point;
    }
    // The player's castle body as something solid that walks into zones.
    engine::Transform* Player(Vector3 at) {
        // Two frames run before returning, so the world has stepped with the visitor in place when
        // the test looks at a zone.
        engine::Transform* visitor = Visitor(at);
        world.Frames(2);
        return visitor;
    }
    // Asks for the state in the hierarchy, so a button that is itself switched on still counts as
    // hidden while its dialog is closed.
    bool Shown(const engine::Button* button) const { return button->gameObject()->activeInHierarchy(); }

    // --- the tracker card
    game::MainQuestTrackerUI* tracker = nullptr;
    engine::Transform* card = nullptr;
    engine::Button* cardClaim = nullptr;

    // The component goes on an outer object and the visible card on a child, so the card can be
    // moved or hidden without switching the component off.
    game::MainQuestTrackerUI* Tracker() {
        GameObject* go = world.Create("Tracker", canvas->transform());
        tracker = go->AddComponent<game::MainQuestTrackerUI>();
        engine::RectTransform* cardRect = Box(go, "Card", {0, 300}, {600, 200});
        card = cardRect->transform();
        tracker->panelRoot = cardRect;
        tracker->titleText = Label(cardRect->gameObject(), "Title", {0, 60});
        tracker->descriptionText = Label(cardRect->gameObject(), "Description", {0, 20});
        tracker->progressText = Label(cardRect->gameObject(), "Count", {0, -20});
        tracker->mainProgressBar = Bar(cardRect->gameObject(), "Bar", {0, -50});
        tracker->taskImage =
            Box(cardRect->gameObject(), "Task", {-250, 0}, {60, 60})->gameObject()->AddComponent<engine::Image>();
        // In the 600 by 200 card this button covers x from 100 to 300 and y from -100 to -40, the
        // lower right corner; the bar ends at x = 100, where the button begins.
        cardClaim = Button(cardRect->gameObject(), "Claim card", {200, -70});
        // The claim is wired here through the button's click, so tests can press the card like a
        // user rather than call the tracker.
        cardClaim->onClick.AddListener(tracker, &game::MainQuestTrackerUI::OnClaimButtonPressed);
        return tracker;
    }

    // --- the main-quest status
    game::MainQuestStatus* status = nullptr;
    engine::Transform* tabs = nullptr;

    game::MainQuestStatus* Status() {
        GameObject* go = Box(canvas, "Status", {-600, 0}, {400, 300})->gameObject();
        status = go->AddComponent<game::MainQuestStatus>();
        status->_text_Quest_Logo = Label(go, "Logo", {0, 120});
        status->_text_Quest_Description = Label(go, "About", {0, 80});
        tabs = Box(go, "Tabs", {0, -50}, {400, 80})->transform();
        status->tabParent = tabs;
        // The icon is on the tab's root and the done mark on a child, so the mark can be switched
        // off while the icon stays visible. DoneMarks() relies on this split.
        status->questTab = engine::Prefab("Tab", [](GameObject& root) {
            auto* tab = root.AddComponent<game::MainQuestTab>();
            tab->icon = root.AddComponent<engine::Image>();
            tab->status = root.AddChild("Done")->AddComponent<engine::Image>();
        });
        return status;
    }
    // Counts tabs whose mark is itself switched on, whether or not the panel around it is shown.
    // Empty entries are skipped: three live tabs with two marks on give 2.
    int DoneMarks() const {
        int marks = 0;
        for (const auto& tab : status->questTabs)
            if (tab && tab->status->gameObject()->activeSelf()) ++marks;
        return marks;
    }

    // --- the quest log
    game::QuestLogPanel* log = nullptr;

    game::QuestLogPanel* Log() {
        GameObject* go = Box(canvas, "Log", {500, 0}, {500, 800})->gameObject();
        // Off before the panel component is added, as with the dialog, so the log starts closed.
        go->SetActive(false);
        log = go->AddComponent<game::QuestLogPanel>();
        engine::RectTransform* content = Box(go, "Rows", {0, 0}, {500, 800});
        content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        log->contentParent = content->transform();
        log->questEntryPrefab = engine::Prefab("Row", [](GameObject& root) {
            engine::RectTransform::Of(&root)->SetSizeDelta({500, 100});
            // The row component is added before its children, so each child can be assigned to it
            // as it is made.
            auto* row = root.AddComponent<game::QuestEntryUI>();
            row->titleText = Label(&root, "Title", {-50, 25});
            row->progressText = Label(&root, "Count", {-50, -25});
            row->progressBar = Bar(&root, "Bar", {-50, -45});
            auto* toggle = Box(&root, "Track", {200, 25}, {50, 50})->gameObject()->AddComponent<engine::Toggle>();
            toggle->gameObject()->AddComponent<engine::Image>();
            // Starts the row as tracked without raising a change event, so the initial value isn't
            // taken for a user's click.
            toggle->SetIsOnWithoutNotify(true);
            row->toggle = toggle;
            Button(&root, "Claim row", {200, -25})->onClick.AddListener(row, &game::QuestEntryUI::TryClaim);
        });
        return log;
    }
    // A snapshot in the log's own order, with empty entries left out, so an index here can differ
    // from one in spawnedEntries. Call it again after the log changes its rows.
    std::vector<game::QuestEntryUI*> Rows() const {
        std::vector<game::QuestEntryUI*> rows;
        for (const auto& row : log->spawnedEntries)
            if (row) rows.push_back(row.Get());
        return rows;
    }
};

}  // namespace questuitest
