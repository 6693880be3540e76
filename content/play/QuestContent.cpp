/*
 * Builds the quest layer of the scene: trigger volumes in the world, the screens that show quests,
 * and the tutorial, wired together by handing pointers from one to another. BuildQuests is the
 * entry; it makes the quest manager first, then the volumes, the one dialog that the offer points
 * share, the gates and finally the HUD pieces. World objects looked up by name have to exist
 * before it runs. Two small behaviours work at run time: one refreshes the open log after
 * progress, the other hides the quest canvas while the lose panel shows.
 */
#include "content/play/QuestContent.h"

#include <limits>
#include <string>

#include "content/DefaultScene.h"
#include "content/GameSounds.h"
#include "content/Layers.h"
#include "content/catalogue/ModelParts.h"
#include "content/play/EconomyContent.h"
#include "content/play/TankGuidance.h"
#include "content/play/UiBits.h"
#include "content/play/WorldLabel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/castle/guidance/GuidanceLine_New.h"
#include "game/core/quest/ActivationZone.h"
#include "game/core/quest/QuestData.h"
#include "game/core/quest/QuestManager.h"
#include "game/core/quest/QuestZone.h"
#include "game/core/quest/TrainingQuest.h"
#include "game/ui/new/UI_Manager.h"
#include "game/ui/panel/UI_Lose_Panel.h"
#include "game/ui/quest/InfoZoneQuest.h"
#include "game/ui/quest/MainQuestStatus.h"
#include "game/ui/quest/MainQuestTab.h"
#include "game/ui/quest/MainQuestTrackerUI.h"
#include "game/ui/quest/QuestEntryUI.h"
#include "game/ui/quest/QuestLogPanel.h"
#include "game/ui/quest/QuestUi_Single.h"
#include "game/ui/quest/QuestUi_Single_Reward.h"
#include "game/ui/quest/ZoneQuestButton.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector2;
using engine::Vector3;

using ui::CaptionButton;
using ui::Fill;
using ui::Label;
using ui::Paint;
using ui::Place;

// The tutorial's places: the flag the first quest leads to (off the straight road to the bank, so the
// line has somewhere to lead), and where runs start during and after it.
const Vector3 kTutorialFlag{-8.0f, 0.0f, 2.0f};
// Both starts are the same point, kept as two constants because the tutorial takes a transform for
// each. Seen from above it lies 8.25 from the flag (8 along x, 2 along z), outside the flag's zone
// of 3.0.
const Vector3 kStartDuringTutorial{0.0f, 1.0f, 0.0f};
const Vector3 kStartAfterTutorial{0.0f, 1.0f, 0.0f};

const Color kPanel{0.07f, 0.08f, 0.12f, 0.9f};
const Color kGold{1.0f, 0.82f, 0.25f, 1.0f};
const Color kDim{0.8f, 0.82f, 0.9f, 1.0f};

std::shared_ptr<game::QuestData> Quest(const char* id) {
    return engine::Resources::Load<game::QuestData>(std::string(game::QuestData::kFolder) + id);
}

// A bar the quest screens drive: a dark back and a fill.
engine::Slider* Bar(engine::RectTransform* rect, const Color& color) {
    // Neither the back nor the fill takes presses, so a bar laid over a button does not swallow
    // its clicks.
    Paint(rect, {0.02f, 0.02f, 0.05f, 0.85f})->raycastTarget = false;
    engine::RectTransform* fill = Fill(rect->gameObject(), "Fill", {0, 0}, {1, 1});
    Paint(fill, color)->raycastTarget = false;
    auto* slider = rect->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->interactable = false;
    return slider;
}

// Lays its children out side by side.
engine::RectTransform* Row(engine::RectTransform* rect, float spacing, engine::TextAnchor alignment) {
    auto* layout = rect->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = alignment;
    return rect;
}

// A screen-wide canvas laid out for 1920 x 1080, drawn in the given order.
GameObject* ScreenCanvas(engine::Engine& engine, const char* name, int order) {
    GameObject* go = engine.CreateGameObject(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->uiScaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1920, 1080};
    // A higher order is drawn over a lower one: the quest canvas uses 6 and the dialog 9, both
    // below the 10 of the play canvas.
    canvas->sortingOrder = order;
    return go;
}

