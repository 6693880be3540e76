#include "content/DefaultScene.h"

#include "engine/core/Engine.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

engine::GameObject* Shape(engine::Engine& engine, const char* name, engine::PrimitiveType type,
                          const engine::Vector3& position, const engine::Vector3& scale, const engine::Color& color) {
    engine::GameObject* go = engine.CreateGameObject(name);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(type), engine::Material::Create(name, color));
    return go;
}

}  // namespace

void BuildDefaultScene(engine::Engine& engine) {
    engine.MakeCurrent();
    using engine::PrimitiveType;
    using engine::Vector3;

    Shape(engine, "Ground", PrimitiveType::Plane, {0, 0, 0}, {3, 1, 3}, {0.35f, 0.5f, 0.3f, 1});
    Shape(engine, kMarkerCubeName, PrimitiveType::Cube, {0, 0.5f, 0}, {1, 1, 1}, {0.9f, 0.1f, 0.1f, 1});
    Shape(engine, "Sphere", PrimitiveType::Sphere, {-2.5f, 0.6f, 1}, {1.2f, 1.2f, 1.2f}, {0.15f, 0.35f, 0.95f, 1});
    Shape(engine, "Capsule", PrimitiveType::Capsule, {2.5f, 1, 1}, {1, 1, 1}, {0.95f, 0.85f, 0.15f, 1});
    Shape(engine, "Cylinder", PrimitiveType::Cylinder, {0, 1, 4}, {1, 1, 1}, {0.85f, 0.85f, 0.85f, 1});

    engine::GameObject* sun = engine.CreateGameObject("Directional Light");
    sun->transform()->SetRotation(engine::Euler(50, 30, 0));
    sun->AddComponent<engine::Light>();

    engine::GameObject* cameraObject = engine.CreateGameObject(kSceneCameraName);
    cameraObject->tag = engine::Camera::kMainCameraTag;
    cameraObject->transform()->SetPosition({0, 5, -9});
    cameraObject->transform()->LookAt(Vector3(0, 0.5f, 0));
    cameraObject->AddComponent<engine::Camera>();

    auto* canvas = engine.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    canvas->uiScaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1920, 1080};
    engine::GameObject* label = canvas->gameObject()->AddChild(kTitleLabelName);
    auto* rect = label->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    rect->SetPivot({0.5f, 1.f});
    rect->SetSizeDelta({600, 100});
    rect->SetAnchoredPosition({0, -40});
    auto* text = label->AddComponent<engine::Text>();
    text->text = "Castle";
    text->fontSize = 64;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = {1, 1, 1, 1};
}

}  // namespace content
