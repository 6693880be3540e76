#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"

namespace engine {

UiSystem::UiSystem() : eventSystem_(*this) {}

UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Of(const GameObject* object) {
    if (!object || !object->scene() || !object->scene()->engine()) return nullptr;
    return object->scene()->engine()->GetSystem<UiSystem>();
}

void UiSystem::RegisterCanvas(Canvas* canvas) {
    for (auto& c : canvases_)
        if (c.Get() == canvas) return;
    canvases_.emplace_back(canvas);
}

void UiSystem::UnregisterCanvas(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> out;
    for (auto& c : canvases_)
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c.Get());
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void UiSystem::Walk(const std::function<void(GameObject*, const CanvasGroup::Effect&, const Canvas&)>& visit) const {
    std::function<void(GameObject*, const CanvasGroup::Effect&, const Canvas&)> walk =
        [&](GameObject* go, const CanvasGroup::Effect& inherited, const Canvas& canvas) {
            if (!go->IsAlive() || !go->activeInHierarchy()) return;
            const CanvasGroup::Effect effect = CanvasGroup::Combine(inherited, go);
            visit(go, effect, canvas);
            // By index: a visitor may add children (layout never does, but game code might).
            for (size_t i = 0; i < go->transform()->children().size(); ++i)
                walk(go->transform()->children()[i]->gameObject(), effect, canvas);
        };
    for (Canvas* canvas : Canvases()) walk(canvas->gameObject(), CanvasGroup::EffectOn(canvas->gameObject()), *canvas);
}

void UiSystem::RefreshLayout() {
    Walk([](GameObject* go, const CanvasGroup::Effect&, const Canvas&) {
        if (auto* rt = go->GetComponent<RectTransform>()) rt->Apply();
        for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
            if (g->enabled()) g->SetLayout();
    });
}

std::vector<RaycastResult> UiSystem::Raycast(const Vector2& screenPoint) const {
    std::vector<RaycastResult> hits;
    int depth = 0;
    Walk([&](GameObject* go, const CanvasGroup::Effect& effect, const Canvas& canvas) {
        for (Graphic* g : go->GetComponents<Graphic>()) {
            ++depth;
            if (!g->enabled() || !g->raycastTarget || !effect.blocksRaycasts) continue;
            RectTransform* rt = RectTransform::Of(go);
            Vector2 local;
            if (!rt->ScreenToLocal(screenPoint, local, false) || !rt->rect().Contains(local)) continue;
            hits.push_back(RaycastResult{go, g, screenPoint, canvas.sortingOrder, depth});
        }
    });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

void UiSystem::Input() {
    RefreshLayout();
    Engine* engine = Engine::Current();
    InputSystem* input = engine ? engine->GetSystem<InputSystem>() : nullptr;
    if (!input) return;
    // Copied: a handler may queue input, which only lands next frame anyway.
    const std::vector<PointerEvent> events = input->framePointerEvents();
    for (const PointerEvent& e : events) eventSystem_.Process(e);

    GameObject* selected = eventSystem_.currentSelectedGameObject();
    auto* field = selected ? selected->GetComponent<InputField>() : nullptr;
    if (field && field->isFocused()) {
        const Keyboard& keys = input->keyboard();
        field->ProcessKeyboard(input->inputString(), keys.GetKeyDown(KeyCode::Backspace) ? 1 : 0,
                               keys.GetKeyDown(KeyCode::Return) || keys.GetKeyDown(KeyCode::KeypadEnter),
                               keys.GetKeyDown(KeyCode::Escape));
    }
}

void UiSystem::Render() { BuildDrawList(); }

void UiSystem::BuildDrawList() {
    RefreshLayout();
    drawList_.Clear();
    const float screenHeight = float(Screen::height());
    drawList_.screenWidth = Screen::width();
    drawList_.screenHeight = Screen::height();

    // State that selectables and toggles lend to graphics elsewhere in the tree.
    std::unordered_map<const Graphic*, Color> tints;
    std::unordered_set<const Graphic*> hidden;
    Walk([&](GameObject* go, const CanvasGroup::Effect&, const Canvas&) {
        for (Selectable* s : go->GetComponents<Selectable>()) {
            if (!s->isActiveAndEnabled()) continue;
            if (Graphic* g = s->TintedGraphic()) tints[g] = s->CurrentTint();
            if (auto* t = dynamic_cast<Toggle*>(s); t && !t->isOn())
                if (Graphic* mark = t->graphic.Get()) hidden.insert(mark);
        }
    });

    Walk([&](GameObject* go, const CanvasGroup::Effect& effect, const Canvas& canvas) {
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (!g->enabled() || !g->HasContent() || hidden.count(g)) continue;
            RectTransform* rt = RectTransform::Of(go);
            const Transform* t = go->transform();
            const Rect r = rt->rect();
            const Vector3 pivot = t->position();
            const Vector3 scale = t->lossyScale();
            const float x0 = pivot.x + r.xMin() * scale.x, x1 = pivot.x + r.xMax() * scale.x;
            const float y0 = pivot.y + r.yMin() * scale.y, y1 = pivot.y + r.yMax() * scale.y;

            UiDrawCommand cmd;
            cmd.rect = Rect(std::min(x0, x1), screenHeight - std::max(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
            cmd.pivot = Vector2(pivot.x, screenHeight - pivot.y);
            float angle = t->eulerAngles().z;
            cmd.rotation = angle > 180.f ? angle - 360.f : angle;
            auto tint = tints.find(g);
            Color stateTint = tint != tints.end() ? tint->second : Color(1.f);
            stateTint.a *= effect.alpha;
            cmd.color = g->color * stateTint;
            cmd.sortingOrder = canvas.sortingOrder;
            cmd.objectId = go->GetInstanceID();
            g->Populate(cmd, stateTint);
            cmd.fontSize *= std::abs(scale.y);
            drawList_.commands.push_back(std::move(cmd));
        }
    });
}

}  // namespace engine
