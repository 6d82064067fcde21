#pragma once
// Base of every message posted to a bus: the bus runs action() later, at once or after delay
// seconds of scaled time.

#include <cstdint>
#include <memory>

namespace Zelkor {

class Msg {
public:
    // priority is carried and never used for ordering; delay in seconds (> 0: run later).
    explicit Msg(int32_t _priority = 0, float _delay = 0.0f) : priority(_priority), delay(_delay) {}
    virtual ~Msg() = default;

    // The message's work; empty in the base.
    virtual void action() {}

    int32_t priority;
    float delay;
};

using MsgPtr = std::shared_ptr<Msg>;

}  // namespace Zelkor
