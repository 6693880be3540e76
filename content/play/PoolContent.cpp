/*
 * Sets up the object pools and the two screens around their building. Each kind added here is
 * described by a prefab whose lambda builds the object in code, and BuildPools collects the
 * entries on a manager that is still switched off. The other content parts add theirs first,
 * AddMissingPools fills the gaps, the screens are attached, and only then is the manager switched
 * on. The settings have to be complete before that last step.
 */
#include "content/play/PoolContent.h"

#include <algorithm>
#include <string>

#include "content/Layers.h"
#include "content/PoolEntry.h"
#include "content/catalogue/CrewModules.h"
#include "content/catalogue/WeaponModules.h"
#include "content/play/PooledFigure.h"
#include "content/play/StartScreen.h"
#include "content/play/UiBits.h"
#include "content/units/UnitTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "game/castle/entity/Resource.h"
#include "game/castle/modules/VFX_Impact.h"
#include "game/core/pool/ObjectPoolManager.h"

namespace content {

namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector2;
using engine::Vector3;
using game::PoolableType;

// Puts the mesh on a child, so its scale and any turn of the model leave the root and a collider
// on it alone. Returns the renderer for callers that need to keep it, as Coin does.
engine::MeshRenderer* Look(GameObject& go, PrimitiveType type, const Vector3& scale, const engine::Color& color,
                           const std::string& material) {
    GameObject* model = go.AddChild("Model");
    model->transform()->SetLocalScale(scale);
    return model->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(type),
                                                     engine::Material::Create(material, color));
}

engine::Prefab Coin(PoolableType type, game::ResourceType currency, const engine::Color& color) {
    // The lambda captures by value: it runs when an object is made, after the arguments of this
    // call are gone.
    return engine::Prefab("Coin " + game::ToString(type), [type, currency, color](GameObject& root) {
        root.SetLayer(kTriggerLayer);
        auto* coin = root.AddComponent<game::Resource>();
        coin->poolType = type;
        coin->_resourceType = currency;
        coin->level = 1;
        auto* collider = root.AddComponent<engine::SphereCollider>();
        collider->isTrigger = true;
        collider->radius = 0.4f;
        // The same collider fills both of the coin script's collider fields.
        coin->coinCollider = collider;
        coin->_collider = collider;
        coin->coinRenderer_1 =
            Look(root, PrimitiveType::Cylinder, {0.5f, 0.06f, 0.5f}, color, "Coin " + game::ToString(type));
        // The cylinder is a thin disc lying flat, 0.5 across and thin along its axis; a quarter
        // turn about x stands it on its edge.
        coin->coinRenderer_1->transform()->SetLocalRotation(engine::Euler(90, 0, 0));
    });
}

engine::Prefab Figure(PoolableType type, PrimitiveType shape, const Vector3& scale, const engine::Color& color) {
    return engine::Prefab("Pooled " + game::ToString(type), [type, shape, scale, color](GameObject& root) {
        root.SetLayer(kTriggerLayer);
        // PooledFigure serves many kinds, so each object is told its own here.
        root.AddComponent<PooledFigure>()->poolType = type;
        Look(root, shape, scale, color, game::ToString(type));
    });
}

engine::Prefab Impact(PoolableType type, const engine::Color& color) {
    return engine::Prefab("Impact " + game::ToString(type), [type, color](GameObject& root) {
        root.SetLayer(kTriggerLayer);
        root.AddComponent<game::VFX_Impact>()->poolType = type;
        Look(root, PrimitiveType::Sphere, Vector3(0.6f), color, "Impact " + game::ToString(type));
    });
}

