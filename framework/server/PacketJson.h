#pragma once
// Reads a packet or record of type T from its JSON text, for the servers and their protocols.

#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "framework/console/Console.h"

namespace Zelkor {

// A T read from the JSON text; null (logged) when the text is not a T.
template <class T>
std::shared_ptr<T> readPacketJson(const std::string& text) {
    auto value = std::make_shared<T>();
    engine::JsonReadResult result = engine::fromJson(text, *value);
    if (!result.ok()) {
        Console::error("Failed fromJson(), {0}", result.isNull() ? std::string("null") : result.error);
        return nullptr;
    }
    return value;
}

}  // namespace Zelkor