// A plain coloured image that lets presses through to what is behind it, such as the box of a
// toggle.
engine::Image* Icon(engine::RectTransform* rect, const Color& color) {
    engine::Image* image = Paint(rect, color);
    image->raycastTarget = false;
    return image;
}

// Something in the world that reports or gates: a trigger on the quest layer, which only the castle's
// drive sphere reaches (creatures and the castle's own zones live on other layers).
GameObject* QuestVolume(engine::Engine& engine, const std::string& name, const Vector3& at, float radius) {
    GameObject* go = engine.CreateGameObject(name);
    go->SetLayer(kQuestLayer);
    go->transform()->SetPosition(at);
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = radius;
    // The centre is raised by 1, the height at which runs start, so the zone has its full radius
    // there. On the ground it is a little narrower: a radius of 3.5 reaches sqrt(3.5 * 3.5 - 1),
    // about 3.35.
    sphere->center = {0, 1.0f, 0};
    return go;
}

// The id names the object and becomes the zone's resourceId. The last argument is true for the
// tutorial flag and false for the bank, the well and the delivery area.
game::QuestZone* Zone(engine::Engine& engine, const char* id, const Vector3& at, float radius, bool closes) {
    GameObject* go = QuestVolume(engine, std::string("Quest Zone ") + id, at, radius);
    auto* zone = go->AddComponent<game::QuestZone>();
    zone->resourceId = id;
    zone->closeWhenTriggered = closes;
    return zone;
}

// The tutorial's flag: a pole with a glowing pennant on a pad.
GameObject* Flag(engine::Engine& engine, const Vector3& at) {
    GameObject* go = engine.CreateGameObject("Tutorial Flag");
    go->transform()->SetPosition(at);
    // The pad's scale of 6.0 is twice the 3.0 radius that Tutorial gives the zone on this spot.
    // Change both together, or the glow no longer matches the area that counts.
    Part(*go, "Flag Pad", PrimitiveType::Cylinder, {0, 0.02f, 0}, {6.0f, 0.02f, 6.0f},
         Glow("Flag Pad", {0.3f, 0.95f, 1.0f, 0.35f}));
    Part(*go, "Flag Pole", PrimitiveType::Cylinder, {0, 1.5f, 0}, {0.12f, 1.5f, 0.12f}, Color{0.85f, 0.85f, 0.9f, 1});
    Part(*go, "Pennant", PrimitiveType::Cube, {0.5f, 2.6f, 0}, {1.0f, 0.6f, 0.05f},
         Glow("Pennant", {0.3f, 0.95f, 1.0f, 1}));
    return go;
}

// --- the quest dialog

