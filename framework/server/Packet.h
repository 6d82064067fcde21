#pragma once
// A packet of the server protocol: its protocol number; request and response types derive from
// C2S and S2C and list their fields (base fields first) for JSON.

#include <cstdint>
#include <tuple>

#include "engine/json/JsonField.h"

namespace Zelkor {

struct Packet {
    int32_t pid = 0;  // the protocol number; 0 is invalid

    virtual ~Packet() = default;
    int32_t protocol() const { return pid; }
    void setProtocol(int32_t value) { pid = value; }

    static constexpr auto jsonFields() { return std::tuple{engine::jsonField("pid", &Packet::pid)}; }
};

}  // namespace Zelkor
