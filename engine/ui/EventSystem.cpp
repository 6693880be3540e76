/*
 * Turns raw pointer events into handler calls on UI objects. Process keeps one state per pointer
 * id and passes it to Down, Move or Up: Down raycasts and fixes the press, click and drag targets,
 * Move turns travel into a drag, and Up releases, clicks, ends the drag and clears the targets.
 * FindHandler climbs from the hit object to the nearest one with a usable handler, and Execute
 * calls it. Targets are read again through their refs between calls, since a handler may destroy
 * objects.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

template <typename Handler>
bool Handles(const GameObject* go) {
    if (!go || !go->IsAlive() || !go->activeInHierarchy()) return false;
    for (auto& c : go->components())
        if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
}

// The object itself or its nearest ancestor that handles the event.
template <typename Handler>
GameObject* FindHandler(GameObject* go) {
    for (; go; go = go->parentObject())
        if (Handles<Handler>(go)) return go;
    return nullptr;
}

// Calls the event on every active, enabled handler of one object; false when none took it.
template <typename Handler, typename Method>
bool Execute(GameObject* go, PointerEventData& data, Method method) {
    if (!Handles<Handler>(go)) return false;
    // A handler may add, remove or disable components, so the loop walks a copy made of refs and
    // checks each one again just before its call.
    std::vector<Ref<Component>> snapshot;
    for (auto& c : go->components()) snapshot.emplace_back(c.get());
    for (auto& ref : snapshot) {
        Component* c = ref.Get();
        if (!c || !c->isActiveAndEnabled() || !go->activeInHierarchy()) continue;
        if (auto* h = dynamic_cast<Handler*>(c)) (h->*method)(data);
    }
    return true;
}

}  // namespace

EventSystem* EventSystem::current() {
    Engine* engine = Engine::Current();
    UiSystem* ui = engine ? engine->GetSystem<UiSystem>() : nullptr;
    return ui ? &ui->eventSystem() : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    EventSystem* es = current();
    return es && es->IsOverGameObject(pointerId);
}

bool EventSystem::IsOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it != pointers_.end()) return TopMostAt(it->second.data.position) != nullptr;
    if (pointerId != -1) return false;
    for (auto& [id, state] : pointers_)
        if (state.pressed && TopMostAt(state.data.position)) return true;
    return false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    return ui_.Raycast(screenPoint);
}

GameObject* EventSystem::TopMostAt(const Vector2& screenPoint) const {
    const auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.Get() == object) return;
    GameObject* previous = selected_.Get();
    // Stored before any handler runs, so a nested call from OnDeselect compares against the new
    // selection and does not deselect the previous object twice.
    selected_ = object;
    PointerEventData data;
    if (previous) Execute<IDeselectHandler>(previous, data, &IDeselectHandler::OnDeselect);
    // If OnDeselect selected something else, that choice stands and this object gets no OnSelect.
    if (object && selected_.Get() == object) Execute<ISelectHandler>(object, data, &ISelectHandler::OnSelect);
}

void EventSystem::Process(const PointerEvent& e) {
    // The first event of an id creates its state. Adding other ids to a std::map leaves this
    // reference valid.
    PointerState& state = pointers_[e.id];
    state.data.pointerId = e.id;
    switch (e.phase) {
        case PointerPhase::Down:
            // A down without the up of the previous press: finish that press first.
            if (state.pressed) Up(state, PointerEvent{e.id, state.data.position, PointerPhase::Up});
            Down(state, e);
            break;
        case PointerPhase::Move: Move(state, e); break;
        case PointerPhase::Up:
            if (state.pressed) Up(state, e);
            state.data.position = e.position;
            // A lifted finger is gone; the mouse stays where it is.
            if (e.id >= 0) pointers_.erase(e.id);
            break;
    }
}

void EventSystem::Down(PointerState& state, const PointerEvent& e) {
    PointerEventData& d = state.data;
    d.position = d.pressPosition = e.position;
    d.delta = Vector2(0.f);
    d.used = false;
    d.dragging = false;
    d.eligibleForClick = true;
    d.useDragThreshold = true;
    state.pressed = true;

    GameObject* over = TopMostAt(e.position);
    d.pointerCurrentRaycast = over;
    d.pointerPressRaycast = over;

    // A press on empty space, or on something that is not an interactable Selectable, clears the
    // selection.
    GameObject* selectable = FindHandler<ISelectHandler>(over);
    auto* s = selectable ? selectable->GetComponent<Selectable>() : nullptr;
    SetSelectedGameObject(s && s->IsInteractable() ? selectable : nullptr);

    // The press target is the nearest down handler, or else the nearest click handler. Up needs a
    // live press target to send a click, so an object that handles only clicks must still be
    // recorded here.
    GameObject* press = FindHandler<IPointerDownHandler>(over);
    if (press)
        Execute<IPointerDownHandler>(press, d, &IPointerDownHandler::OnPointerDown);
    else
        press = FindHandler<IPointerClickHandler>(over);
    d.pointerPress = press;
    // Kept apart from the press target because a child may take the down while its parent takes
    // the click.
    state.clickHandler = FindHandler<IPointerClickHandler>(over);

    // The drag target is told now, before any movement, and since it gets the data by reference it
    // can clear useDragThreshold to begin dragging on the next move.
    GameObject* drag = FindHandler<IDragHandler>(over);
    d.pointerDrag = drag;
    if (drag)
        Execute<IInitializePotentialDragHandler>(drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(PointerState& state, const PointerEvent& e) {
    PointerEventData& d = state.data;
    d.delta = e.position - d.position;
    d.position = e.position;
    // A hovering pointer stops here, but IsOverGameObject raycasts from the position just stored.
    if (!state.pressed) return;
    d.pointerCurrentRaycast = TopMostAt(e.position);
    GameObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    if (!d.dragging) {
        const Vector2 travel = d.position - d.pressPosition;
        // Measured from the press position, not the last move, so slow movement adds up: with a
        // threshold of 10, a travel of (6, 7) waits and (6, 8) starts the drag.
        if (d.useDragThreshold && std::sqrt(travel.x * travel.x + travel.y * travel.y) < pixelDragThreshold) return;
        Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
        // When the drag belongs to another object than the press, as with a button inside a
        // scrolling list, the pressed object is released early and loses its click. If both are
        // the same object, a click can still follow the drag.
        if (d.pointerPress.Get() != drag) {
            if (GameObject* press = d.pointerPress.Get())
                Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
        }
    }
    // Read again because OnBeginDrag may have destroyed the target. The move that begins a drag
    // also delivers its first OnDrag.
    if ((drag = d.pointerDrag.Get())) Execute<IDragHandler>(drag, d, &IDragHandler::OnDrag);
}

void EventSystem::Up(PointerState& state, const PointerEvent& e) {
    PointerEventData& d = state.data;
    d.delta = e.position - d.position;
    d.position = e.position;
    GameObject* over = TopMostAt(e.position);
    d.pointerCurrentRaycast = over;

    if (GameObject* press = d.pointerPress.Get()) Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
    GameObject* click = FindHandler<IPointerClickHandler>(over);
    // A click needs the same click handler under the pointer as at the down, and a press target
    // that has survived its own OnPointerUp.
    if (click && d.eligibleForClick && click == state.clickHandler.Get() && d.pointerPress.Get())
        Execute<IPointerClickHandler>(click, d, &IPointerClickHandler::OnPointerClick);
    if (d.dragging)
        if (GameObject* drag = d.pointerDrag.Get()) Execute<IEndDragHandler>(drag, d, &IEndDragHandler::OnEndDrag);

    // Cleared only after the handlers have run, so that they still see the press and drag targets.
    state.pressed = false;
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    state.clickHandler = nullptr;
}

}  // namespace engine