game::QuestUi_Single* Dialog(GameObject* canvas) {
    engine::RectTransform* rect = Place(canvas, kQuestDialogName, {0.5f, 0.5f}, {0.5f, 0.5f}, {980, 640}, {0, 0});
    GameObject* go = rect->gameObject();
    // Switched off before the component is added, so the dialog neither shows nor wakes while its
    // fields are still empty.
    go->SetActive(false);
    Paint(rect, {0.07f, 0.08f, 0.12f, 0.97f});
    auto* dialog = go->AddComponent<game::QuestUi_Single>();
    dialog->image = Icon(Place(go, "Icon", {0, 1}, {0, 1}, {120, 120}, {40, -40}), {0.3f, 0.95f, 1.0f, 1});
    dialog->text_Name =
        Label(Place(go, "Name", {0, 1}, {0, 1}, {700, 70}, {190, -40}), "", 52, engine::TextAnchor::MiddleLeft, kGold);
    dialog->text_Description = Label(Place(go, "Description", {0, 1}, {0, 1}, {740, 120}, {190, -115}), "", 32,
                                     engine::TextAnchor::UpperLeft, kDim);
    dialog->prog_textProgression = Label(Place(go, "Count", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 50}, {0, 40}), "", 40,
                                         engine::TextAnchor::MiddleCenter);
    dialog->sliderProgression =
        Bar(Place(go, "Progress", {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 24}, {0, 0}), {0.3f, 0.95f, 0.45f, 1});

    Label(Place(go, "Rewards Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 40}, {0, -60}), "Награда", 30,
          engine::TextAnchor::MiddleCenter, kDim);
    // Reward rows are 160 wide with 20 between them, so four take 4 * 160 + 3 * 20 = 700 and fit
    // the 720; a fifth would run over the sides.
    engine::RectTransform* rows = Row(Place(go, "Rewards", {0.5f, 0.5f}, {0.5f, 0.5f}, {720, 70}, {0, -115}), 20.0f,
                                      engine::TextAnchor::MiddleCenter);
    dialog->rewardParent = rows->transform();
    dialog->rewardPref = engine::Prefab("Reward Row", [](GameObject& root) {
        engine::RectTransform::Of(&root)->SetSizeDelta({160, 60});
        auto* row = root.AddComponent<game::QuestUi_Single_Reward>();
        row->_itemIcon = Icon(Place(&root, "Icon", {0, 0.5f}, {0, 0.5f}, {44, 44}, {0, 0}), {1, 1, 1, 1});
        row->_text_value = Label(Place(&root, "Amount", {0, 0.5f}, {0, 0.5f}, {110, 60}, {52, 0}), "", 38,
                                 engine::TextAnchor::MiddleLeft);
        // The builder ends by switching the row off, so a new one stays out of sight until it is
        // activated.
        root.SetActive(false);
    });

    // The take, running and reward buttons share this place and size and cover each other, so they
    // make sense only with one of them active at a time.
    const Vector2 buttonAt{0, 50};
    dialog->button_TakeQuest = CaptionButton(Place(go, "Take Quest", {0.5f, 0}, {0.5f, 0}, {420, 100}, buttonAt),
                                             "Взять квест", {0.35f, 0.85f, 0.4f, 1}, 44);
    dialog->button_Blocked = CaptionButton(Place(go, "Quest Running", {0.5f, 0}, {0.5f, 0}, {420, 100}, buttonAt),
                                           "Выполняется", {0.45f, 0.45f, 0.5f, 1}, 44);
    dialog->button_GetReward = CaptionButton(Place(go, "Get Reward", {0.5f, 0}, {0.5f, 0}, {420, 100}, buttonAt),
                                             "Забрать награду", kGold, 44);
    // Closing the dialog ends its pause.
    CaptionButton(Place(go, "Close Dialog", {1, 1}, {1, 1}, {80, 80}, {-20, -20}), "X", {0.85f, 0.3f, 0.25f, 1}, 44)
        ->onClick.AddListener(go, [go] { go->SetActive(false); });
    return dialog;
}

// --- offer points

// The floating button of one offer point, with its three state buttons on one spot.
struct Floating {
    game::ZoneQuestButton* button = nullptr;
    engine::Button* take = nullptr;
    engine::Text* takeTitle = nullptr;
    engine::Button* progress = nullptr;
    engine::Text* progressTitle = nullptr;
    engine::Text* progressCount = nullptr;
    engine::Slider* progressBar = nullptr;
    engine::Button* reward = nullptr;
};

// Builds two siblings on the canvas: an empty holder with the script, and the visible button. They
// are apart because the visible part starts hidden and a script on it would stop updating with it;
// the holder stays on.
Floating FloatingButton(GameObject* canvas, const std::string& id) {
    Floating f;
    GameObject* holder = Place(canvas, "Offer Follow " + id, {0, 0}, {0.5f, 0.5f}, {10, 10}, {0, 0})->gameObject();
    f.button = holder->AddComponent<game::ZoneQuestButton>();
    // Above the castle standing in the zone, on a 720-line screen.
    f.button->_offset = {0.0f, 190.0f, 0.0f};
    engine::RectTransform* rect = Place(canvas, "Offer Button " + id, {0, 0}, {0.5f, 0.5f}, {360, 130}, {0, 0});
    GameObject* ui = rect->gameObject();
    ui->SetActive(false);
    f.button->_button_UI = ui;

    f.take = CaptionButton(Fill(ui, "Offer Take", {0, 0}, {1, 1}), "", {0.35f, 0.85f, 0.4f, 0.95f});
    Label(Place(f.take->gameObject(), "Caption", {0.5f, 1}, {0.5f, 1}, {340, 44}, {0, -10}), "Новый квест", 30,
          engine::TextAnchor::MiddleCenter, {0.1f, 0.08f, 0.05f, 1});
    f.takeTitle = Label(Place(f.take->gameObject(), "Title", {0.5f, 0}, {0.5f, 0}, {340, 60}, {0, 14}), "", 32,
                        engine::TextAnchor::MiddleCenter, {0.1f, 0.08f, 0.05f, 1});

    f.progress = CaptionButton(Fill(ui, "Offer Progress", {0, 0}, {1, 1}), "", {0.25f, 0.35f, 0.6f, 0.95f});
    f.progressTitle = Label(Place(f.progress->gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {340, 44}, {0, -10}), "", 30,
                            engine::TextAnchor::MiddleCenter);
    f.progressCount = Label(Place(f.progress->gameObject(), "Count", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 40}, {0, -2}),
                            "", 32, engine::TextAnchor::MiddleCenter, kGold);
    f.progressBar =
        Bar(Place(f.progress->gameObject(), "Bar", {0.5f, 0}, {0.5f, 0}, {300, 16}, {0, 16}), {0.3f, 0.95f, 0.45f, 1});

    f.reward = CaptionButton(Fill(ui, "Offer Reward", {0, 0}, {1, 1}), "Награда готова!", kGold, 38);
    // Each of the three fills the whole button, so they start hidden and go to the offer point as
    // one button for each state of the quest.
    for (engine::Button* b : {f.take, f.progress, f.reward}) b->gameObject()->SetActive(false);
    return f;
}

