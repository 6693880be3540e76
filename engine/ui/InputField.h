#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

// A one-line text box: a click focuses it, typed text goes in, Return (or clicking elsewhere)
// ends the edit, Escape ends it restoring the text it had when the edit began.
class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
public:
    // Which characters it takes.
    enum class ContentType {
        Standard,       // anything printable
        IntegerNumber,  // digits, one leading minus
        DecimalNumber,  // digits, one point, one leading minus
    };

    ContentType contentType = ContentType::Standard;
    // Most characters (code points) it holds; 0 for no limit.
    int characterLimit = 0;
    // The label that shows the text.
    Ref<Text> textComponent;
    // Shown only while the text is empty.
    Ref<Graphic> placeholder;
    // Raised on every real change of the text.
    EventList<const std::string&> onValueChanged;
    // Raised when an edit ends, with the final text.
    EventList<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Filtered by contentType and cut to characterLimit, as typing would be.
    void SetText(const std::string& value) { Set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }
    bool isFocused() const { return focused_; }
    // Starts or ends an edit from code.
    void ActivateInputField();
    void DeactivateInputField();

    // One frame of keyboard while focused: typed text, then backspaces, then submit or cancel.
    void ProcessKeyboard(const std::string& typed, int backspaces, bool submit, bool cancel);

    // The text the content type and limit would keep of a candidate.
    std::string Filter(const std::string& candidate) const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;

protected:
    void OnEnable() override { UpdateLabel(); }
    void OnDisable() override;

private:
    void Set(const std::string& value, bool notify);
    void UpdateLabel();
    void EndEdit();

    std::string text_;
    std::string textAtStart_;
    bool focused_ = false;
};

}  // namespace engine
