/*
 * Keeps a filtered text, its label and an edit session in step. Text changes pass through Set,
 * which filters, stores, refreshes the label and then notifies. An edit begins by selection or
 * activation, which remember the text for a later cancel, and ends through EndEdit, whatever the
 * cause. Keyboard input counts only while an edit is open.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// Splits UTF-8 into code points (a stray continuation byte stands alone).
std::vector<std::string> CodePoints(const std::string& s) {
    // Each entry is one byte plus the continuation bytes (10xxxxxx) after it, so the two bytes of
    // "é" form a single entry.
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        size_t n = 1;
        while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

bool IsDigit(const std::string& cp) { return cp.size() == 1 && cp[0] >= '0' && cp[0] <= '9'; }

}  // namespace

std::string InputField::Filter(const std::string& candidate) const {
    std::string out;
    int count = 0;
    bool hasMinus = false, hasPoint = false;
    for (const std::string& cp : CodePoints(candidate)) {
        if (characterLimit > 0 && count >= characterLimit) break;
        // Control characters, line breaks and tabs among them, are dropped for every content type.
        if (cp.size() == 1 && (static_cast<unsigned char>(cp[0]) < 0x20 || cp[0] == 0x7F)) continue;
        bool accept = true;
        if (contentType != ContentType::Standard) {
            // The count covers kept characters only, so a minus after rejected ones still leads:
            // "a-5" becomes "-5".
            const bool minus = cp == "-" && count == 0 && !hasMinus;
            const bool point = contentType == ContentType::DecimalNumber && cp == "." && !hasPoint;
            accept = IsDigit(cp) || minus || point;
            hasMinus = hasMinus || minus;
            hasPoint = hasPoint || point;
        }
        if (!accept) continue;
        out += cp;
        ++count;
    }
    return out;
}

void InputField::Set(const std::string& value, bool notify) {
    const std::string next = Filter(value);
    if (next == text_) {
        UpdateLabel();
        return;
    }
    text_ = next;
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) label->text = text_;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    // Selecting runs OnSelect, which begins the edit.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject())
        es->SetSelectedGameObject(gameObject());
    // Covers the cases where selecting did not begin the edit, such as an object already selected
    // or no event system.
    if (!focused_) {
        focused_ = true;
        textAtStart_ = text_;
    }
}

void InputField::DeactivateInputField() {
    // Ending first clears the focus, so an OnDeselect caused by the lines below finds no edit to
    // end and onEndEdit is raised once.
    EndEdit();
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that ends the edit again does nothing.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::ProcessKeyboard(const std::string& typed, int backspaces, bool submit, bool cancel) {
    if (!focused_) return;
    if (!typed.empty()) SetText(text_ + typed);
    if (backspaces > 0) {
        std::vector<std::string> cps = CodePoints(text_);
        // Removes whole code points, not bytes, and stops at empty when there are more backspaces
        // than characters.
        cps.resize(cps.size() > size_t(backspaces) ? cps.size() - size_t(backspaces) : 0);
        std::string shorter;
        for (auto& cp : cps) shorter += cp;
        SetText(shorter);
    }
    // Restoring comes after this frame's typing and before the edit ends, so onEndEdit reports the
    // restored text, even if submit is set too.
    if (cancel) SetText(textAtStart_);
    if (submit || cancel) DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect(PointerEventData&) {
    if (!focused_ && IsActive() && IsInteractable()) {
        focused_ = true;
        textAtStart_ = text_;
    }
}

void InputField::OnDeselect(PointerEventData&) { EndEdit(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

}  // namespace engine
