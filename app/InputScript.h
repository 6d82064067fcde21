#pragma once
// Scripted input for replays: one event a line, "<frame> tap <x> <y>", "<frame> down <x> <y>",
// "<frame> up <x> <y>" (screen points) or "<frame> back"; '#' starts a comment. An event is asked
// of the input before its frame runs (frames count from 0 at the run's start).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ScriptedInput.h"
#include "engine/core/math/Vector2.h"

namespace tidewake {

class InputScript {
public:
    enum class Kind { Tap, Down, Up, Back };
    struct Event {
        int64_t frame = 0;
        Kind kind = Kind::Tap;
        engine::Vector2 position;
    };

    // Reads a script text; on a bad line returns nothing and sets error ("line N: ...").
    static std::optional<InputScript> parse(const std::string& text, std::string& error);
    // Reads a script file; nothing (error set) when it cannot be read or parsed.
    static std::optional<InputScript> load(const std::string& path, std::string& error);

    // Asks the input for every event of this frame, in file order.
    void apply(int64_t frame, engine::ScriptedInput& input);
    const std::vector<Event>& events() const { return m_events; }

private:
    std::vector<Event> m_events;  // in frame order (stable)
    size_t m_next = 0;
};

}  // namespace tidewake
