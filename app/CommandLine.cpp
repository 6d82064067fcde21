#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tidewake {

namespace {

bool parseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

bool parseInt(const std::string& text, int64_t& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

const char* CommandLine::usage() {
    return "usage: tidewake [options]\n"
           "Runs Tidewake headless over the registered build list.\n"
           "  --help               show this text\n"
           "  --frame-time <s>     seconds per frame (default 1/60)\n"
           "  --frames <n>         run n frames\n"
           "  --seconds <s>        run s seconds of frame time (default 10)\n"
           "  --data <folder>      folder of the persistent data\n"
           "  --resources <folder> folder of the resources (default: Resources next to the program)\n"
           "  --accept             accept the agreement panel of the front scene\n";
}

std::optional<AppOptions> CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--accept") {
            options.accept = true;
            continue;
        }
        if (arg != "--frame-time" && arg != "--frames" && arg != "--seconds" && arg != "--data" &&
            arg != "--resources") {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (arg == "--frame-time") {
            double s = 0.0;
            // A value too small for a float would round to a frame time of 0.
            if (!parseDouble(value, s) || s <= 0.0 || s > 10.0 || !(static_cast<float>(s) > 0.0f)) {
                error = "--frame-time must be a number of seconds in (0, 10]: " + value;
                return std::nullopt;
            }
            options.frameTime = static_cast<float>(s);
        } else if (arg == "--frames") {
            int64_t n = 0;
            if (!parseInt(value, n) || n < 0) {
                error = "--frames must be a whole number of 0 or more: " + value;
                return std::nullopt;
            }
            options.frames = n;
        } else if (arg == "--seconds") {
            double s = 0.0;
            if (!parseDouble(value, s) || s < 0.0) {
                error = "--seconds must be a number of 0 or more: " + value;
                return std::nullopt;
            }
            options.seconds = s;
        } else if (arg == "--data") {
            options.dataFolder = value;
        } else {
            options.resourcesFolder = value;
        }
    }
    if (options.frames && options.seconds) {
        error = "give either --frames or --seconds, not both";
        return std::nullopt;
    }
    return options;
}

}  // namespace tidewake
