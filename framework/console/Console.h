#pragma once
// The one logging facade: six levels, two asserts that only log, and an exception logger.
// Lines end in the engine's normal, warning and error logs.

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/text/FormatArg.h"
#include "framework/core/Args.h"

namespace Zelkor {

namespace detail {
// Keeps the variadic forms from capturing a call that already passes an argument array.
template <class... A>
concept ListedArgs = !(sizeof...(A) == 1 && (std::same_as<std::remove_cvref_t<A>, Args> && ...));
}  // namespace detail

class Console {
public:
    enum class eLevel : int32_t {
        Off = 0,
        Fatal = 100,
        Error = 200,
        Warn = 300,
        Info = 400,
        Debug = 500,
        Trace = 600,
        Max = 2147483647,
    };

    // Master switch: false silences everything, exception included.
    static inline bool active = true;
    // A message is written when level >= the message's level.
    static inline int32_t level = static_cast<int32_t>(eLevel::Max);
    // Text put between the time stamp and the message.
    static inline std::string prefix;
    // Puts the local time "[HH:mm:ss] " in front of every line.
    static inline bool showTime = true;

    // Message form: the text form of any value, written as it stands (a null value writes the head alone).
    static void trace(const engine::FormatArg& message) { write(eLevel::Trace, message); }
    static void debug(const engine::FormatArg& message) { write(eLevel::Debug, message); }
    static void info(const engine::FormatArg& message) { write(eLevel::Info, message); }
    static void warning(const engine::FormatArg& message) { write(eLevel::Warn, message); }
    static void error(const engine::FormatArg& message) { write(eLevel::Error, message); }
    static void fatal(const engine::FormatArg& message) { write(eLevel::Fatal, message); }

    // Format form: a composite format with an argument array.
    static void trace(std::string_view format, const Args& args) { writeFormat(eLevel::Trace, format, args); }
    static void debug(std::string_view format, const Args& args) { writeFormat(eLevel::Debug, format, args); }
    static void info(std::string_view format, const Args& args) { writeFormat(eLevel::Info, format, args); }
    static void warning(std::string_view format, const Args& args) {
        writeFormat(eLevel::Warn, format, args);
    }
    static void error(std::string_view format, const Args& args) { writeFormat(eLevel::Error, format, args); }
    static void fatal(std::string_view format, const Args& args) { writeFormat(eLevel::Fatal, format, args); }

    // Format form with the arguments listed directly: Console::error("Failed {0}", id).
    template <class A, class... R>
    requires detail::ListedArgs<A, R...>
    static void trace(std::string_view format, A&& a, R&&... rest) {
        writeFormat(eLevel::Trace, format, Args{std::forward<A>(a), std::forward<R>(rest)...});
    }
    template <class A, class... R>
    requires detail::ListedArgs<A, R...>
    static void debug(std::string_view format, A&& a, R&&... rest) {
        writeFormat(eLevel::Debug, format, Args{std::forward<A>(a), std::forward<R>(rest)...});
    }
    template <class A, class... R>
    requires detail::ListedArgs<A, R...>
    static void info(std::string_view format, A&& a, R&&... rest) {
        writeFormat(eLevel::Info, format, Args{std::forward<A>(a), std::forward<R>(rest)...});
    }
    template <class A, class... R>
    requires detail::ListedArgs<A, R...>
    static void warning(std::string_view format, A&& a, R&&... rest) {
        writeFormat(eLevel::Warn, format, Args{std::forward<A>(a), std::forward<R>(rest)...});
    }
    template <class A, class... R>
    requires detail::ListedArgs<A, R...>
    static void error(std::string_view format, A&& a, R&&... rest) {
        writeFormat(eLevel::Error, format, Args{std::forward<A>(a), std::forward<R>(rest)...});
    }
    template <class A, class... R>
    requires detail::ListedArgs<A, R...>
    static void fatal(std::string_view format, A&& a, R&&... rest) {
        writeFormat(eLevel::Fatal, format, Args{std::forward<A>(a), std::forward<R>(rest)...});
    }

    // Logs "Assertion failed:" at error level when condition is false; always returns.
    static void assert_(bool condition);
    // Logs "Assertion failed: " + format with its arguments when condition is false; always returns.
    static void assert_(bool condition, std::string_view format, const Args& args);
    template <class... R>
    requires detail::ListedArgs<R...>
    static void assert_(bool condition, std::string_view format, R&&... args) {
        if (!condition) assert_(condition, format, Args{std::forward<R>(args)...});
    }

    // Writes "exception: {0}" at error level and hands e to the engine's exception log; the
    // second step depends only on active.
    static void exception(const std::exception& e);
    static void exception(std::exception_ptr e);

    // Restores the defaults (the test harness uses it between tests).
    static void resetSettings();

private:
    static bool isActive(eLevel checkLevel) { return active && level >= static_cast<int32_t>(checkLevel); }
    static std::string curTime();
    static void write(eLevel messageLevel, const engine::FormatArg& message);
    static void writeFormat(eLevel messageLevel, std::string_view format, const Args& args);
    static void toEngine(eLevel messageLevel, const std::string& line);
};

}  // namespace Zelkor
