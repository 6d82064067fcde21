/*
 * Answers requests from responses set up beforehand, without a network. start() records the
 * request, picks a response by URL and either completes the request on the spot or parks the pair
 * until releaseHeld(). One mutex guards the canned responses, the recordings and the held list;
 * requests are completed after it is released, so callbacks can call back in.
 */
#include "engine/net/FakeWebBackend.h"

#include "engine/net/HttpStatus.h"

namespace engine {

FakeWebBackend::Response FakeWebBackend::ok(std::string body) {
    Response response;
    response.body = std::move(body);
    return response;
}

FakeWebBackend::Response FakeWebBackend::failure(WebError kind, std::string error) {
    Response response;
    response.status = 0;
    response.kind = kind;
    response.error = std::move(error);
    return response;
}

void FakeWebBackend::queue(const std::string& url, Response response) {
    std::lock_guard lock(m_mutex);
    m_queued[url].push_back(std::move(response));
}

void FakeWebBackend::always(const std::string& url, Response response) {
    std::lock_guard lock(m_mutex);
    m_always[url] = std::move(response);
}

void FakeWebBackend::setFallback(Response response) {
    std::lock_guard lock(m_mutex);
    m_fallback = std::move(response);
    m_hasFallback = true;
}

// The caller must hold m_mutex. Order of choice: the URL's queue, its standing response, the
// fallback, then a transport failure. With one queued 500 and a standing 200, the first request
// gets 500 and later ones 200.
FakeWebBackend::Response FakeWebBackend::responseFor(const std::string& url) {
    if (auto it = m_queued.find(url); it != m_queued.end() && !it->second.empty()) {
        Response response = std::move(it->second.front());
        it->second.pop_front();
        return response;
    }
    if (auto it = m_always.find(url); it != m_always.end()) return it->second;
    if (m_hasFallback) return m_fallback;
    return failure(WebError::Transport, "no canned response for " + url);
}

// A canned status of 503 with no kind or error becomes WebError::Http with "503 Service
// Unavailable"; an error text already set is kept.
WebRequest::Result FakeWebBackend::toResult(const Response& response) {
    WebRequest::Result result{response.status, response.body, response.headers, response.kind,
                              response.error};
    // Mirror the real client: a status of 400 or more is an error with the status line as text.
    if (result.kind == WebError::None && result.status >= 400) result.kind = WebError::Http;
    if (result.kind == WebError::Http && result.error.empty())
        result.error = std::to_string(result.status) + " " + HttpStatus::reasonPhrase(result.status);
    return result;
}

void FakeWebBackend::start(const WebRequestPtr& request) {
    if (!request) return;
    Response response;
    {
        std::lock_guard lock(m_mutex);
        const auto& o = request->options();
        // Recorded before the response is chosen, so held and failing requests are listed too.
        m_requests.push_back({o.method, o.url, o.body, o.headers, o.timeoutSeconds});
        response = responseFor(o.url);
        if (response.hold) {
            m_held.emplace_back(request, std::move(response));
            return;
        }
    }
    // Completed outside the lock: a callback may start the next request.
    request->complete(toResult(response));
}

std::vector<FakeWebBackend::Recorded> FakeWebBackend::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::size_t FakeWebBackend::heldCount() const {
    std::lock_guard lock(m_mutex);
    std::size_t count = 0;
    // Aborted requests stay in m_held until it is released or cleared, so they are filtered out
    // here.
    for (const auto& held : m_held)
        if (!held.first->isDone()) ++count;
    return count;
}

std::size_t FakeWebBackend::releaseHeld() {
    std::vector<std::pair<WebRequestPtr, Response>> held;
    {
        std::lock_guard lock(m_mutex);
        // Emptied before completing, so a request that a callback starts and that is held waits
        // for the next release.
        held.swap(m_held);
    }
    std::size_t completed = 0;
    // complete() returns false for a request that was aborted while held, which keeps it out of
    // the count.
    for (auto& [request, response] : held)
        if (request->complete(toResult(response))) ++completed;
    return completed;
}

void FakeWebBackend::clear() {
    std::lock_guard lock(m_mutex);
    m_queued.clear();
    m_always.clear();
    // Clearing the flag is enough: m_fallback keeps its old value but is not consulted until
    // setFallback() runs again.
    m_hasFallback = false;
    m_requests.clear();
    m_held.clear();
}

}  // namespace engine