// Every kind not configured yet gets its template; kinds another part of the content configured stay.
void AddMissingPools(game::ObjectPoolManager& pools) {
    // Looks for an entry of the same type before adding, so the order of calls decides who wins: a
    // kind configured earlier keeps its own template and counts, and the prefab passed here is
    // dropped.
    const auto add = [&pools](PoolableType type, engine::Prefab prefab, int initial, int max) {
        const bool present = std::any_of(pools.poolConfigs.begin(), pools.poolConfigs.end(),
                                         [type](const game::PoolConfig& c) { return c.type == type; });
        if (!present) pools.poolConfigs.push_back(PoolEntry(type, std::move(prefab), initial, max));
    };
    using PT = PrimitiveType;
    // The last two numbers are passed on as the initial and the greatest count: 40 and 200 for
    // gold.
    add(PoolableType::Gold, Coin(PoolableType::Gold, game::ResourceType::Gold, {1.0f, 0.8f, 0.15f, 1}), 40, 200);
    add(PoolableType::Rubies, Coin(PoolableType::Rubies, game::ResourceType::Rubies, {0.9f, 0.1f, 0.25f, 1}), 15, 100);
    add(PoolableType::Diamonds, Coin(PoolableType::Diamonds, game::ResourceType::Diamonds, {0.55f, 0.9f, 1.0f, 1}), 15,
        100);
    // The cube is stretched to 0.6 along z and kept thin in x and y, so the arrow lies along its
    // forward axis.
    add(PoolableType::Arrow, Figure(PoolableType::Arrow, PT::Cube, {0.05f, 0.05f, 0.6f}, {0.5f, 0.35f, 0.2f, 1}), 10,
        100);
    add(PoolableType::CannonBool_Auto,
        Figure(PoolableType::CannonBool_Auto, PT::Sphere, Vector3(0.3f), {0.15f, 0.15f, 0.15f, 1}), 10, 100);
    add(PoolableType::CannonBool_Abil,
        Figure(PoolableType::CannonBool_Abil, PT::Sphere, Vector3(0.4f), {0.3f, 0.1f, 0.1f, 1}), 10, 100);
    add(PoolableType::Mine, Figure(PoolableType::Mine, PT::Cylinder, {0.6f, 0.1f, 0.6f}, {0.2f, 0.2f, 0.2f, 1}), 5, 50);
    add(PoolableType::VFX_Impact_Ram, Impact(PoolableType::VFX_Impact_Ram, {1.0f, 0.6f, 0.2f, 0.8f}), 5, 50);
    add(PoolableType::MortarCore, Figure(PoolableType::MortarCore, PT::Sphere, Vector3(0.35f), {0.1f, 0.1f, 0.1f, 1}),
        5, 50);
    add(PoolableType::AttackZone,
        Figure(PoolableType::AttackZone, PT::Cylinder, {3.0f, 0.02f, 3.0f}, {1.0f, 0.2f, 0.1f, 0.5f}), 2, 10);
    add(PoolableType::VFX_Impact_Atack, Impact(PoolableType::VFX_Impact_Atack, {0.8f, 0.3f, 1.0f, 0.8f}), 5, 50);
}

// Answers the screen and, through the slider reference, the bar on it, since the pool manager is
// given both.
GameObject* LoadingScreen(GameObject* canvas, engine::Slider*& slider) {
    engine::RectTransform* screen = ui::Fill(canvas, kLoadingScreenName, {0, 0}, {1, 1});
    ui::Paint(screen, {0.08f, 0.1f, 0.14f, 1});
    ui::Label(ui::Place(screen->gameObject(), "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {1200, 140}, {0, 120}), "Замок", 110,
              engine::TextAnchor::MiddleCenter, {1.0f, 0.85f, 0.4f, 1});
    engine::RectTransform* bar =
        ui::Place(screen->gameObject(), "Progress", {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 40}, {0, -60});
    ui::Paint(bar, {0.2f, 0.2f, 0.25f, 1})->raycastTarget = false;
    engine::RectTransform* fill = ui::Fill(bar->gameObject(), "Fill", {0, 0}, {1, 1});
    ui::Paint(fill, {1.0f, 0.8f, 0.2f, 1})->raycastTarget = false;
    slider = bar->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    // The bar counts in whole steps and not in fractions.
    slider->SetWholeNumbers(true);
    return screen->gameObject();
}

GameObject* BuildStartScreen(GameObject* canvas) {
    // No backdrop: the field shows through and presses on it still reach the joystick.
    GameObject* go = ui::Fill(canvas, kStartScreenName, {0, 0}, {1, 1})->gameObject();
    // Off before StartScreen is added, so the component does not wake until the object is switched
    // on.
    go->SetActive(false);
    ui::Label(ui::Place(go, "Hint", {0.5f, 0}, {0.5f, 0}, {1400, 60}, {0, 250}),
              "Поглощай растения и вези монеты в банк", 40, engine::TextAnchor::MiddleCenter);
    auto* start = go->AddComponent<StartScreen>();
    engine::Button* play = ui::CaptionButton(ui::Place(go, "Play", {0.5f, 0}, {0.5f, 0}, {420, 120}, {0, 100}),
                                             "Играть", {0.85f, 0.7f, 0.25f, 1});
    // The button holds a Ref and not the bare pointer, so a press after the component is destroyed
    // does nothing.
    engine::Ref<StartScreen> ref(start);
    play->onClick.AddListener([ref] {
        if (ref) ref->Dismiss();
    });
    return go;
}

}  // namespace

game::ObjectPoolManager* BuildPools(engine::Engine& engine, GameObject* canvas) {
    // Built switched off so the manager wakes with its settings in place and starts building then.
    GameObject* go = engine.CreateGameObject("Object Pools");
    go->SetActive(false);
    auto* pools = go->AddComponent<game::ObjectPoolManager>();
    // The weapons', crews' and units' own templates first; stand-ins fill the kinds nobody built yet.
    AddWeaponPools(*pools);
    AddCrewPools(*pools);
    AddUnitPools(*pools);
    AddMissingPools(*pools);
    // Filled by LoadingScreen through its reference parameter, so it may be read only after that
    // call.
    engine::Slider* slider = nullptr;
    pools->_loadingScreen = LoadingScreen(canvas, slider)->transform();
    pools->_loadingSlider = slider;
    pools->_startScreen = BuildStartScreen(canvas)->transform();
    go->SetActive(true);
    return pools;
}

}  // namespace content
