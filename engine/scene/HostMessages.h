#pragma once
// Delivery of the host's named messages (AndroidBridge::sendMessage: object name, method name,
// text) to scene objects. Each frame, in phase 1, the messages sent since the previous frame go,
// in order, to the first active object of that name in creation order (kept-alive objects
// included) through SceneObject::sendMessage. A message for an object that does not exist is
// dropped with an engine warning; one the object has no handler for warns "SendMessage ... has
// no receiver!".

#include <cstddef>

namespace engine {

struct HostMessage;

class HostMessages {
public:
    // Delivers one message now; false when no active object has that name.
    static bool deliver(const HostMessage& message);
    // Phase 1: hands the bridge's queued messages to deliver(); returns how many found an object.
    static std::size_t deliverPending();
};

}  // namespace engine
