#pragma once
// One protocol of a virtual server: answers a request packet locally.

#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "framework/console/Console.h"
#include "framework/server/PacketJson.h"
#include "framework/server/S2C.h"

namespace Zelkor {

class Protocol {
public:
    virtual ~Protocol() = default;
    // The response to the request's JSON; the base answers nothing.
    virtual std::shared_ptr<S2C> process(const std::string& packet) {
        (void)packet;
        return nullptr;
    }
    // A T read from the packet's JSON; null (logged) when the text is not a T.
    template <class T>
    std::shared_ptr<T> fromJson(const std::string& packet) {
        return readPacketJson<T>(packet);
    }
};

}  // namespace Zelkor
