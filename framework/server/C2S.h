#pragma once
// A request packet. A request type adds its fields (jsonFields() declared before toJson()) and
// overrides toJson() with `return engine::toJson(*this);` so the server sends all of them.

#include <string>

#include "engine/json/Json.h"
#include "framework/server/Packet.h"

namespace Zelkor {

struct C2S : public Packet {
    // The packet's compact JSON, its fields by name.
    virtual std::string toJson() const { return engine::toJson(*this); }
};

}  // namespace Zelkor
