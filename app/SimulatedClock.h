#pragma once
// The run's wall clock: simulated from a start time and advanced with the frames' time, so a
// seed and a start time give one game. Where the clock stopped is kept in the data folder, so
// the next run's default start never lies before it. A new game starts at one fixed time, so a
// seed alone replays it.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/text/DateTime.h"

namespace tidewake {

class SimulatedClock {
public:
    // File in the data folder holding where the last run's clock stopped (ISO 8601 text).
    static constexpr const char* kFileName = "clock.txt";

    // Fixes the engine's wall clock at the start (local time, UTC offset zero).
    SimulatedClock(engine::DateTime start, float frameTime);

    // The start of a new game when none is given.
    static constexpr const char* kDefaultStart = "2026-05-01T08:00:00";

    // The start when none is given: kDefaultStart for a new game, else the later of the system's
    // UTC now and the saved stop.
    static engine::DateTime defaultStart(const std::filesystem::path& dataFolder, bool newGame = false);
    // The saved stop of the data folder, or none.
    static std::optional<engine::DateTime> savedStop(const std::filesystem::path& dataFolder);

    // Sets the wall clock to the start plus the time of this many frames.
    void setFrames(int64_t frames);
    // The clock now.
    engine::DateTime now() const;
    engine::DateTime start() const { return m_start; }
    // Writes the clock's time into the data folder (written whole, then renamed over the old).
    bool save(const std::filesystem::path& dataFolder) const;

private:
    engine::DateTime m_start;
    double m_frameTime;
    int64_t m_frames = 0;
};

}  // namespace tidewake
