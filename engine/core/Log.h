#pragma once
// The engine's log: four sinks (normal, warning, error, exception). Lines go to stderr by
// default; a test or the player can install a handler to capture them instead.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Normal, Warning, Error, Exception };

class Log {
public:
    using Handler = std::function<void(LogType, const std::string&)>;

    // Writes a line to the normal log.
    static void normal(std::string_view message);
    // Writes a line to the warning log.
    static void warning(std::string_view message);
    // Writes a line to the error log.
    static void error(std::string_view message);
    // Writes an exception to the exception log (its what() text, or a generic text).
    static void exception(const std::exception& e);
    static void exception(std::exception_ptr e);

    // Installs a handler that receives every line instead of stderr; empty restores stderr.
    // Returns the previous handler so callers can nest captures.
    static Handler setHandler(Handler handler);

    static const char* typeName(LogType type);

private:
    static void write(LogType type, std::string_view message);
};

}  // namespace engine
