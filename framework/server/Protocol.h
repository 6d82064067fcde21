#pragma once
// One protocol of a virtual server: answers a request packet locally.

#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "framework/console/Console.h"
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
        auto value = std::make_shared<T>();
        engine::JsonReadResult result = engine::fromJson(packet, *value);
        if (!result.ok()) {
            Console::error("Failed fromJson(), {0}", result.isNull() ? std::string("null") : result.error);
            return nullptr;
        }
        return value;
    }
};

}  // namespace Zelkor
