// Object pools for effects and list items.
#include "game/services/pool/GameBasePool.h"

#include "engine/core/Component.h"
#include "engine/tween/Tweens.h"
#include "game/services/pool/GamePoolManager.h"

namespace tidewake {

void GameBasePool::pushPool() {
    // Without a manager instance the object is handed to no pool.
    if (engine::Ref<GamePoolManager> manager = GamePoolManager::instance())
        manager->push(engine::Ref<Zelkor::BasePool>(this));
}

void GameBasePool::onPushPool() {
    // Tweens are killed component by component, children included, because kill takes the
    // component a tween is keyed on; an empty reference is skipped.
    for (const engine::Ref<engine::Component>& component :
         sceneObject().getComponentsInChildren<engine::Component>(true))
        if (const engine::Component* c = component.get()) engine::Tweens::kill(c);
}

}  // namespace tidewake
