/*
 * Runs the UI of a frame over one shared tree walk, Visit, which takes the canvases in draw order
 * and each tree parent first. Input lays out, feeds pointer events to the event system and then
 * keys to the focused input field; Render lays out again and turns the visible graphics into draw
 * commands. Raycasts and drawing share that order, so the graphic painted last is the first one
 * hit. Screen points and masks have their origin at the bottom-left, while the draw list counts y
 * from the top, and BuildDrawList converts between them.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// The overlap of two rectangles; empty (zero size) when they do not meet.
Rect Overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
}

}  // namespace

UiSystem::UiSystem() : eventSystem_(*this) {}

UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Of(const GameObject* object) {
    if (!object || !object->scene() || !object->scene()->engine()) return nullptr;
    return object->scene()->engine()->GetSystem<UiSystem>();
}

// Registering a canvas twice keeps its first enabledOrder; it gets a later one once
// UnregisterCanvas has removed it, which puts it above canvases of equal sortingOrder.
void UiSystem::RegisterCanvas(Canvas* canvas) {
    for (auto& c : canvases_)
        if (c.canvas.Get() == canvas) return;
    canvases_.push_back({Ref<Canvas>(canvas), nextEnabledOrder_++});
}

void UiSystem::UnregisterCanvas(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const CanvasEntry& c) { return !c.canvas || c.canvas.Get() == canvas; });
}

void UiSystem::SortCanvases() const {
    // Insertion sort: a handful of canvases, nearly always in order already, and no buffer to allocate.
    auto before = [](const CanvasEntry& a, const CanvasEntry& b) {
        const int sa = a.canvas ? a.canvas->sortingOrder : 0, sb = b.canvas ? b.canvas->sortingOrder : 0;
        // Written as (sortingOrder, enabledOrder), the entries (0, 3), (1, 1), (0, 2) end up as
        // (0, 2), (0, 3), (1, 1).
        return sa != sb ? sa < sb : a.enabledOrder < b.enabledOrder;
    };
    for (size_t i = 1; i < canvases_.size(); ++i)
        for (size_t j = i; j > 0 && before(canvases_[j], canvases_[j - 1]); --j)
            std::swap(canvases_[j], canvases_[j - 1]);
}

std::vector<Canvas*> UiSystem::Canvases() const {
    SortCanvases();
    std::vector<Canvas*> out;
    for (auto& c : canvases_)
        if (c.canvas && c.canvas->isActiveAndEnabled() && c.canvas->isRootCanvas()) out.push_back(c.canvas.Get());
    return out;
}

template <typename F>
void UiSystem::VisitBelow(GameObject* go, const CanvasGroup::Effect& inherited, const Clip& inheritedClip,
                          const Canvas& canvas, F& visit) const {
    if (!go->IsAlive() || !go->activeInHierarchy()) return;
    const CanvasGroup::Effect effect = CanvasGroup::Combine(inherited, go);
    Clip clip = inheritedClip;
    if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled()) {
        const Rect own = RectTransform::Of(go)->ScreenRect();
        // The mask clips its own object as well as its children, and a nested mask can narrow the
        // area but not widen it: x from 0 to 100 with x from 60 to 200 leaves 60 to 100.
        clip.screen = clip.active ? Overlap(clip.screen, own) : own;
        clip.active = true;
    }
    visit(go, effect, clip, canvas);
    // By index: a visitor may add children (layout never does, but game code might).
    for (size_t i = 0; i < go->transform()->children().size(); ++i)
        VisitBelow(go->transform()->children()[i]->gameObject(), effect, clip, canvas, visit);
}

template <typename F>
void UiSystem::Visit(F&& visit) const {
    SortCanvases();
    // By index over the registered list, which a visitor's enable or disable of a canvas may change.
    for (size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* canvas = canvases_[i].canvas.Get();
        // Non-root canvases are skipped, as their objects are reached through the tree they sit
        // in; starting from them as well would visit those objects twice.
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        VisitBelow(canvas->gameObject(), CanvasGroup::EffectOn(canvas->gameObject()), Clip{}, *canvas, visit);
    }
}

void UiSystem::Walk(const std::function<void(GameObject*, const CanvasGroup::Effect&, const Canvas&)>& visit) const {
    Visit([&visit](GameObject* go, const CanvasGroup::Effect& effect, const Clip&, const Canvas& canvas) {
        visit(go, effect, canvas);
    });
}

void UiSystem::RefreshLayout() {
    Visit([](GameObject* go, const CanvasGroup::Effect&, const Clip&, const Canvas&) {
        // The rectangle is applied before the object's layout groups run, and children are visited
        // after both, so they are laid out against an up-to-date parent.
        if (auto* rt = go->GetComponent<RectTransform>()) rt->Apply();
        go->ForEachComponent<LayoutGroup>([](LayoutGroup* g) {
            if (g->enabled()) g->SetLayout();
        });
    });
}

std::vector<RaycastResult> UiSystem::Raycast(const Vector2& screenPoint) const {
    std::vector<RaycastResult> hits;
    int depth = 0;
    Visit([&](GameObject* go, const CanvasGroup::Effect& effect, const Clip& clip, const Canvas& canvas) {
        go->ForEachComponent<Graphic>([&](Graphic* g) {
            // Counted before the tests, so a graphic's depth depends on its place in the walk and
            // not on which others are hit.
            ++depth;
            if (!g->enabled() || !g->raycastTarget || !effect.blocksRaycasts) return;
            if (clip.active && !clip.screen.Contains(screenPoint)) return;
            RectTransform* rt = RectTransform::Of(go);
            Vector2 local;
            if (!rt->ScreenToLocal(screenPoint, local, false) || !rt->rect().Contains(local)) return;
            hits.push_back(RaycastResult{go, g, screenPoint, canvas.sortingOrder, depth});
        });
    });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

void UiSystem::Input() {
    // Pointer events are tested against rectangles, so these must be current before the first
    // event.
    RefreshLayout();
    Engine* engine = Engine::Current();
    InputSystem* input = engine ? engine->GetSystem<InputSystem>() : nullptr;
    if (!input) return;
    // Copied: a handler may queue input, which only lands next frame anyway.
    const std::vector<PointerEvent> events = input->framePointerEvents();
    for (const PointerEvent& e : events) eventSystem_.Process(e);

    // Read after the pointer events, so a field selected by one of them receives this frame's
    // keys.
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

// The reference holds until the next call, since emplace_back may move the commands. Slots left
// from the previous list are reused first, and used counts the ones filled this time.
UiDrawCommand& UiSystem::NextCommand(size_t& used) {
    std::vector<UiDrawCommand>& commands = drawList_.commands;
    if (used == commands.size()) commands.emplace_back();
    UiDrawCommand& cmd = commands[used++];
    // Back to a fresh command's values, but the sprite name and the runs keep their storage for the
    // graphic that fills them again (the same one, frame after frame, while the UI stays put).
    std::string sprite = std::move(cmd.sprite);
    std::vector<RichTextRun> runs = std::move(cmd.runs);
    cmd = UiDrawCommand();
    cmd.sprite = std::move(sprite);
    cmd.runs = std::move(runs);
    return cmd;
}

void UiSystem::BuildDrawList() {
    RefreshLayout();
    const float screenHeight = float(Screen::height());
    drawList_.screenWidth = Screen::width();
    drawList_.screenHeight = Screen::height();

    // State that selectables and toggles lend to graphics elsewhere in the tree.
    tints_.clear();
    hidden_.clear();
    // This is a separate pass because a selectable may come later in the walk than the graphic it
    // tints or hides.
    Visit([&](GameObject* go, const CanvasGroup::Effect&, const Clip&, const Canvas&) {
        go->ForEachComponent<Selectable>([&](Selectable* s) {
            if (!s->isActiveAndEnabled()) return;
            if (Graphic* g = s->TintedGraphic()) tints_.push_back({g, tints_.size(), s->CurrentTint()});
            if (auto* t = dynamic_cast<Toggle*>(s); t && !t->isOn())
                if (Graphic* mark = t->graphic.Get()) hidden_.push_back(mark);
        });
    });
    auto byGraphic = [](const Tint& a, const Tint& b) {
        return a.graphic != b.graphic ? a.graphic < b.graphic : a.order < b.order;
    };
    std::sort(tints_.begin(), tints_.end(), byGraphic);
    std::sort(hidden_.begin(), hidden_.end());
    auto tintOf = [&](const Graphic* g) {
        // The last tint given to the graphic, as a map assigned in walk order would keep.
        auto it = std::upper_bound(tints_.begin(), tints_.end(), Tint{g, SIZE_MAX, Color(1.f)}, byGraphic);
        // SIZE_MAX sorts behind the real orders, so the entry before the found position is the
        // latest tint: with orders 2 and 5 for g it is 5. A graphic without a tint gets white,
        // which leaves its colour unchanged.
        return it != tints_.begin() && std::prev(it)->graphic == g ? std::prev(it)->color : Color(1.f);
    };

    size_t used = 0;
    Visit([&](GameObject* go, const CanvasGroup::Effect& effect, const Clip& clip, const Canvas& canvas) {
        go->ForEachComponent<Graphic>([&](Graphic* g) {
            if (!g->enabled() || !g->HasContent() || std::binary_search(hidden_.begin(), hidden_.end(), g)) return;
            RectTransform* rt = RectTransform::Of(go);
            const Transform* t = go->transform();
            const Rect r = rt->rect();
            const Vector3 pivot = t->position();
            const Vector3 scale = t->lossyScale();
            const float x0 = pivot.x + r.xMin() * scale.x, x1 = pivot.x + r.xMax() * scale.x;
            const float y0 = pivot.y + r.yMin() * scale.y, y1 = pivot.y + r.yMax() * scale.y;
            // Min and max keep the size positive under a negative scale, and y is flipped: pivot y
            // 100, local y -20 to 20 and scale 2 give 60 to 140, so on a 600 pixel high screen the
            // top is 460 and the height 80.
            const Rect drawn(std::min(x0, x1), screenHeight - std::max(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
            Rect clipped;
            if (clip.active) {
                // Into the draw list's pixels, origin top-left.
                clipped = Rect(clip.screen.x, screenHeight - clip.screen.yMax(), clip.screen.width, clip.screen.height);
                const Rect seen = Overlap(drawn, clipped);
                // Returns before NextCommand, so a graphic cut away entirely takes no slot in the
                // list.
                if (seen.width <= 0.f || seen.height <= 0.f) return;
            }

            UiDrawCommand& cmd = NextCommand(used);
            cmd.rect = drawn;
            cmd.clipped = clip.active;
            cmd.clipRect = clipped;
            cmd.pivot = Vector2(pivot.x, screenHeight - pivot.y);
            float angle = t->eulerAngles().z;
            // Angles past a half turn become negative: 350 turns into -10, while 90 stays.
            cmd.rotation = angle > 180.f ? angle - 360.f : angle;
            Color stateTint = tintOf(g);
            // The group alpha goes into the tint before Populate receives it, so what Populate
            // fills in can fade too.
            stateTint.a *= effect.alpha;
            cmd.color = g->color * stateTint;
            cmd.sortingOrder = canvas.sortingOrder;
            cmd.objectId = go->GetInstanceID();
            g->Populate(cmd, stateTint);
            // NextCommand hands over the previous contents along with the storage, so a kind that
            // does not use them must empty them.
            if (cmd.kind != UiDrawKind::Text) cmd.runs.clear();
            if (cmd.kind != UiDrawKind::Image) cmd.sprite.clear();
            // Scaled after Populate, so a size written there is scaled too.
            cmd.fontSize *= std::abs(scale.y);
        });
    });
    // Cuts off commands left over from a longer previous list.
    drawList_.commands.resize(used);
}

}  // namespace engine
