/*
 * Funnels every line through write, which passes it to the installed handler or, without one,
 * prints it to stderr. One mutex covers both the handler slot and the printing, so threads can log
 * while another swaps the handler.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
// The log may be written from worker threads (web client, message producers).
std::mutex& logMutex() {
    // Built on first use, so logging works even during static initialization.
    static std::mutex m;
    return m;
}
Log::Handler& handlerSlot() {
    static Log::Handler h;
    return h;
}
}  // namespace

const char* Log::typeName(LogType type) {
    switch (type) {
        case LogType::Normal: return "log";
        case LogType::Warning: return "warning";
        case LogType::Error: return "error";
        case LogType::Exception: return "exception";
    }
    return "log";
}

void Log::write(LogType type, std::string_view message) {
    Handler handler;
    {
        // Only the copy is made under the lock: a handler that logs or calls setHandler would
        // otherwise deadlock. A handler just replaced may thus still receive a line.
        std::lock_guard lock(logMutex());
        handler = handlerSlot();
    }
    if (handler) {
        handler(type, std::string(message));
        return;
    }
    std::lock_guard lock(logMutex());
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "[%s] %.*s\n", typeName(type), static_cast<int>(message.size()), message.data());
}

void Log::normal(std::string_view message) { write(LogType::Normal, message); }
void Log::warning(std::string_view message) { write(LogType::Warning, message); }
void Log::error(std::string_view message) { write(LogType::Error, message); }

void Log::exception(const std::exception& e) { write(LogType::Exception, e.what()); }

void Log::exception(std::exception_ptr e) {
    if (!e) {
        write(LogType::Exception, "unknown exception");
        return;
    }
    try {
        // Rethrowing is how the stored exception's type, and so its what(), is reached.
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        write(LogType::Exception, ex.what());
    } catch (...) {
        write(LogType::Exception, "unknown exception");
    }
}

Log::Handler Log::setHandler(Handler handler) {
    std::lock_guard lock(logMutex());
    Handler previous = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return previous;
}

}  // namespace engine
