/*
 * Turns the program's arguments into an AppOptions, or into a single error message when an
 * argument or a combination cannot be used. Parsing is one pass from left to right: flags are set
 * on sight, an option with a value takes the next argument, and conflicts between options are
 * checked once the pass is over. The helpers convert times between ISO text and the engine's
 * DateTime and pick a data folder. No state is kept between calls apart from the help text, which
 * is built once.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/SimulatedClock.h"
#include "engine/device/Application.h"

namespace tidewake {

namespace {

// The whole text must be a number: strtod stops at the first character it cannot use, so "10s"
// leaves end short of the text's end and fails.
bool parseDouble(const std::string& text, double& out) {
    // Without this an empty text would pass as 0, since strtod converts nothing and end then
    // equals the text's end.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // isfinite refuses "inf", "nan" and values such as 1e999 that overflow to infinity.
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// from_chars skips no blanks and takes no plus sign, so " 5" and "+5" fail, as does a number
// outside int64_t.
bool parseInt(const std::string& text, int64_t& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Names are compared whole, so "--frames=5" is not found here and parse reports it as unknown. A
// name added to this list also needs its own branch in parse, or its value lands in the resources
// folder.
bool isValueOption(const std::string& arg) {
    static const char* const names[] = {"--frame-time", "--frames", "--seconds", "--data",  "--resources",
                                        "--seed",       "--stats",  "--input",   "--start-time"};
    for (const char* name : names)
        if (arg == name) return true;
    return false;
}

}  // namespace

const char* CommandLine::usage() {
    // Static, so the returned pointer stays valid after the call. The clock's own constant is
    // joined in, which keeps the help in step with it.
    static const std::string text = std::string("usage: tidewake [options]\n"
           "Plays Tidewake headless from the front scene; the autoplay plays as a person would.\n"
           "  --help               show this text\n"
           "  --seed <n>           seed of the random sources (default 1)\n"
           "  --seconds <s>        run s simulated seconds (default 600)\n"
           "  --frames <n>         run n frames instead\n"
           "  --frame-time <s>     seconds per frame (default 1/60)\n"
           "  --start-time <iso>   the simulated clock's start, e.g. 2026-05-01T08:00:00. Without it a\n"
           "                       new game (--fresh or an empty data folder) starts at\n"
           "                       ") + SimulatedClock::kDefaultStart + ", and a saved game goes on from the later of\n"
           "                       the system's clock now and where the last run's clock stopped\n"
           "  --data <folder>      folder of the saved game (default: $XDG_DATA_HOME/tidewake)\n"
           "  --fresh              start from an empty store\n"
           "  --quiet              print the summary only (and the engine's warnings and errors)\n"
           "  --verbose            print every engine and game trace, and the controls tapped\n"
           "  --stats <file>       write the summary as JSON (checked before the run starts)\n"
           "  --no-autoplay        run the game alone (for scripted input)\n"
           "  --input <file>       scripted input for replays: lines \"<frame> tap|down|up <x> <y>\",\n"
           "                       \"<frame> back\"\n"
           "  --accept             accept the agreement panel (the autoplay does so by itself)\n"
           "  --resources <folder> folder of the resources (default: Resources next to the program)\n"
           "The summary names the seed and the clock's start: the same options with that --start-time\n"
           "on the same saved game play the same game again.\n";
    return text.c_str();
}

std::optional<engine::DateTime> CommandLine::parseIsoTime(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char sep = 0;
    int used = 0;
    // %n stores how many characters were read but does not count in n, so a full date and time
    // gives 7. "2026-05-01" gives 3, since the input ends before %c.
    const int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &year, &month, &day, &sep, &hour, &minute,
                              &second, &used);
    if (n == 3 && text.size() == 10) return engine::DateTime::tryCreate(year, month, day);
    if (n < 7 || (sep != 'T' && sep != ' ')) return std::nullopt;
    // used is set only after all seven values are read, which the check above has made sure of.
    // After the seconds may come nothing or one "Z"; a fraction or an offset such as "+02:00" is
    // refused.
    const std::string rest = text.substr(static_cast<size_t>(used));
    if (!rest.empty() && rest != "Z") return std::nullopt;
    return engine::DateTime::tryCreate(year, month, day, hour, minute, second);
}

std::string CommandLine::isoText(engine::DateTime time) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", time.year(), time.month(), time.day(),
                  time.hour(), time.minute(), time.second());
    return buffer;
}

std::string CommandLine::defaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, as the XDG rules ask. HOME gets the same test, and with
    // neither usable the engine's own folder is taken.
    if (xdg && xdg[0] == '/') return (std::filesystem::path(xdg) / "tidewake").string();
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return (std::filesystem::path(home) / ".local" / "share" / "tidewake").string();
    return engine::Application::persistentDataPath();
}

std::optional<AppOptions> CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Help does not end the pass: a bad argument after it is still an error.
            options.help = true;
            continue;
        }
        if (arg == "--accept") {
            options.accept = true;
            continue;
        }
        if (arg == "--fresh") {
            options.fresh = true;
            continue;
        }
        if (arg == "--quiet") {
            options.quiet = true;
            continue;
        }
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (arg == "--no-autoplay") {
            options.autoplay = false;
            continue;
        }
        if (!isValueOption(arg)) {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
        // An option in the value's place means the value was left out.
        if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // Takes the value and steps over it, so the loop does not read it as an option. An option
        // given twice keeps the last value.
        const std::string& value = args[++i];
        if (arg == "--frame-time") {
            double s = 0.0;
            // A value too small for a float would round to a frame time of 0.
            if (!parseDouble(value, s) || s <= 0.0 || s > 10.0 || !(static_cast<float>(s) > 0.0f)) {
                error = "--frame-time must be a number of seconds in (0, 10]: " + value;
                return std::nullopt;
            }
            // frameCount divides by this, so it must be above 0.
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
            if (!parseDouble(value, s) || s < 0.0 || s > 1e9) {
                error = "--seconds must be a number from 0 to 1e9: " + value;
                return std::nullopt;
            }
            options.seconds = s;
        } else if (arg == "--seed") {
            int64_t n = 0;
            // Read as 64 bits first, so that 4294967296 is refused here and does not wrap to 0 in
            // the cast.
            if (!parseInt(value, n) || n < 0 || n > int64_t{0xFFFFFFFF}) {
                error = "--seed must be a whole number from 0 to 4294967295: " + value;
                return std::nullopt;
            }
            options.seed = static_cast<uint32_t>(n);
        } else if (arg == "--start-time") {
            options.startTime = parseIsoTime(value);
            if (!options.startTime) {
                error = "--start-time must be an ISO 8601 date and time like 2026-05-01T08:00:00: " + value;
                return std::nullopt;
            }
        } else if (arg == "--data") {
            options.dataFolder = value;
        } else if (arg == "--stats") {
            options.statsFile = value;
        } else if (arg == "--input") {
            options.inputFile = value;
        } else {
            options.resourcesFolder = value;
        }
    }
    // Both are optionals, so this asks whether they were given, not whether they are zero:
    // "--frames 0 --seconds 5" is refused too.
    if (options.frames && options.seconds) {
        error = "give either --frames or --seconds, not both";
        return std::nullopt;
    }
    if (options.quiet && options.verbose) {
        error = "give either --quiet or --verbose, not both";
        return std::nullopt;
    }
    return options;
}

}  // namespace tidewake