// A post with a glowing mark in the world, the zone round it, and the point that offers the quest there.
game::InfoZoneQuest* OfferPoint(engine::Engine& engine, GameObject* canvas, game::QuestUi_Single* dialog,
                                const char* id, const Vector3& at) {
    // The radius of 3.5 is half the pad's scale of 7.0 below; the two change together.
    GameObject* zoneObject = QuestVolume(engine, std::string("Offer Zone ") + id, at, 3.5f);
    auto* zone = zoneObject->AddComponent<game::ActivationZone>();
    // Never opened by a level: it only tells when the castle comes and goes.
    zone->neededLevel = std::numeric_limits<int32_t>::max();
    Part(*zoneObject, "Offer Pad", PrimitiveType::Cylinder, {0, 0.02f, 0}, {7.0f, 0.02f, 7.0f},
         Glow("Offer Pad", {1.0f, 0.85f, 0.3f, 0.3f}));
    Part(*zoneObject, "Offer Post", PrimitiveType::Cylinder, {0, 1.2f, 0}, {0.25f, 1.2f, 0.25f},
         Color{0.45f, 0.3f, 0.15f, 1});
    Part(*zoneObject, "Offer Mark", PrimitiveType::Sphere, {0, 2.8f, 0}, Vector3(0.6f), Glow("Offer Mark", kGold));

    const Floating f = FloatingButton(canvas, id);
    GameObject* go = engine.CreateGameObject(std::string("Offer Point ") + id);
    auto* point = go->AddComponent<game::InfoZoneQuest>();
    point->quest = Quest(id);
    point->zoneQuest = f.button;
    point->activationZone = zone;
    point->QuestUi_Single = dialog;
    point->button_TakeQuest = f.take;
    point->take_textInfo = f.takeTitle;
    point->button_ProgressQuest = f.progress;
    point->prog_textInfo = f.progressTitle;
    point->prog_textProgression = f.progressCount;
    point->sliderProgression = f.progressBar;
    point->button_GetRewardQuest = f.reward;
    return point;
}

// A fence block that stands in the way until the player reaches its level, with the level over it.
void LevelGate(engine::Engine& engine, GameObject* labels, const Vector3& at, int level) {
    // Unlike a QuestVolume, the gate sets no layer and its collider is no trigger, so it bars the
    // way physically. The ActivationZone on it holds the level that opens it.
    GameObject* go = engine.CreateGameObject("Level Gate " + std::to_string(level));
    go->transform()->SetPosition(at);
    auto* gate = go->AddComponent<game::ActivationZone>();
    gate->neededLevel = level;
    auto* solid = go->AddComponent<engine::BoxCollider>();
    // Centre 1.25 and height 2.5 put the block between 0 and 2.5 above its base, and Gate Wall
    // repeats the numbers so that what is seen is what stops the castle. At 9.0 wide it encloses
    // an offer zone of radius 3.5 on the same spot, with 1.0 left on each side.
    solid->center = {0, 1.25f, 0};
    solid->size = {9.0f, 2.5f, 9.0f};
    Part(*go, "Gate Wall", PrimitiveType::Cube, {0, 1.25f, 0}, {9.0f, 2.5f, 9.0f},
         Glow("Level Gate", {0.9f, 0.25f, 0.2f, 0.35f}));
    engine::RectTransform* rect = Place(labels, "Gate Label", {0, 0}, {0.5f, 0}, {320, 56}, {0, 0});
    Label(rect, "Уровень " + std::to_string(level), 40, engine::TextAnchor::MiddleCenter, {1.0f, 0.55f, 0.45f, 1});
    auto* follow = rect->gameObject()->AddComponent<WorldLabel>();
    follow->target = go->transform();
    follow->offset = {0, 3.2f, 0};
    // The label goes with the gate.
    const engine::Ref<GameObject> label(rect->gameObject());
    // The label lives on the canvas and may be destroyed apart from the gate, so the listeners
    // hold a Ref and test it. CloseZone undoes OpenZone and brings the label back if the gate
    // shuts again.
    gate->OpenZone.AddListener(go, [label] {
        if (label) label->SetActive(false);
    });
    gate->CloseZone.AddListener(go, [label] {
        if (label) label->SetActive(true);
    });
}

