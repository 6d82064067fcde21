#pragma once
// The tidewake command line: options of the headless player.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"

namespace tidewake {

struct AppOptions {
    bool help = false;
    bool accept = false;             // tap the agreement panel's accept button
    bool autoplay = true;            // the autoplay plays (off: the game alone, for scripted input)
    bool fresh = false;              // start from an empty store
    bool quiet = false;              // print the summary only
    bool verbose = false;            // print every engine and game trace as well
    uint32_t seed = 1;               // seed of the random sources
    float frameTime = 1.0f / 60.0f;  // seconds per frame
    std::optional<int64_t> frames;   // run this many frames, or
    std::optional<double> seconds;   // this many seconds of frame time (default 600)
    std::optional<engine::DateTime> startTime;  // the simulated wall clock's start; none: see SimulatedClock
    std::string dataFolder;          // persistent data (preferences); empty: the default
    std::string resourcesFolder;     // resources; empty: "Resources" next to the executable
    std::string statsFile;           // the summary as JSON; empty: none
    std::string inputFile;           // scripted input (taps and holds by frame); empty: none
};

class CommandLine {
public:
    // Parses the arguments after the program name; on failure returns nothing and sets error.
    static std::optional<AppOptions> parse(const std::vector<std::string>& args, std::string& error);
    // An ISO 8601 local date and time ("2026-05-01T08:30:00", a trailing "Z" allowed); nullopt
    // when it is not one.
    static std::optional<engine::DateTime> parseIsoTime(const std::string& text);
    // The ISO 8601 text of a time, to the second ("2026-05-01T08:30:00").
    static std::string isoText(engine::DateTime time);
    // The default data folder: $XDG_DATA_HOME/tidewake, else ~/.local/share/tidewake.
    static std::string defaultDataFolder();
    // The --help text.
    static const char* usage();
};

}  // namespace tidewake
