#pragma once
// The tidewake command line: options of the headless player.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tidewake {

struct AppOptions {
    bool help = false;
    bool accept = false;             // tap the agreement panel's accept button
    float frameTime = 1.0f / 60.0f;  // seconds per frame
    std::optional<int64_t> frames;   // run this many frames, or
    std::optional<double> seconds;   // this many seconds of frame time (default 10)
    std::string dataFolder;          // persistent data (preferences); empty: the default
    std::string resourcesFolder;     // resources; empty: "Resources" next to the executable
};

class CommandLine {
public:
    // Parses the arguments after the program name; on failure returns nothing and sets error.
    static std::optional<AppOptions> parse(const std::vector<std::string>& args, std::string& error);
    // The --help text.
    static const char* usage();
};

}  // namespace tidewake
