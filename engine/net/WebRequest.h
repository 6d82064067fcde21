#pragma once
// One web request (GET or POST) shared between the caller and the back end that carries it out.
// The back end runs it on its own thread; every accessor is safe from any thread. Results are
// final once isDone() is true.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using WebHeader = std::pair<std::string, std::string>;
using WebHeaders = std::vector<WebHeader>;

// Why a request failed; None once a response below 400 arrived.
enum class WebError {
    None,
    Offline,         // the offline client: no network at all
    Timeout,         // the time-out passed before the response was complete
    Aborted,         // abort() or the client shut down
    Http,            // a response arrived with status 400 or above
    Transport,       // connection, name lookup, certificate or protocol failure
    InvalidRequest,  // the request itself was malformed (bad header, empty URL)
};

// What to send. Header names and values must not hold CR or LF.
struct WebRequestOptions {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::string body;           // sent for POST
    WebHeaders headers;         // in order, e.g. {"Content-Type", "application/json"}
    double timeoutSeconds = 0;  // whole request; 0 or less means none. Usually a few seconds
};

class WebRequest {
public:
    using Completion = std::function<void(WebRequest&)>;

    // The final outcome a back end hands to complete().
    struct Result {
        long status = 0;  // HTTP status, 0 when no response arrived
        std::string body;
        WebHeaders headers;
        WebError kind = WebError::None;
        std::string error;  // empty exactly when kind is None
    };

    explicit WebRequest(WebRequestOptions options);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // What was asked; never changes.
    const WebRequestOptions& options() const { return m_options; }
    const std::string& url() const { return m_options.url; }
    const std::string& method() const { return m_options.method; }

    // Download progress 0..1; 1 once a response has arrived completely.
    float progress() const;
    // True once the request has ended, whatever the outcome.
    bool isDone() const;
    // HTTP status of the response, 0 when none arrived (yet).
    long statusCode() const;
    // The response body as text (UTF-8 as sent) and as bytes.
    std::string text() const;
    std::vector<std::uint8_t> bytes() const;
    // A response header by name, compared without case; empty when absent.
    std::string responseHeader(std::string_view name) const;
    // Error text, empty on success ("offline", "timed out", "aborted", "404 Not Found", ...).
    std::string error() const;
    WebError errorKind() const;
    bool timedOut() const { return errorKind() == WebError::Timeout; }

    // Ends the request at once with "aborted" (a no-op once done); the back end drops the transfer.
    void abort();
    // True once abort() was called before the request ended.
    bool isAborted() const;

    // Adds a callback run once when the request ends: on the back end's completion thread, on the
    // thread that aborted, or at once on this thread when the request has already ended.
    void onComplete(Completion callback);

    // --- for back ends ---
    // Reports download progress below 1 (clamped).
    void reportProgress(float progress);
    // Ends the request with this result and runs the callbacks; false when it had already ended.
    bool complete(Result result);
    // A hook abort() calls so the back end notices at once (e.g. wakes its worker).
    void setAbortHook(std::function<void()> hook);

private:
    // Records the outcome and hands back the callbacks to run; the caller holds m_mutex.
    std::vector<Completion> finishLocked(Result result);
    void runCallbacks(std::vector<Completion> callbacks);

    const WebRequestOptions m_options;
    mutable std::mutex m_mutex;
    float m_progress = 0;
    bool m_done = false;
    bool m_aborted = false;
    Result m_result;
    std::vector<Completion> m_callbacks;
    std::function<void()> m_abortHook;
};

}  // namespace engine
