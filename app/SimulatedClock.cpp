#include "app/SimulatedClock.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/FileReplace.h"
#include "engine/text/TimeSpan.h"
#include "engine/text/WallClock.h"

namespace tidewake {

namespace {

// The system's UTC time to the second; the epoch's ticks are those of 1970-01-01.
engine::DateTime systemUtcNow() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const engine::DateTime epoch = *engine::DateTime::tryCreate(1970, 1, 1);
    return epoch.addTicks(static_cast<int64_t>(seconds) * engine::TimeSpan::TicksPerSecond);
}

}  // namespace

SimulatedClock::SimulatedClock(engine::DateTime start, float frameTime) : m_start(start), m_frameTime(frameTime) {
    engine::WallClock::setFixed(start);
    engine::WallClock::setUtcOffset(engine::TimeSpan(0));
}

std::optional<engine::DateTime> SimulatedClock::savedStop(const std::filesystem::path& dataFolder) {
    std::ifstream in(dataFolder / kFileName);
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    return CommandLine::parseIsoTime(line);
}

engine::DateTime SimulatedClock::defaultStart(const std::filesystem::path& dataFolder, bool newGame) {
    if (newGame) return *CommandLine::parseIsoTime(kDefaultStart);
    const engine::DateTime now = systemUtcNow();
    const std::optional<engine::DateTime> stop = savedStop(dataFolder);
    return stop && *stop > now ? *stop : now;
}

void SimulatedClock::setFrames(int64_t frames) {
    m_frames = frames;
    engine::WallClock::setFixed(now());
}

engine::DateTime SimulatedClock::now() const {
    // From the frame count, not summed steps, so the clock never drifts by rounding.
    const double ticks = std::round(static_cast<double>(m_frames) * m_frameTime * engine::TimeSpan::TicksPerSecond);
    const int64_t room = engine::DateTime::MaxTicks - m_start.ticks();
    return m_start.addTicks(ticks >= static_cast<double>(room) ? room : static_cast<int64_t>(ticks));
}

bool SimulatedClock::save(const std::filesystem::path& dataFolder) const {
    // Rounded up to the second, so a resumed clock never lies before this run's end; a part
    // under a millisecond is the float frame time's error, not time played.
    const engine::DateTime t = now();
    const int64_t part = t.ticks() % engine::TimeSpan::TicksPerSecond;
    const bool whole = part < engine::TimeSpan::TicksPerMillisecond;
    const engine::DateTime stop = whole ? t : t.addTicks(engine::TimeSpan::TicksPerSecond - part);
    return replaceFileWhole(dataFolder / kFileName, CommandLine::isoText(stop) + '\n');
}

}  // namespace tidewake
