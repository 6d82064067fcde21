/*
 * Carries web requests out with libcurl. start() puts a request in the worker's incoming list
 * under a mutex and wakes the worker thread; run() takes the list, add() turns each request into a
 * Transfer on the multi handle, and finish() maps libcurl's outcome to a WebRequest result. The
 * libcurl callbacks fill the Transfer on the worker thread, so response data needs no lock.
 * Shutdown sets the stopping flag under that mutex, and run() then ends whatever is queued or
 * active as aborted. Completion callbacks run with the mutex released, since they may call start()
 * again.
 */
#include "engine/net/CurlWebBackend.h"

#include <curl/curl.h>
#include <pthread.h>
#include <signal.h>
#include <strings.h>

#include <cmath>
#include <map>
#include <mutex>
#include <vector>

#include "engine/net/HttpStatus.h"

namespace engine {

namespace {

// Seconds to whole milliseconds for libcurl; 0 (no limit) for none, NaN or negative values.
long toMilliseconds(double seconds) {
    if (!(seconds > 0)) return 0;
    constexpr double kMaxMs = 1e9;  // about 11 days; keeps the conversion in range
    // Rounds up so that a tiny positive limit does not become 0, which would mean no limit: 0.0004
    // s gives 1 ms, 2.5 s gives 2500 ms.
    double ms = std::ceil(seconds * 1000.0);
    // Written as a negated comparison so that infinity is clamped here too.
    if (!(ms < kMaxMs)) ms = kMaxMs;
    return static_cast<long>(ms);
}

// Returns an owned copy, because the callers pass views into a libcurl buffer that is valid only
// during the callback. Text of nothing but blanks gives an empty string.
std::string trim(std::string_view text) {
    const char* ws = " \t\r\n";
    auto begin = text.find_first_not_of(ws);
    if (begin == std::string_view::npos) return {};
    auto end = text.find_last_not_of(ws);
    return std::string(text.substr(begin, end - begin + 1));
}

// Everything one running request needs. libcurl is given raw pointers to this struct, its
// errorText and its body, so it must stay at one address while the easy handle exists; that is why
// it is held through a unique_ptr.
struct Transfer {
    WebRequestPtr request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;  // kept alive here: libcurl reads the POST body from this buffer
    std::string response;
    WebHeaders responseHeaders;
    std::string reason;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The handle goes first: libcurl does not copy the header list, so the list must outlive
        // it.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    transfer->response.append(data, size * count);
    // Any count other than the one received makes libcurl fail the transfer with a write error.
    return size * count;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // A new status line (after a redirect or a 100 Continue) starts a fresh header set.
        transfer->responseHeaders.clear();
        transfer->reason.clear();
        auto codeStart = line.find(' ');
        // "HTTP/1.1 404 Not Found" yields the reason "Not Found". A status line without a phrase,
        // as in HTTP/2, leaves the reason empty and finish() falls back to HttpStatus.
        if (codeStart != std::string_view::npos) {
            auto reasonStart = line.find(' ', codeStart + 1);
            if (reasonStart != std::string_view::npos) transfer->reason = trim(line.substr(reasonStart + 1));
        }
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        // Splits at the first colon, so a value such as "a:b" stays whole. The blank line that
        // ends the headers has no colon and is skipped.
        transfer->responseHeaders.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    return size * count;
}

int onProgress(void* user, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    // An aborted request is already done; a non-zero answer makes libcurl drop the transfer now.
    if (transfer->request->isDone()) return 1;
    // The total is 0 while the length is unknown, so nothing is reported then and the division is
    // never by zero. 500 of 2000 bytes reports 0.25.
    if (downloadTotal > 0)
        transfer->request->reportProgress(
            static_cast<float>(static_cast<double>(downloadNow) / static_cast<double>(downloadTotal)));
    return 0;
}

// Must run before the first multi handle is made; call_once covers back ends created from several
// threads at the same time.
void initGlobal() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// State shared by the back end and its thread. Both hold a shared_ptr, so it survives a back end
// that is destroyed on the worker thread itself.
struct CurlWebBackend::Worker : std::enable_shared_from_this<Worker> {
    explicit Worker(CurlOptions o) : options(std::move(o)), multi(curl_multi_init()) {}
    ~Worker() {
        // Members are destroyed after this body, so run() has to empty active beforehand: easy
        // handles must leave the multi handle before it is cleaned up.
        if (multi) curl_multi_cleanup(multi);
    }

