#pragma once
// A text entry: a click focuses it (while interactable); typed text is appended up to the
// character limit (counted in UTF-16 code units, never splitting a character); each change runs
// the value-changed listeners; leaving the field runs the end-edit listeners with the text. The
// shown text component follows the text; the placeholder shows while the text is empty.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    const std::string& text() const { return m_text; }
    // Sets the text (cut to the limit); a change runs the value-changed listeners.
    void setText(std::string text);
    void setTextWithoutNotify(std::string text);
    // Maximum length in UTF-16 code units; 0 (the default) means none; negative is taken as 0.
    int32_t characterLimit() const { return m_characterLimit; }
    void setCharacterLimit(int32_t limit);
    Listeners<const std::string&>& onValueChanged() { return m_onValueChanged; }
    Listeners<const std::string&>& onEndEdit() { return m_onEndEdit; }
    Ref<Text> textComponent() const { return m_textComponent; }
    void setTextComponent(Ref<Text> text);
    Ref<Graphic> placeholder() const { return m_placeholder; }
    void setPlaceholder(Ref<Graphic> placeholder);

    // Focus: typing goes to a focused field.
    bool isFocused() const { return m_focused; }
    void activateInputField();
    // Leaves the field: the end-edit listeners run with the text (only when it was focused).
    void deactivateInputField();
    // Appends typed text to a focused, interactable field (ignored otherwise).
    void typeText(const std::string& typed);

    // The text cut to at most limit UTF-16 code units at a character boundary.
    static std::string truncateToUnits(const std::string& text, int32_t limit);

    void onPointerClick(PointerEventData& event) override;
    void onDisable() override;

private:
    void set(std::string text, bool notify);
    void showText();

    std::string m_text;
    int32_t m_characterLimit = 0;
    bool m_focused = false;
    Listeners<const std::string&> m_onValueChanged;
    Listeners<const std::string&> m_onEndEdit;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
};

}  // namespace engine
