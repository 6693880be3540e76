#include "content/play/RecoveryContent.h"

#include "content/play/UiBits.h"
#include "content/play/WorldLabel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/castle/entity/Plants.h"
#include "game/core/recovery/ListenerRecovery.h"
#include "game/core/recovery/RecoveryManager.h"
#include "game/core/recovery/TimedRespawner.h"
#include "game/core/recovery/VisualizationRecovery.h"
#include "game/core/recovery/VisualizationTimerRecovery.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

// Where the marker starts above the spot; it sinks to the ground as the plant regrows.
const Vector3 kMarkerStart{0.0f, 2.6f, 0.0f};
// Where the countdown floats above the spot.
const Vector3 kLabelOffset{0.0f, 3.3f, 0.0f};

// The scene's poller and the canvas of the countdowns, made with the first regrowing plant.
GameObject* RecoveryRoot(engine::Engine& engine) {
    if (GameObject* root = engine.Find(kRecoveryRootName)) return root;
    GameObject* root = engine.CreateGameObject(kRecoveryRootName);
    root->AddComponent<game::RecoveryManager>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->uiScaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1920, 1080};
    // Under the HUD and every screen.
    canvas->sortingOrder = -1;
    return root;
}

// Spent: only the leaves and the bite zone go, so a stump is left and nothing is paid.
void ShowSpent(game::Plants& plant) {
    if (engine::MeshRenderer* leaves = plant._meshRenderer.Get()) leaves->SetEnabled(false);
    if (engine::Collider* zone = plant._collider.Get()) zone->SetEnabled(false);
}

}  // namespace

void AddRegrowth(engine::Engine& engine, game::Plants& plant, float respawnTime, bool kept) {
    GameObject* root = RecoveryRoot(engine);
    GameObject* spot = engine.CreateGameObject(kRegrowSpotName);
    engine::Transform* home = plant.transform();
    spot->transform()->SetPosition(home->position());

    GameObject* marker = spot->AddChild("Regrow Marker");
    marker->transform()->SetLocalPosition(kMarkerStart);
    marker->transform()->SetLocalScale(Vector3(0.35f));
    marker->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::Sphere),
                                               engine::Material::Create("Regrow Marker", {0.55f, 1.0f, 0.35f, 1}));
    marker->SetActive(false);

    // The displays come first, so they listen before a timer resumed at start-up speaks.
    auto* view = spot->AddComponent<game::VisualizationRecovery>();
    auto* countdown = spot->AddComponent<game::VisualizationTimerRecovery>();
    game::ListenerRecovery* timer =
        kept ? spot->AddComponent<game::TimedRespawner>() : spot->AddComponent<game::ListenerRecovery>();
    timer->respawnTime = respawnTime;
    view->ListenerRecovery = timer;
    view->heightObject = marker->transform();

    engine::RectTransform* labelRect = ui::Place(root, "Regrow Countdown", {0, 0}, {0.5f, 0}, {200, 56}, {0, 0});
    // On a backdrop: the countdown stands over grass and sky alike.
    ui::Picture(labelRect, {0.06f, 0.06f, 0.08f, 0.72f});
    engine::Text* label = ui::Label(ui::Fill(labelRect->gameObject(), "Text", {0, 0}, {1, 1}), "", 40,
                                    engine::TextAnchor::MiddleCenter, {1.0f, 1.0f, 0.75f, 1});
    auto* follow = labelRect->gameObject()->AddComponent<WorldLabel>();
    follow->target = spot->transform();
    follow->offset = kLabelOffset;
    labelRect->gameObject()->SetActive(false);
    countdown->ListenerRecovery = timer;
    countdown->text_ReversTimer = label;

    const engine::Ref<game::ListenerRecovery> timerRef(timer);
    const engine::Ref<game::Plants> plantRef(&plant);
    const engine::Ref<GameObject> labelObject(labelRect->gameObject());
    const Vector3 position = home->position();
    const Vector3 scale = home->localScale();
    plant.OnDeath.Add(spot, [timerRef](game::BasicEntity*) {
        if (timerRef) timerRef->StartTimedRecovery();
    });
    timer->StartTimed.AddListener(spot, [plantRef] {
        if (plantRef) ShowSpent(*plantRef);
    });
    timer->RecoveryTimer.AddListener(spot, [labelObject](float) {
        if (labelObject) labelObject->SetActive(true);
    });
    timer->Recovery.AddListener(spot, [plantRef, labelObject, position, scale] {
        if (labelObject) labelObject->SetActive(false);
        game::Plants* grown = plantRef.Get();
        if (!grown) return;
        // Eaten, it was carried off into the castle: it grows back where it stood.
        engine::Tween::Kill(static_cast<engine::Object*>(grown));
        engine::Tween::Kill(static_cast<engine::Object*>(grown->transform()));
        grown->transform()->SetPosition(position);
        grown->transform()->SetLocalScale(scale);
        grown->gameObject()->SetActive(true);
        grown->Recovery();
    });
}

}  // namespace content
