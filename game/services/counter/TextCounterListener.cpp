/*
 * Connects a text component to the roll-ups: waking finds the text and registers the listener,
 * after which setCount writes each value it is given.
 */
#include "game/services/counter/TextCounterListener.h"

#include <typeinfo>

#include "engine/text/FloatText.h"
#include "framework/console/Console.h"
#include "game/services/counter/TextCounterManager.h"

namespace tidewake {

void TextCounterListener::setCount(float count) {
    if (engine::Text* text = m_text.get()) text->setText(engine::text::floatToText(count));
}

// typeid on the dereferenced object gives the runtime class, so a derived listener is filed under
// its own name.
std::string TextCounterListener::kindName() const { return TextCounterManager::kindNameOf(typeid(*this)); }

void TextCounterListener::onAwake() {
    m_text = getComponent<engine::Text>();
    Zelkor::Console::assert_(m_text.isValid(), "m_text is null, {0}", sceneObject().name());
    if (engine::Ref<TextCounterManager> manager = TextCounterManager::instance())
        manager->addListener(engine::Ref<TextCounterListener>(this));
}

}  // namespace tidewake
