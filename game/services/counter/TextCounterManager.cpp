/*
 * Sorts listeners into handlers by class name, so a roll-up started for one kind leaves the others
 * alone. Handlers are made by the first registration; looking one up never adds an entry.
 */
#include "game/services/counter/TextCounterManager.h"

#include "game/services/counter/TextCounterListener.h"

namespace tidewake {

void TextCounterManager::addListener(engine::Ref<TextCounterListener> listener) {
    TextCounterListener* l = listener.get();
    if (!l) return;
    // operator[] inserts a null pointer for a new kind, which the next line fills.
    std::unique_ptr<TextCounterHandler>& handler = m_handlers[l->kindName()];
    if (!handler) handler = std::make_unique<TextCounterHandler>(engine::Ref<TextCounterManager>(this));
    handler->addListener(listener);
}

void TextCounterManager::removeListener(engine::Ref<TextCounterListener> listener) {
    TextCounterListener* l = listener.get();
    if (!l) return;
    if (TextCounterHandler* handler = findHandler(l->kindName())) handler->removeListener(listener);
}

void TextCounterManager::Dispose() {
    // The emptied handlers stay in the map and are reused when their kind registers again.
    for (auto& [kind, handler] : m_handlers) handler->Dispose();
}

std::string TextCounterManager::kindNameOf(const std::type_info& type) {
    const std::string name = engine::detail::typeName(type);
    const std::size_t colon = name.rfind("::");
    // Skips both colons: in "a::B" the match is at 1, so the name starts at 3 and is "B".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

TextCounterHandler* TextCounterManager::findHandler(const std::string& kind) const {
    auto it = m_handlers.find(kind);
    return it == m_handlers.end() ? nullptr : it->second.get();
}

}  // namespace tidewake
