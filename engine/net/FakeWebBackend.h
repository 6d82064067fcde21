#pragma once
// A scriptable web back end for tests: canned responses by URL, every request recorded.
// Requests complete at once on the calling thread unless their response is held; held ones
// complete when releaseHeld() is called (or when aborted).

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/WebBackend.h"

namespace engine {

class FakeWebBackend : public WebBackend {
public:
    struct Response {
        long status = 200;
        std::string body;
        WebHeaders headers;
        WebError kind = WebError::None;  // e.g. Timeout or Transport to script a failure
        std::string error;               // text for a failure; "404 Not Found" style is filled in for Http
        bool hold = false;               // stay pending until releaseHeld()
    };

    // A copy of what a caller sent.
    struct Recorded {
        std::string method;
        std::string url;
        std::string body;
        WebHeaders headers;
        double timeoutSeconds = 0;
    };

    // Convenience: a 200 response with this body.
    static Response ok(std::string body);
    // Convenience: a failure without a response (e.g. WebError::Timeout, "timed out").
    static Response failure(WebError kind, std::string error);

    // Queues a response for the next request of exactly this URL (first in, first out; used once).
    void queue(const std::string& url, Response response);
    // Answers every request of this URL with the response once its queue is empty.
    void always(const std::string& url, Response response);
    // What a request with no canned response gets; by default a transport failure.
    void setFallback(Response response);

    void start(const WebRequestPtr& request) override;

    // Every request started so far, in order.
    std::vector<Recorded> requests() const;
    // Requests whose response is held and that are not done.
    std::size_t heldCount() const;
    // Completes every held request with its response; returns how many completed.
    std::size_t releaseHeld();
    // Forgets responses, recordings and held requests.
    void clear();

private:
    Response responseFor(const std::string& url);
    static WebRequest::Result toResult(const Response& response);

    mutable std::mutex m_mutex;
    std::map<std::string, std::deque<Response>> m_queued;
    std::map<std::string, Response> m_always;
    Response m_fallback;
    bool m_hasFallback = false;
    std::vector<Recorded> m_requests;
    std::vector<std::pair<WebRequestPtr, Response>> m_held;
};

}  // namespace engine
