/*
 * Checks requests and passes them to the one back end shared by the process. get() and post() fill
 * in options for send(), which validates them, creates the request and starts it. The back end
 * sits in a slot guarded by a mutex and can be swapped at any time; requests already started stay
 * with the back end that took them.
 */
#include "engine/net/WebClient.h"

#include <mutex>

#include "engine/net/OfflineWebBackend.h"
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {
// This mutex and the slot below are function-local statics, so they are ready on first use, even
// during static initialization.
std::mutex& backendMutex() {
    static std::mutex m;
    return m;
}
// Access the returned reference only while holding backendMutex().
std::shared_ptr<WebBackend>& backendSlot() {
    static std::shared_ptr<WebBackend> backend = std::make_shared<OfflineWebBackend>();
    return backend;
}

// Header names and values are passed on verbatim, so a line break would let a caller's text
// add headers or end the request head early.
bool hasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Returns the first problem found, or an empty string for a valid request; a "PUT" gives
// "unsupported method".
std::string invalidReason(const WebRequestOptions& options) {
    if (options.method != "GET" && options.method != "POST") return "unsupported method";
    if (options.url.empty()) return "empty URL";
    if (hasLineBreak(options.url)) return "line break in URL";
    for (const auto& [name, value] : options.headers) {
        // A colon or blank in a name would shift where the name ends and the value begins.
        if (name.empty() || name.find_first_of(": \t") != std::string::npos || hasLineBreak(name))
            return "invalid header name";
        if (hasLineBreak(value)) return "line break in header value";
    }
    return {};
}
}  // namespace

void WebClient::useOffline() { useBackend(nullptr); }

void WebClient::useCurl(const CurlOptions& options) { useBackend(std::make_shared<CurlWebBackend>(options)); }

void WebClient::useBackend(std::shared_ptr<WebBackend> backend) {
    if (!backend) backend = std::make_shared<OfflineWebBackend>();
    std::shared_ptr<WebBackend> previous;
    {
        std::lock_guard lock(backendMutex());
        previous = std::exchange(backendSlot(), std::move(backend));
    }
    // The old back end (maybe a worker thread to join) goes outside the lock.
    previous.reset();
}

std::shared_ptr<WebBackend> WebClient::backend() {
    std::lock_guard lock(backendMutex());
    // Returns a copy of the pointer, so a back end replaced during start() stays alive until that
    // call is over.
    return backendSlot();
}

WebRequestPtr WebClient::get(const std::string& url, double timeoutSeconds) {
    WebRequestOptions options;
    options.url = url;
    options.timeoutSeconds = timeoutSeconds;
    return send(std::move(options));
}

WebRequestPtr WebClient::post(const std::string& url, std::string body, WebHeaders headers,
                              double timeoutSeconds, WebRequest::Completion onComplete) {
    WebRequestOptions options;
    options.method = "POST";
    options.url = url;
    options.body = std::move(body);
    options.headers = std::move(headers);
    options.timeoutSeconds = timeoutSeconds;
    return send(std::move(options), std::move(onComplete));
}

WebRequestPtr WebClient::send(WebRequestOptions options, WebRequest::Completion onComplete) {
    // Must come before options is moved into the request.
    std::string invalid = invalidReason(options);
    auto request = std::make_shared<WebRequest>(std::move(options));
    request->onComplete(std::move(onComplete));
    if (!invalid.empty()) {
        // The caller still gets a request object, already done, so it needs no separate path for
        // bad input.
        request->complete({0, {}, {}, WebError::InvalidRequest, invalid});
        return request;
    }
    backend()->start(request);
    return request;
}

void WebClient::reset() { useOffline(); }

namespace {
// A namespace-scope object, so reset() is handed over during static initialization.
const StateReset kWebClientReset{ResetOrder::kServices, "WebClient", &WebClient::reset};
}  // namespace

}  // namespace engine
