#pragma once
// The engine's web facility: GET and POST requests that complete asynchronously. The game polls
// WebRequest::isDone() once a frame; a caller may also pass a completion callback, which runs on
// the back end's completion thread (not the main thread) for the real client.
// The back end is configuration: offline by default (every request fails at once with
// "offline"), the libcurl client with useCurl(), or any back end a test installs (FakeWebBackend).

#include <memory>
#include <string>

#include "engine/net/CurlWebBackend.h"
#include "engine/net/WebBackend.h"

namespace engine {

class WebClient {
public:
    // Every later request fails at once with WebError::Offline. The default.
    static void useOffline();
    // Every later request goes over libcurl with these options.
    static void useCurl(const CurlOptions& options = {});
    // Every later request goes to this back end (a FakeWebBackend in tests); null means offline.
    static void useBackend(std::shared_ptr<WebBackend> backend);
    // The back end in use.
    static std::shared_ptr<WebBackend> backend();

    // Starts a GET of url; timeoutSeconds 0 or less means none.
    static WebRequestPtr get(const std::string& url, double timeoutSeconds = 0);
    // Starts a POST of body to url with the headers (e.g. {"Content-Type", "application/json"}).
    static WebRequestPtr post(const std::string& url, std::string body, WebHeaders headers = {},
                              double timeoutSeconds = 0, WebRequest::Completion onComplete = {});
    // Starts any request; the callback is in place before the request can complete.
    // A malformed request (not GET or POST, empty URL, CR or LF in a header) fails at once
    // with WebError::InvalidRequest and is not sent.
    static WebRequestPtr send(WebRequestOptions options, WebRequest::Completion onComplete = {});

    // Back to offline (for the test harness).
    static void reset();
};

}  // namespace engine
