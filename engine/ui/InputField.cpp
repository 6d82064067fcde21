/*
 * Holds the edited text and keeps the text component and placeholder in step with it. Typing and
 * both setters meet in set, which cuts to the limit, ignores an unchanged result, stores and shows
 * the text, and notifies last, so listeners find the field up to date.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"

namespace engine {

// The lead byte gives the UTF-8 length; a four-byte character costs 2 units, a surrogate pair in
// UTF-16. With limit 2, "a" followed by such a character would need 3, so only "a" is kept.
std::string InputField::truncateToUnits(const std::string& text, int32_t limit) {
    if (limit <= 0) return text;
    std::size_t i = 0;
    int32_t units = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        if (i + len > text.size()) len = 1;  // a cut-off sequence: its bytes count one unit each
        const int32_t need = len == 4 ? 2 : 1;
        if (units + need > limit) break;
        units += need;
        i += len;
    }
    return text.substr(0, i);
}

void InputField::setText(std::string text) { set(std::move(text), true); }
void InputField::setTextWithoutNotify(std::string text) { set(std::move(text), false); }

void InputField::set(std::string text, bool notify) {
    text = truncateToUnits(text, m_characterLimit);
    if (text == m_text) return;
    m_text = std::move(text);
    showText();
    if (notify) m_onValueChanged.invoke(m_text);
}

// Applies the new limit to the present text at once; a cut made here does not run the
// value-changed listeners.
void InputField::setCharacterLimit(int32_t limit) {
    m_characterLimit = limit < 0 ? 0 : limit;
    set(m_text, false);
}

void InputField::setTextComponent(Ref<Text> text) {
    m_textComponent = text;
    showText();
}

void InputField::setPlaceholder(Ref<Graphic> placeholder) {
    m_placeholder = placeholder;
    showText();
}

void InputField::showText() {
    if (Text* t = m_textComponent.get()) t->setText(m_text);
    if (Graphic* p = m_placeholder.get()) p->setEnabled(m_text.empty());
}

void InputField::activateInputField() {
    if (isActiveAndEnabled() && isInteractable()) m_focused = true;
}

void InputField::deactivateInputField() {
    if (!m_focused) return;
    // Cleared before the listeners run, so one that calls this method again returns early instead
    // of ending the edit twice.
    m_focused = false;
    m_onEndEdit.invoke(m_text);
}

void InputField::typeText(const std::string& typed) {
    if (!m_focused || !isInteractable()) return;
    // In a full field the cut gives back the same text, so no change is reported.
    setText(m_text + typed);
}

void InputField::onPointerClick(PointerEventData& event) {
    (void)event;
    activateInputField();
}

void InputField::onDisable() {
    Selectable::onDisable();
    deactivateInputField();
}

}  // namespace engine