    void wake() {
        // curl_multi_wakeup may be called from any thread; the other multi calls on this handle
        // belong to the worker thread.
        if (multi) curl_multi_wakeup(multi);
    }

    void run();
    void add(const WebRequestPtr& request);
    void finish(CURL* easy, CURLcode code);
    void dropAborted();
    bool configure(Transfer& transfer);

    const CurlOptions options;
    CURLM* const multi;
    std::mutex mutex;  // guards incoming and stopping
    std::vector<WebRequestPtr> incoming;
    bool stopping = false;
    std::map<CURL*, std::unique_ptr<Transfer>> active;  // worker thread only
};

bool CurlWebBackend::Worker::configure(Transfer& t) {
    const WebRequestOptions& o = t.request->options();
    CURL* e = t.easy;
    bool ok = true;
    // Remembers any failed option. One failure makes configure() return false, and add() then
    // fails the request instead of sending it with a setting missing.
    auto set = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
    set(curl_easy_setopt(e, CURLOPT_URL, o.url.c_str()));
    set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
    // A redirect never leaves TLS once a request started on it.
    const bool secure = o.url.size() >= 6 && strncasecmp(o.url.c_str(), "https:", 6) == 0;
    set(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https"));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
    if (!options.caFile.empty()) set(curl_easy_setopt(e, CURLOPT_CAINFO, options.caFile.c_str()));
    set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
    set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L));
    set(curl_easy_setopt(e, CURLOPT_MAXREDIRS, options.maxRedirects > 0 ? options.maxRedirects : 0L));
    if (!options.userAgent.empty()) set(curl_easy_setopt(e, CURLOPT_USERAGENT, options.userAgent.c_str()));
    set(curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, ""));
    set(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, toMilliseconds(options.connectTimeoutSeconds)));
    set(curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, toMilliseconds(o.timeoutSeconds)));
    set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText));
    set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody));
    set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &t));
    set(curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader));
    set(curl_easy_setopt(e, CURLOPT_HEADERDATA, &t));
    set(curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress));
    set(curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t));
    set(curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L));

    for (const auto& [name, value] : o.headers) {
        // "Name;" is libcurl's way of sending a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        // On failure the append returns null and leaves the old list intact, so t.headers is
        // replaced only on success and the destructor can still free it.
        curl_slist* next = curl_slist_append(t.headers, line.c_str());
        if (!next) return false;
        t.headers = next;
    }
    if (o.method == "POST") {
        // The size is passed explicitly, so a body containing zero bytes is sent whole.
        t.body = o.body;
        set(curl_easy_setopt(e, CURLOPT_POST, 1L));
        set(curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.data()));
        set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size())));
        // No "Expect: 100-continue" round trip before large bodies.
        curl_slist* next = curl_slist_append(t.headers, "Expect:");
        if (!next) return false;
        t.headers = next;
    } else {
        set(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
    }
    // Attached after the last append, because the list has no head until the first one succeeds.
    if (t.headers) set(curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers));
    return ok;
}

// Worker thread only. Until the Transfer is moved into active, the local unique_ptr owns it, so
// every early return frees the handle and headers.
void CurlWebBackend::Worker::add(const WebRequestPtr& request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->easy = curl_easy_init();
    if (!transfer->easy || !configure(*transfer)) {
        request->complete({0, {}, {}, WebError::Transport, "could not set up the transfer"});
        return;
    }
    // Weak, so that a request kept by its caller does not keep the worker alive; an abort after
    // shutdown finds no worker and does nothing.
    std::weak_ptr<Worker> weak = weak_from_this();
    request->setAbortHook([weak] {
        if (auto worker = weak.lock()) worker->wake();
    });
    if (request->isDone()) return;  // aborted before the hook was in place
    if (curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
        request->complete({0, {}, {}, WebError::Transport, "could not start the transfer"});
        return;
    }
    // Read before the move, since argument evaluation order is unspecified and transfer could
    // already be empty.
    CURL* easy = transfer->easy;
    active.emplace(easy, std::move(transfer));
}

