#include "engine/scene/HostMessages.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/AndroidBridge.h"

namespace engine {

bool HostMessages::deliver(const HostMessage& message) {
    // Exact names only: a host text is never read as a path.
    Ref<SceneObject> target;
    for (const Ref<Transform>& t : World::findObjectsOfType<Transform>()) {
        if (t->name() == message.objectName) {
            target = Ref<SceneObject>(&t->sceneObject());
            break;
        }
    }
    if (!target) return false;  // the bridge warns
    target->sendMessage(message.methodName, message.text);
    return true;
}

std::size_t HostMessages::deliverPending() {
    // Installed every frame: the bridge's reset (between tests) drops its dispatcher.
    AndroidBridge::setDispatcher([](const HostMessage& m) { return deliver(m); });
    return AndroidBridge::dispatchPending();
}

}  // namespace engine