// --- the HUD pieces

void Tracker(GameObject* canvas) {
    engine::RectTransform* holder = Place(canvas, kQuestTrackerName, {0.5f, 1}, {0.5f, 1}, {640, 170}, {0, -120});
    auto* tracker = holder->gameObject()->AddComponent<game::MainQuestTrackerUI>();
    engine::RectTransform* card = Fill(holder->gameObject(), "Card", {0, 0}, {1, 1});
    GameObject* c = card->gameObject();
    Paint(card, kPanel);
    // The card starts squeezed to zero width, so it is invisible although active. The tracker sits
    // on the holder around it and gets the card as panelRoot, so it runs whatever the card's
    // scale.
    card->transform()->SetLocalScale({0.0f, 0.8f, 1.0f});
    tracker->panelRoot = card;
    tracker->taskImage = Icon(Place(c, "Task", {0, 0.5f}, {0, 0.5f}, {90, 90}, {20, 0}), {0.3f, 0.95f, 1.0f, 1});
    tracker->titleText =
        Label(Place(c, "Title", {0, 1}, {0, 1}, {420, 50}, {130, -10}), "", 38, engine::TextAnchor::MiddleLeft, kGold);
    tracker->descriptionText = Label(Place(c, "Description", {0, 1}, {0, 1}, {480, 60}, {130, -60}), "", 24,
                                     engine::TextAnchor::UpperLeft, kDim);
    tracker->progressText =
        Label(Place(c, "Count", {0, 0}, {0, 0}, {120, 40}, {130, 12}), "", 30, engine::TextAnchor::MiddleLeft);
    tracker->mainProgressBar = Bar(Place(c, "Bar", {0, 0}, {0, 0}, {240, 16}, {250, 24}), {0.3f, 0.95f, 0.45f, 1});
    engine::Button* claim =
        CaptionButton(Place(c, "Claim Tracked", {1, 0}, {1, 0}, {130, 56}, {-12, 12}), "Забрать", kGold, 28);
    claim->onClick.AddListener(tracker, &game::MainQuestTrackerUI::OnClaimButtonPressed);
}

void Status(GameObject* canvas) {
    engine::RectTransform* rect = Place(canvas, kMainQuestStatusName, {1, 1}, {1, 1}, {420, 200}, {-30, -270});
    GameObject* go = rect->gameObject();
    Paint(rect, kPanel)->raycastTarget = false;
    auto* status = go->AddComponent<game::MainQuestStatus>();
    status->_text_Quest_Logo =
        Label(Place(go, "Logo", {0, 1}, {0, 1}, {390, 46}, {16, -8}), "", 34, engine::TextAnchor::MiddleLeft, kGold);
    status->_text_Quest_Description =
        Label(Place(go, "About", {0, 1}, {0, 1}, {390, 60}, {16, -54}), "", 22, engine::TextAnchor::UpperLeft, kDim);
    // Five tabs of 64 with 14 between them take 5 * 64 + 4 * 14 = 376 of the 390; a sixth would
    // stick out.
    engine::RectTransform* tabs =
        Row(Place(go, "Tabs", {0, 0}, {0, 0}, {390, 70}, {16, 14}), 14.0f, engine::TextAnchor::MiddleLeft);
    status->tabParent = tabs->transform();
    status->questTab = engine::Prefab("Main Quest Tab", [](GameObject& root) {
        engine::RectTransform::Of(&root)->SetSizeDelta({64, 64});
        auto* tab = root.AddComponent<game::MainQuestTab>();
        tab->icon = Icon(Fill(&root, "Icon", {0, 0}, {1, 1}), {0.3f, 0.6f, 0.95f, 1});
        tab->status = Icon(Place(&root, "Done", {1, 0}, {1, 0}, {30, 30}, {6, -6}), {0.3f, 0.95f, 0.4f, 1});
        root.SetActive(false);
    });
}

