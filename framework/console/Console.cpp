/*
 * Builds each message as time stamp, prefix and text, then routes it to the engine log for its
 * level. A message passes only while active is set and its level number does not exceed the
 * threshold: at level 300, Error (200) is written and Info (400) is not. Asserts and exceptions
 * send their text through error, so the same gate applies to it.
 */
#include "framework/console/Console.h"

#include "engine/core/Log.h"
#include "engine/text/WallClock.h"
#include "engine/text/Formatter.h"
#include "engine/core/StateRegistry.h"

namespace Zelkor {

std::string Console::curTime() {
    if (!showTime) return {};
    return engine::WallClock::now().toString("[HH:mm:ss] ", engine::Culture::invariant());
}

void Console::toEngine(eLevel messageLevel, const std::string& line) {
    switch (messageLevel) {
        case eLevel::Warn:
            engine::Log::warning(line);
            break;
        case eLevel::Error:
        case eLevel::Fatal:
            engine::Log::error(line);
            break;
        default:
            engine::Log::normal(line);
            break;
    }
}

void Console::write(eLevel messageLevel, const engine::FormatArg& message) {
    if (!isActive(messageLevel)) return;
    toEngine(messageLevel, curTime() + prefix + engine::toText(message));
}

void Console::writeFormat(eLevel messageLevel, std::string_view format, const Args& args) {
    // Checked first, so a silenced message costs no clock read, argument conversion or formatting.
    if (!isActive(messageLevel)) return;
    // The head becomes part of the format string, as the engine's formatted log does.
    std::string full = curTime() + prefix;
    full.append(format);
    engine::FormatArgs converted;
    converted.reserve(args.size());
    for (const auto& a : args) converted.push_back(engine::fromAny(a));
    toEngine(messageLevel, engine::format(full, converted));
}

void Console::assert_(bool condition) {
    if (!active || condition) return;
    error(std::string_view("Assertion failed:"), Args{});
}

void Console::assert_(bool condition, std::string_view format, const Args& args) {
    if (!active || condition) return;
    std::string full = "Assertion failed: ";
    full.append(format);
    error(std::string_view(full), args);
}

void Console::exception(const std::exception& e) {
    if (!active) return;
    // The exception's text goes in as an argument, not as the format, so braces inside it are not
    // taken for placeholders.
    error(std::string_view("exception: {0}"), Args{std::string(e.what())});
    engine::Log::exception(e);
}

void Console::exception(std::exception_ptr e) {
    if (!active) return;
    std::string text = "unknown exception";
    try {
        // An exception_ptr gives access to its exception only by rethrowing. A null pointer must
        // not be rethrown; it keeps the default text, as does a thrown value not derived from
        // std::exception.
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        text = ex.what();
    } catch (...) {
    }
    error(std::string_view("exception: {0}"), Args{text});
    engine::Log::exception(e);
}

void Console::resetSettings() {
    active = true;
    level = static_cast<int32_t>(eLevel::Max);
    prefix.clear();
    showTime = true;
}

namespace {
const engine::StateReset kConsoleReset{engine::ResetOrder::kAboveSettings, "Console", &Console::resetSettings};
}  // namespace

}  // namespace Zelkor
