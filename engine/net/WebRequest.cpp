/*
 * Holds one request's options and its outcome, shared between the caller and a back end's thread.
 * The first call of complete() or abort() to get the lock settles the result through
 * finishLocked(); later ones change nothing. Callbacks and the abort hook run after the mutex is
 * released, so they may call the getters, which take it again.
 */
#include "engine/net/WebRequest.h"

#include <strings.h>
#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

WebRequest::WebRequest(WebRequestOptions options) : m_options(std::move(options)) {}

float WebRequest::progress() const {
    std::lock_guard lock(m_mutex);
    return m_progress;
}

bool WebRequest::isDone() const {
    std::lock_guard lock(m_mutex);
    return m_done;
}

long WebRequest::statusCode() const {
    std::lock_guard lock(m_mutex);
    return m_result.status;
}

std::string WebRequest::text() const {
    std::lock_guard lock(m_mutex);
    return m_result.body;
}

std::vector<std::uint8_t> WebRequest::bytes() const {
    std::lock_guard lock(m_mutex);
    return {m_result.body.begin(), m_result.body.end()};
}

std::string WebRequest::responseHeader(std::string_view name) const {
    std::lock_guard lock(m_mutex);
    // "content-type" finds "Content-Type"; with repeated headers the first one wins. Sizes are
    // compared first so that a mere prefix does not match.
    for (const auto& [key, value] : m_result.headers)
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    return {};
}

std::string WebRequest::error() const {
    std::lock_guard lock(m_mutex);
    return m_result.error;
}

WebError WebRequest::errorKind() const {
    std::lock_guard lock(m_mutex);
    return m_result.kind;
}

bool WebRequest::isAborted() const {
    std::lock_guard lock(m_mutex);
    return m_aborted;
}

void WebRequest::abort() {
    std::function<void()> hook;
    std::vector<Completion> callbacks;
    {
        std::lock_guard lock(m_mutex);
        if (m_done) return;
        m_aborted = true;
        // Copied before finishLocked() clears m_abortHook.
        hook = m_abortHook;
        callbacks = finishLocked({0, {}, {}, WebError::Aborted, "aborted"});
    }
    runCallbacks(std::move(callbacks));
    if (hook) hook();
}

void WebRequest::onComplete(Completion callback) {
    if (!callback) return;
    {
        std::lock_guard lock(m_mutex);
        if (!m_done) {
            m_callbacks.push_back(std::move(callback));
            return;
        }
    }
    // Already done: the callback runs at once, on the calling thread.
    runCallbacks({std::move(callback)});
}

void WebRequest::reportProgress(float progress) {
    // NaN compares false everywhere and is dropped; progress never reaches 1 before the end.
    if (!(progress >= 0)) return;
    std::lock_guard lock(m_mutex);
    // Progress never goes back: 0.4 after 0.6 stays 0.6, and 1.0 is stored as 0.999.
    if (!m_done) m_progress = std::max(m_progress, std::min(progress, 0.999f));
}

bool WebRequest::complete(Result result) {
    std::vector<Completion> callbacks;
    {
        std::lock_guard lock(m_mutex);
        if (m_done) return false;
        callbacks = finishLocked(std::move(result));
    }
    runCallbacks(std::move(callbacks));
    return true;
}

// The caller must hold m_mutex and have checked m_done. Returns the callbacks for the caller to
// run once the lock is released.
std::vector<WebRequest::Completion> WebRequest::finishLocked(Result result) {
    // Keeps kind and text consistent: success has no error text, and a failure always has some.
    if (result.kind == WebError::None) result.error.clear();
    if (result.kind != WebError::None && result.error.empty()) result.error = "failed";
    // A response that arrived in full counts as fully downloaded, even a 404 page.
    if (result.status != 0) m_progress = 1;
    m_result = std::move(result);
    m_done = true;
    m_abortHook = nullptr;
    // Leaves m_callbacks empty, so each callback runs once.
    return std::exchange(m_callbacks, {});
}

void WebRequest::setAbortHook(std::function<void()> hook) {
    std::lock_guard lock(m_mutex);
    // A hook set after the end is dropped, so a back end must check isDone() after setting it.
    if (!m_done) m_abortHook = std::move(hook);
}

// Call without holding m_mutex. A callback that throws is logged and the remaining ones still run.
void WebRequest::runCallbacks(std::vector<Completion> callbacks) {
    for (auto& callback : callbacks) {
        // A failing callback must not take the back end's thread down with it.
        try {
            callback(*this);
        } catch (...) {
            Log::exception(std::current_exception());
        }
    }
}

}  // namespace engine