void Log(GameObject* canvas) {
    engine::RectTransform* rect = Place(canvas, kQuestLogName, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 620}, {0, -40});
    GameObject* go = rect->gameObject();
    // Closed at the start, and off before the components are added, so neither the log nor its
    // progress follower wakes until the first opening.
    go->SetActive(false);
    Paint(rect, kPanel);
    auto* log = go->AddComponent<game::QuestLogPanel>();
    Label(Place(go, "Log Title", {0, 1}, {0, 1}, {480, 70}, {24, -8}), "Квесты", 48, engine::TextAnchor::MiddleLeft,
          kGold);
    engine::Button* close =
        CaptionButton(Place(go, "Close Log", {1, 1}, {1, 1}, {70, 70}, {-12, -12}), "X", {0.85f, 0.3f, 0.25f, 1}, 40);
    close->onClick.AddListener(go, [go] { go->SetActive(false); });
    log->closeButton = close;

    // The rows scroll in a masked window below the title.
    engine::RectTransform* view = Place(go, "Log View", {0.5f, 0}, {0.5f, 0}, {570, 520}, {0, 14});
    Paint(view, {0, 0, 0, 0.25f});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = engine::RectTransform::Of(view->gameObject()->AddChild("Log Rows"));
    // Stretched across the view and hung from its top edge, so the list grows downwards from the
    // title. The size delta of 0 keeps it exactly as wide as the view.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 8.0f;
    scroll->content = content;
    log->contentParent = content->transform();
    log->questEntryPrefab = engine::Prefab("Quest Row", [](GameObject& root) {
        engine::RectTransform* row = engine::RectTransform::Of(&root);
        // As wide as the view. Four rows with 8 between them need 4 * 110 + 3 * 8 = 464 of its
        // 520; a fifth makes 582 and runs past the lower edge, which is where the mask and the
        // scrolling come in.
        row->SetSizeDelta({570, 110});
        Paint(row, {0.14f, 0.16f, 0.24f, 0.95f});
        auto* entry = root.AddComponent<game::QuestEntryUI>();
        entry->titleText = Label(Place(&root, "Title", {0, 1}, {0, 1}, {380, 46}, {16, -8}), "", 32,
                                 engine::TextAnchor::MiddleLeft, kGold);
        entry->progressText =
            Label(Place(&root, "Count", {0, 0}, {0, 0}, {200, 30}, {16, 30}), "", 26, engine::TextAnchor::MiddleLeft);
        entry->progressBar = Bar(Place(&root, "Bar", {0, 0}, {0, 0}, {300, 14}, {16, 12}), {0.3f, 0.95f, 0.45f, 1});
        // Ticked: this is the tracked quest.
        engine::RectTransform* box = Place(&root, "Track", {1, 1}, {1, 1}, {50, 50}, {-16, -12});
        Paint(box, {0.9f, 0.9f, 0.95f, 1});
        auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
        toggle->graphic = Icon(Place(box->gameObject(), "Tick", {0.5f, 0.5f}, {0.5f, 0.5f}, {34, 34}, {0, 0}),
                               {0.3f, 0.95f, 0.4f, 1});
        // Set without raising the change event, so that building a row does not count as the
        // player picking a quest to track.
        toggle->SetIsOnWithoutNotify(true);
        entry->toggle = toggle;
        CaptionButton(Place(&root, "Claim Row", {1, 0}, {1, 0}, {150, 50}, {-16, 10}), "Забрать", kGold, 26)
            ->onClick.AddListener(entry, &game::QuestEntryUI::TryClaim);
        root.SetActive(false);
    });

    // Sits on the panel itself, so it updates only while the log is open; its subscription, once
    // made, outlasts a closing.
    go->AddComponent<QuestLogFollowsProgress>()->log = log;

    engine::Button* open = CaptionButton(Place(canvas, "Quest Log Button", {1, 1}, {1, 1}, {200, 70}, {-30, -490}),
                                         "Квесты", {0.9f, 0.9f, 0.95f, 0.9f}, 36);
    open->onClick.AddListener(go, [go] { go->SetActive(!go->activeSelf()); });
}

