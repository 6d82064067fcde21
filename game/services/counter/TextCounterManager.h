#pragma once
// Rolls numbers shown on screen (the gold) from their old to their new value instead of
// jumping: one handler per kind of listener, found by the listener's class name. Emptied at
// every scene change; the new scene's listeners register again when they wake. Kept across
// scene loads.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "framework/singleton/ComponentSingleton.h"
#include "game/services/counter/TextCounterHandler.h"

namespace tidewake {

class TextCounterListener;

class TextCounterManager : public Zelkor::ComponentSingleton<TextCounterManager> {
public:
    // Adds the listener to the handler of its kind, made when missing.
    void addListener(engine::Ref<TextCounterListener> listener);
    void removeListener(engine::Ref<TextCounterListener> listener);
    // Rolls every T text from start to end; nothing while no T has registered.
    template <class T>
    void run(int64_t start, int64_t end) {
        if (TextCounterHandler* handler = findHandler(kindNameOf(typeid(T)))) handler->run(start, end);
    }
    template <class T>
    void stop() {
        if (TextCounterHandler* handler = findHandler(kindNameOf(typeid(T)))) handler->stop();
    }
    // Empties every handler (its roll-up stops, its listeners go).
    virtual void Dispose();

    template <class T>
    const TextCounterHandler* handler() const {
        return findHandler(kindNameOf(typeid(T)));
    }
    // A class's name without its namespace.
    static std::string kindNameOf(const std::type_info& type);

private:
    TextCounterHandler* findHandler(const std::string& kind) const;

    std::map<std::string, std::unique_ptr<TextCounterHandler>> m_handlers;
};

}  // namespace tidewake
