/*
 * Plays a user's part in a UI test: points, keys and text become input events on the engine's
 * InputSystem, and world frames then carry them through. Down, Move, Up and Tap share Queue, while
 * Click and Drag are built from those steps. Lookups go the other way, reading labels, buttons,
 * hit-test results and the draw list without running a frame.
 */
#include "engine/testing/UiDriver.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

namespace {

// Walks up the parent chain from object. The ancestor itself counts as within, and a null object
// gives false, so a click on empty space never matches.
bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* go = object; go; go = go->parentObject())
        if (go == ancestor) return true;
    return false;
}

}  // namespace

// Only queues; the caller must run a frame afterwards. The phase is cast back unchecked, so pass
// PointerPhase values only.
void UiDriver::Queue(const Vector2& point, int phase) {
    world_.engine().GetSystem<InputSystem>()->QueuePointer(PointerEvent{pointerId_, point, PointerPhase(phase)});
}

// The const_cast only satisfies RectTransform::Of. The widget must be non-null and have a
// RectTransform.
Vector2 UiDriver::CenterOf(const GameObject* widget) {
    return RectTransform::Of(const_cast<GameObject*>(widget))->ScreenCenter();
}

GameObject* UiDriver::TopMostAt(const Vector2& screenPoint) const {
    UiSystem* ui = world_.engine().GetSystem<UiSystem>();
    if (!ui) return nullptr;
    // Layout is refreshed first so the hit test sees changes made since the last frame.
    ui->RefreshLayout();
    return ui->eventSystem().TopMostAt(screenPoint);
}

// The result says what was top-most, not whether the widget reacted. When something covers the
// widget, the events are still sent at that point.
bool UiDriver::Click(const GameObject* widget) {
    if (!widget || !widget->IsAlive()) return false;
    const Vector2 at = CenterOf(widget);
    // Decided before the press, because handlers run in these frames may move, hide or destroy the
    // widget.
    const bool onTarget = IsWithin(TopMostAt(at), widget);
    Down(at);
    Up(at);
    return onTarget;
}

bool UiDriver::Click(const Component* widget) { return widget && Click(widget->gameObject()); }

bool UiDriver::ClickButton(const std::string& label) {
    Button* button = FindButton(label);
    return button && Click(button);
}

void UiDriver::Tap(const Vector2& screenPoint) {
    // Both events go in before the one frame runs, unlike Click, which spends two.
    Queue(screenPoint, int(PointerPhase::Down));
    Queue(screenPoint, int(PointerPhase::Up));
    world_.Frame();
}

void UiDriver::Drag(const Vector2& from, const Vector2& to, int steps, bool release) {
    Down(from);
    // At least one move is made. From x 0 to 100 in 5 steps, the moves land on 20, 40, 60, 80 and
    // 100, so the last one is already at the destination.
    const int n = steps < 1 ? 1 : steps;
    for (int i = 1; i <= n; ++i) Move(from + (to - from) * (float(i) / float(n)));
    // Without the release the pointer stays down, and the caller can go on with Move and Up.
    if (release) Up(to);
}

void UiDriver::Down(const Vector2& screenPoint) {
    Queue(screenPoint, int(PointerPhase::Down));
    world_.Frame();
}

void UiDriver::Move(const Vector2& screenPoint) {
    Queue(screenPoint, int(PointerPhase::Move));
    world_.Frame();
}

void UiDriver::Up(const Vector2& screenPoint) {
    Queue(screenPoint, int(PointerPhase::Up));
    world_.Frame();
}

void UiDriver::PressKey(KeyCode key) {
    auto* input = world_.engine().GetSystem<InputSystem>();
    input->QueueKey(key, true);
    // This frame must run between the two events so that the key is seen held before it is let go.
    world_.Frame();
    input->QueueKey(key, false);
    world_.Frame();
}

void UiDriver::Type(const std::string& text) {
    world_.engine().GetSystem<InputSystem>()->QueueText(text);
    world_.Frame();
}

// With duplicate labels, the order of FindObjectsOfType decides which one is returned.
Text* UiDriver::FindText(const std::string& label) const {
    for (Text* t : world_.engine().FindObjectsOfType<Text>())
        if (t->isActiveAndEnabled() && t->PlainText() == label) return t;
    return nullptr;
}

// An empty fragment matches the first active label.
Text* UiDriver::FindTextContaining(const std::string& fragment) const {
    for (Text* t : world_.engine().FindObjectsOfType<Text>())
        if (t->isActiveAndEnabled() && t->PlainText().find(fragment) != std::string::npos) return t;
    return nullptr;
}

// Matches by label text, not object name; one matching label among several is enough.
Button* UiDriver::FindButton(const std::string& label) const {
    for (Button* b : world_.engine().FindObjectsOfType<Button>())
        for (Text* t : b->GetComponentsInChildren<Text>())
            if (t->isActiveAndEnabled() && t->PlainText() == label) return b;
    return nullptr;
}

std::vector<std::string> UiDriver::VisibleTexts() const {
    std::vector<std::string> out;
    UiSystem* ui = world_.engine().GetSystem<UiSystem>();
    if (!ui) return out;
    for (const UiDrawCommand& c : ui->drawList().commands) {
        if (c.kind != UiDrawKind::Text) continue;
        std::string s;
        // Styled text is split into runs, so they are joined again: "Score " and "10" give the
        // single entry "Score 10".
        for (const RichTextRun& run : c.runs) s += run.text;
        out.push_back(s);
    }
    return out;
}

}  // namespace engine::testing