void CurlWebBackend::Worker::finish(CURL* easy, CURLcode code) {
    auto it = active.find(easy);
    if (it == active.end()) return;
    // Taken out of active first; the easy handle must then leave the multi handle before t.reset()
    // cleans it up.
    std::unique_ptr<Transfer> t = std::move(it->second);
    active.erase(it);
    curl_multi_remove_handle(multi, easy);

    WebRequest::Result result;
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        result.status = status;
        result.body = std::move(t->response);
        result.headers = std::move(t->responseHeaders);
        // An HTTP error still keeps its body and headers; the error text reads like "404 Not
        // Found".
        if (status >= 400) {
            result.kind = WebError::Http;
            result.error = std::to_string(status) + " " +
                           (t->reason.empty() ? HttpStatus::reasonPhrase(status) : t->reason);
        }
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        result.kind = WebError::Timeout;
        result.error = "timed out";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.kind = WebError::Aborted;
        result.error = "aborted";
    } else {
        result.kind = WebError::Transport;
        // errorText holds libcurl's detailed message when there is one; otherwise the generic text
        // for the code is used.
        result.error = t->errorText[0] != '\0' ? std::string(t->errorText) : curl_easy_strerror(code);
    }
    WebRequestPtr request = std::move(t->request);
    t.reset();  // release the easy handle before callbacks run
    // Has no effect if the request was aborted meanwhile, since the first completion wins.
    request->complete(std::move(result));
}

void CurlWebBackend::Worker::dropAborted() {
    // Collected first and erased afterwards, because erasing inside the loop would invalidate its
    // iterator. These requests are already done, so only their transfers are released.
    std::vector<CURL*> gone;
    for (const auto& [easy, transfer] : active)
        if (transfer->request->isDone()) gone.push_back(easy);
    for (CURL* easy : gone) {
        curl_multi_remove_handle(multi, easy);
        active.erase(easy);
    }
}

void CurlWebBackend::Worker::run() {
    // With CURLOPT_NOSIGNAL libcurl leaves SIGPIPE alone; a TLS write to a peer that has gone
    // must fail with EPIPE on this thread, not kill the process.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    for (;;) {
        std::vector<WebRequestPtr> fresh;
        bool stop = false;
        {
            std::lock_guard lock(mutex);
            // The list and the flag are read under one lock. start() checks the flag under the
            // same lock, so nothing can be queued after the final swap.
            fresh.swap(incoming);
            stop = stopping;
        }
        if (stop) {
            for (auto& request : fresh) request->complete({0, {}, {}, WebError::Aborted, "aborted"});
            break;
        }
        // Outside the lock: add() may complete a request, and its callback may call start(), which
        // takes the mutex.
        for (auto& request : fresh) add(request);

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
        dropAborted();
        // Sleeps until a socket is ready, a timer of libcurl is due, or wake() is called.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Copies the requests out so that all transfers are released before any callback runs.
    std::vector<WebRequestPtr> unfinished;
    for (auto& [easy, transfer] : active) {
        curl_multi_remove_handle(multi, easy);
        unfinished.push_back(transfer->request);
    }
    active.clear();
    for (auto& request : unfinished) request->complete({0, {}, {}, WebError::Aborted, "aborted"});
}

CurlWebBackend::CurlWebBackend(CurlOptions options) {
    // Comes before the Worker, whose constructor already calls curl_multi_init().
    initGlobal();
    m_worker = std::make_shared<Worker>(std::move(options));
    m_thread = std::thread([worker = m_worker] { worker->run(); });
}

CurlWebBackend::~CurlWebBackend() {
    {
        std::lock_guard lock(m_worker->mutex);
        m_worker->stopping = true;
    }
    // Ends a sleeping poll early; otherwise the worker could take up to a second to see the flag.
    m_worker->wake();
    // A completion callback on the worker may drop the last client; it cannot join itself.
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach();
    else
        m_thread.join();
}

void CurlWebBackend::start(const WebRequestPtr& request) {
    if (!request) return;
    if (!m_worker->multi) {
        request->complete({0, {}, {}, WebError::Transport, "web client unavailable"});
        return;
    }
    {
        std::lock_guard lock(m_worker->mutex);
        if (!m_worker->stopping) {
            m_worker->incoming.push_back(request);
            m_worker->wake();
            return;
        }
    }
    // Reached only when the worker is stopping; completed after the lock is released because
    // callbacks may run here.
    request->complete({0, {}, {}, WebError::Aborted, "aborted"});
}

const CurlOptions& CurlWebBackend::options() const { return m_worker->options; }

}  // namespace engine