// --- the tutorial

void Tutorial(engine::Engine& engine) {
    // Looks up the bank, the spawn point, the guidance line and the tank's guidance once, as it
    // runs, so they must be built before. A missing bank, spawn point or tank guidance leaves its
    // wiring out.
    GameObject* flag = Flag(engine, kTutorialFlag);
    Zone(engine, "Training_Move", kTutorialFlag, 3.0f, true);
    GameObject* bank = engine.Find(kCollectionPointName);
    // Without a bank the zone is still built, at the world's origin, while endPoint_Move_2 below
    // stays unset.
    const Vector3 bankAt = bank ? bank->transform()->position() : Vector3(0.0f);
    Zone(engine, "Training_GoBase", bankAt, 2.5f, false);

    GameObject* during = engine.CreateGameObject("Start During Tutorial");
    during->transform()->SetPosition(kStartDuringTutorial);
    GameObject* after = engine.CreateGameObject("Start After Tutorial");
    after->transform()->SetPosition(kStartAfterTutorial);

    auto* tutorial = engine.CreateGameObject(kTutorialName)->AddComponent<game::TrainingQuest>();
    // Built switched off: found among the inactive too.
    tutorial->_GuidanceLine_New = engine.FindObjectOfType<game::GuidanceLine_New>(true);
    tutorial->Training_Move = Quest("Training_Move");
    tutorial->Training_EatAlien = Quest("Training_EatAlien");
    tutorial->Training_GoBase = Quest("Training_GoBase");
    if (GameObject* spawn = engine.Find(kSpawnPointName)) tutorial->pointStart = spawn->transform();
    tutorial->playerStart_Training_0 = during->transform();
    tutorial->playerStart_Training_2 = after->transform();
    tutorial->endPoint_Move_0 = flag->transform();
    if (bank) tutorial->endPoint_Move_2 = bank->transform();
    tutorial->playerTasks = {{game::TypeTask::Training_Move, "Move"},
                             {game::TypeTask::Training_EatAlien, "Eat aliens"},
                             {game::TypeTask::Training_GoBase, "Go to base"}};

    // Once the tutorial is over the line is the tank's again.
    if (TankGuidance* guidance = engine.FindObjectOfType<TankGuidance>()) guidance->tutorial = tutorial;
}

}  // namespace

// Opening rebuilds the rows anyway.
void QuestLogFollowsProgress::OnEnable() { stale = false; }

// Subscribes from Update and not from OnEnable, since the manager may not exist yet; it tries
// again each frame until it does. The listening flag keeps it to one subscription and tells
// OnDestroy whether there is one to take back.
void QuestLogFollowsProgress::Update() {
    if (listening || !game::QuestManager::Instance) return;
    listening = true;
    game::QuestManager::Instance->OnResourceGathered.Add(this, &QuestLogFollowsProgress::MarkStale);
}

// Turns any number of gathered resources in a frame into one refresh: ten events set the same flag
// ten times and the panel is told once, after the Update calls.
void QuestLogFollowsProgress::LateUpdate() {
    if (!stale) return;
    // Cleared even when the panel is missing or disabled: the change is dropped here and left to
    // the rebuild on opening.
    stale = false;
    if (game::QuestLogPanel* panel = log.Get(); panel && panel->isActiveAndEnabled()) panel->OnResourceGathered();
}

// Without this the manager would keep calling into a destroyed component. It may also be gone
// first, and then there is nothing to take back.
void QuestLogFollowsProgress::OnDestroy() {
    if (listening && game::QuestManager::Instance)
        game::QuestManager::Instance->OnResourceGathered.Remove(this, &QuestLogFollowsProgress::MarkStale);
}

// Runs inside the manager's event, so it does no more than set the flag. It is still called while
// the log is closed, which is why OnEnable clears the flag.
void QuestLogFollowsProgress::MarkStale(const std::string&, int) { stale = true; }

// Hides the canvas by taking its group's alpha to 0 and not by switching it off: a switched-off
// object would get no LateUpdate and could not bring itself back.
void QuestScreensUnderLosePanel::LateUpdate() {
    const game::UI_Lose_Panel* lose =
        game::UI_Manager::Instance ? game::UI_Manager::Instance->UI_Lose_Panel() : nullptr;
    // No UI manager or no lose panel counts as not hidden.
    const bool hidden = lose && lose->gameObject()->activeInHierarchy();
    auto* group = GetComponent<engine::CanvasGroup>();
    // blocksRaycasts doubles as the record of the present state, so the group is written only on a
    // change. When the lose panel appears, hidden is true while blocksRaycasts is still true, so
    // all three values are set; on the next frame blocksRaycasts is false, equals !hidden, and the
    // method returns.
    if (!group || group->blocksRaycasts == !hidden) return;
    group->alpha = hidden ? 0.0f : 1.0f;
    group->blocksRaycasts = !hidden;
    group->interactable = !hidden;
}

void BuildQuests(engine::Engine& engine) {
    // Only the castle's drive sphere (on the default layer) enters the quest volumes.
    engine::Physics::IgnoreLayerCollision(kQuestLayer, kTriggerLayer);
    engine::Physics::IgnoreLayerCollision(kQuestLayer, kEnemyLayer);
    // Keeps quest volumes that overlap from triggering one another.
    engine::Physics::IgnoreLayerCollision(kQuestLayer, kQuestLayer);

    auto* manager = engine.CreateGameObject(kQuestManagerName)->AddComponent<game::QuestManager>();
    manager->MainQuest = Quest("main_valley");
    manager->_getSoundMainQuest = Sounds().update;

    // Over the HUD and the offer, under the play screens (start, pause), which cover it.
    GameObject* canvasObject = ScreenCanvas(engine, kQuestCanvasName, 6);
    canvasObject->AddComponent<engine::CanvasGroup>();
    canvasObject->AddComponent<QuestScreensUnderLosePanel>();

    Tutorial(engine);
    // Does not overlap the well_visit offer: the centres are about 9.4 apart and the radii add up
    // to 3.0 + 3.5 = 6.5. Keep such a gap when moving either.
    Zone(engine, "Well", {-5, 0, 48}, 3.0f, false);
    GameObject* delivery = engine.Find(kDeliveryAreaName);
    // Follows the delivery area where the scene has one; the fixed point serves a scene without
    // it.
    Zone(engine, "Delivery", delivery ? delivery->transform()->position() : Vector3(-14, 0, -12), 3.0f, false);

    // The dialog is modal: its own canvas over the HUD and the other quest screens, under the pause screen.
    game::QuestUi_Single* dialog = Dialog(ScreenCanvas(engine, "Quest Dialog Canvas", 9));
    // The gates' labels sit at the canvas's back, under the HUD pieces.
    GameObject* labels = Fill(canvasObject, "Gate Labels", {0, 0}, {1, 1})->gameObject();
    labels->transform()->SetAsFirstSibling();
    OfferPoint(engine, canvasObject, dialog, "main_valley", {8, 0, 33});
    OfferPoint(engine, canvasObject, dialog, "shear_sheep", {14, 0, 8});
    OfferPoint(engine, canvasObject, dialog, "alien_swarm", {4, 0, -16});
    OfferPoint(engine, canvasObject, dialog, "well_visit", {-10, 0, 40});
    OfferPoint(engine, canvasObject, dialog, "delivery_run", {-7, 0, -10});
    OfferPoint(engine, canvasObject, dialog, "shepherd_hunter", {14, 0, 42});
    OfferPoint(engine, canvasObject, dialog, "archer_hunt", {26, 0, -20});
    // Stands on the same point as the archer_hunt offer, which stays fenced in until level 2. Move
    // both together, or the offer ends up outside its gate; peasant_help and level 3 below are
    // paired the same way.
    LevelGate(engine, labels, {26, 0, -20}, 2);
    OfferPoint(engine, canvasObject, dialog, "peasant_help", {-22, 0, 34});
    LevelGate(engine, labels, {-22, 0, 34}, 3);

    // These come after the offer buttons, so they are drawn over them where they meet; the log is
    // last and covers the other two.
    Tracker(canvasObject);
    Status(canvasObject);
    Log(canvasObject);
}

}  // namespace content
