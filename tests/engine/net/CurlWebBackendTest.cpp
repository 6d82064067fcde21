/*
 * Runs the curl backend behind WebClient against a real HTTP or HTTPS server on the loopback
 * interface. A test gives LoopbackServer a handler that shapes the reply, sends through WebClient,
 * then polls the request or waits for its callback. The fixture installs the backend before a test
 * and resets WebClient after it. Handlers and completion callbacks run on other threads, so tests
 * pass results through promises or wait on the server's request count before acting.
 */
#include "engine/net/CurlWebBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/net/WebClient.h"
#include "tests/engine/net/LoopbackServer.h"

using engine::CurlOptions;
using engine::WebClient;
using engine::WebError;
using engine::WebRequest;
using engine::WebRequestPtr;
using testing_net::HttpExchange;
using testing_net::HttpReply;
using testing_net::LoopbackServer;
using testing_net::TlsIdentity;

namespace {

using Clock = std::chrono::steady_clock;

// Polls like a frame loop would, until the request ends or 5 s pass.
bool waitDone(const WebRequestPtr& request) {
    auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!request->isDone() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Asks again instead of reporting a timeout, so a request that ended during the last sleep
    // still counts as done.
    return request->isDone();
}

// The predicate runs once more after the loop, even when it has just succeeded. One with side
// effects must give the same answer twice in a row.
template <typename Pred>
bool waitFor(Pred pred) {
    auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!pred() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return pred();
}

class CurlWebBackendTest : public ::testing::Test {
protected:
    // Installs the backend anew for each test, so options such as a trusted certificate set by one
    // test don't carry over.
    void SetUp() override { WebClient::useCurl(); }
    void TearDown() override { WebClient::reset(); }
};

TEST_F(CurlWebBackendTest, GetDeliversBodyAndProgressClimbsToOne) {
    // With a midway hook the server sends half of the body first, here 131072 of 262144 bytes, so
    // progress can rest at a partial value.
    const std::string page(256 * 1024, 'x');
    // Declared before the server, so it is destroyed after it. The server's destructor joins the
    // threads that use page and this promise's state.
    std::promise<void> seenPartial;
    // Shared, because the midway lambda captures it by value and a plain future can't be copied.
    auto release = seenPartial.get_future().share();
    LoopbackServer server([&](const HttpExchange& exchange) {
        HttpReply reply;
        reply.body = exchange.target == "/page" ? page : "";
        reply.headers = {{"X-Fish", "tuna"}};
        // Hold the second half back until the test has seen a progress strictly between 0 and 1.
        reply.midway = [release] { release.wait_for(std::chrono::seconds(5)); };
        return reply;
    });

    WebRequestPtr request = WebClient::get(server.url("/page"), 5);
    std::vector<float> seen;
    bool partial = false;
    waitFor([&] {
        float p = request->progress();
        seen.push_back(p);
        // Assigned on each poll, not latched. This holds for the extra call at the end of waitFor
        // because the server is still keeping back the second half.
        partial = p > 0 && p < 1;
        return partial || request->isDone();
    });
    EXPECT_TRUE(partial);
    // The Content-Length sent covers the full body, so the request can't count as finished with
    // half of it.
    EXPECT_FALSE(request->isDone());
    seenPartial.set_value();

    ASSERT_TRUE(waitDone(request));
    seen.push_back(request->progress());
    EXPECT_EQ(request->statusCode(), 200);
    EXPECT_EQ(request->errorKind(), WebError::None);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), page);
    EXPECT_EQ(request->bytes().size(), page.size());
    // The server sent X-Fish; looking it up as x-fish shows that the case of header names doesn't
    // matter.
    EXPECT_EQ(request->responseHeader("x-fish"), "tuna");
    EXPECT_FLOAT_EQ(request->progress(), 1.0f);
    // Equal neighbours are allowed, since polling is faster than the data arrives; only a step
    // backwards fails.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1], seen[i]);
}

TEST_F(CurlWebBackendTest, PostSendsBodyAndHeadersAndCompletesOnWorkerThread) {
    LoopbackServer server([](const HttpExchange& exchange) {
        // The handler sends back what it received as JSON, so the checks can run on the test
        // thread and not inside the server.
        nlohmann::json echo = {{"method", exchange.method},
                               {"contentType", exchange.header("Content-Type")},
                               {"token", exchange.header("X-Token")},
                               {"length", exchange.header("Content-Length")},
                               {"body", exchange.body}};
        HttpReply reply;
        reply.body = echo.dump();
        return reply;
    });

    std::promise<std::thread::id> completedOn;
    int calls = 0;
    const std::string body = R"({"pid":7,"name":"\u9c7c"})";
    WebRequestPtr request =
        WebClient::post(server.url("/api"), body, {{"Content-Type", "application/json"}, {"X-Token", "abc"}},
                        5, [&](WebRequest& done) {
                            // calls is a plain int. Raising it before set_value makes the new
                            // value visible to the test thread once future.get() returns.
                            ++calls;
                            EXPECT_TRUE(done.isDone());
                            completedOn.set_value(std::this_thread::get_id());
                        });
    // Taking the future after sending is fine: if the callback has already run, the promise keeps
    // the value.
    auto future = completedOn.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_NE(future.get(), std::this_thread::get_id());
    EXPECT_EQ(calls, 1);

    auto echo = nlohmann::json::parse(request->text());
    EXPECT_EQ(echo["method"], "POST");
    EXPECT_EQ(echo["contentType"], "application/json");
    EXPECT_EQ(echo["token"], "abc");
    EXPECT_EQ(echo["length"], std::to_string(body.size()));
    EXPECT_EQ(echo["body"], body);
}

TEST_F(CurlWebBackendTest, NotFoundKeepsStatusBodyAndReportsError) {
    LoopbackServer server([](const HttpExchange&) {
        HttpReply reply;
        reply.status = 404;
        reply.reason = "Not Found";
        reply.body = "no such page";
        return reply;
    });
    WebRequestPtr request = WebClient::get(server.url("/missing"), 5);
    ASSERT_TRUE(waitDone(request));
    EXPECT_EQ(request->statusCode(), 404);
    // An HTTP error is its own kind, apart from Transport: the exchange worked, so status and body
    // remain readable.
    EXPECT_EQ(request->errorKind(), WebError::Http);
    EXPECT_EQ(request->error(), "404 Not Found");
    EXPECT_EQ(request->text(), "no such page");
}

TEST_F(CurlWebBackendTest, SilentServerTimesOut) {
    LoopbackServer server([](const HttpExchange&) {
        HttpReply reply;
        reply.neverAnswer = true;
        return reply;
    });
    auto started = Clock::now();
    // A limit of 0.3 s keeps the test quick and far from the 5 s after which waitDone gives up.
    WebRequestPtr request = WebClient::get(server.url("/slow"), 0.3);
    ASSERT_TRUE(waitDone(request));
    auto waited = std::chrono::duration<double>(Clock::now() - started).count();
    // The lower bound leaves 0.05 s of slack below the limit; it catches a request that fails at
    // once instead of waiting.
    EXPECT_GE(waited, 0.25);
    EXPECT_LT(waited, 3.0);
    EXPECT_TRUE(request->timedOut());
    EXPECT_EQ(request->error(), "timed out");
    // No status line ever came, so the status stays 0.
    EXPECT_EQ(request->statusCode(), 0);
    EXPECT_LT(request->progress(), 1.0f);
}

TEST_F(CurlWebBackendTest, AbortEndsAPendingRequestAtOnce) {
    LoopbackServer server([](const HttpExchange&) {
        HttpReply reply;
        reply.neverAnswer = true;
        return reply;
    });
    int calls = 0;
    WebRequestPtr request =
        WebClient::send({"GET", server.url("/slow"), "", {}, 0}, [&](WebRequest&) { ++calls; });
    // Waits until the server has read the request, so the abort hits a transfer in progress and
    // not one still waiting to start.
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    EXPECT_FALSE(request->isDone());

    request->abort();
    // Checked straight after abort() with no polling: the request must be finished, and its
    // callback run, by the time abort() returns.
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(request->isAborted());
    EXPECT_EQ(request->errorKind(), WebError::Aborted);
    EXPECT_EQ(request->error(), "aborted");
    EXPECT_EQ(calls, 1);
    // A second abort must not run the callback again.
    request->abort();
    EXPECT_EQ(calls, 1);
}

TEST_F(CurlWebBackendTest, ClientShutdownEndsPendingRequests) {
    LoopbackServer server([](const HttpExchange&) {
        HttpReply reply;
        reply.neverAnswer = true;
        return reply;
    });
    WebRequestPtr request = WebClient::get(server.url("/slow"));
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    WebClient::useOffline();  // joins the worker
    // No waitDone here: switching the backend has to finish open requests before it returns, or
    // their owners would wait for ever.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->errorKind(), WebError::Aborted);
}

TEST_F(CurlWebBackendTest, OnlyHttpAndHttpsAreFetched) {
    // A file URL could hand local data to a caller expecting a web page, so it must fail, and with
    // no text.
    WebRequestPtr request = WebClient::get("file:///etc/hostname", 5);
    ASSERT_TRUE(waitDone(request));
    EXPECT_EQ(request->errorKind(), WebError::Transport);
    EXPECT_EQ(request->text(), "");
}

TEST_F(CurlWebBackendTest, ConnectionRefusedIsATransportError) {
    int port = 0;
    {
        // Borrows a port the system picked and closes the server again, so nothing listens there
        // when the request goes out.
        LoopbackServer closed([](const HttpExchange&) { return HttpReply{}; });
        port = closed.port();
    }
    WebRequestPtr request = WebClient::get("http://127.0.0.1:" + std::to_string(port) + "/", 5);
    ASSERT_TRUE(waitDone(request));
    EXPECT_EQ(request->errorKind(), WebError::Transport);
    EXPECT_FALSE(request->error().empty());
}

// The refusal is about trust: the same server is accepted once its certificate is trusted, and
// refused again when the host name does not match the certificate.
TEST_F(CurlWebBackendTest, SelfSignedServerIsRefusedUnlessTrustedAndMatching) {
    // Declared before the server, which keeps a pointer to it and uses its TLS context for each
    // connection.
    TlsIdentity identity;
    LoopbackServer server(
        [](const HttpExchange&) {
            HttpReply reply;
            reply.body = "secret catch";
            return reply;
        },
        &identity);

    WebRequestPtr refused = WebClient::get(server.url("/"), 5);
    ASSERT_TRUE(waitDone(refused));
    EXPECT_EQ(refused->errorKind(), WebError::Transport);
    EXPECT_NE(refused->error().find("certificate"), std::string::npos) << refused->error();
    EXPECT_EQ(refused->statusCode(), 0);
    EXPECT_EQ(refused->text(), "");
    // The client breaks off during the handshake, so the server never reads a request and the path
    // stays unsent.
    EXPECT_EQ(server.requestCount(), 0);

    CurlOptions trusting;
    trusting.caFile = identity.certificateFile();
    // Replaces the running backend with one that trusts this certificate; the server stays the
    // same, so trust is the only difference.
    WebClient::useCurl(trusting);
    WebRequestPtr accepted = WebClient::get(server.url("/"), 5);
    ASSERT_TRUE(waitDone(accepted));
    EXPECT_EQ(accepted->error(), "");
    EXPECT_EQ(accepted->statusCode(), 200);
    EXPECT_EQ(accepted->text(), "secret catch");

    WebRequestPtr wrongHost = WebClient::get("https://localhost:" + std::to_string(server.port()) + "/", 5);
    ASSERT_TRUE(waitDone(wrongHost));
    EXPECT_EQ(wrongHost->errorKind(), WebError::Transport);
    EXPECT_NE(wrongHost->error().find("certificate"), std::string::npos) << wrongHost->error();
    EXPECT_EQ(wrongHost->text(), "");
    // Still 1, from the accepted request: the wrong host name was refused before anything was
    // sent.
    EXPECT_EQ(server.requestCount(), 1);
}

}  // namespace

namespace {

// Uses two servers: a plain one that redirects to itself, and a TLS one that redirects to the
// plain one. The first hop must be followed, the second refused.
TEST_F(CurlWebBackendTest, RedirectsAreFollowedButNeverOutOfTls) {
    LoopbackServer plain([](const HttpExchange& exchange) {
        HttpReply reply;
        if (exchange.target == "/old") {
            reply.status = 302;
            reply.reason = "Found";
            // A relative Location, which the client has to resolve against the URL it asked for.
            reply.headers = {{"Location", "/new"}};
        } else {
            reply.body = "moved here";
        }
        return reply;
    });
    WebRequestPtr followed = WebClient::get(plain.url("/old"), 5);
    ASSERT_TRUE(waitDone(followed));
    EXPECT_EQ(followed->statusCode(), 200);
    EXPECT_EQ(followed->text(), "moved here");

    TlsIdentity identity;
    const std::string target = plain.url("/new");
    LoopbackServer secure(
        [&](const HttpExchange&) {
            HttpReply reply;
            reply.status = 302;
            reply.reason = "Found";
            reply.headers = {{"Location", target}};
            return reply;
        },
        &identity);
    CurlOptions trusting;
    // Without this trust the request would fail on the certificate, and the test would pass
    // without reaching the redirect.
    trusting.caFile = identity.certificateFile();
    WebClient::useCurl(trusting);
    // The followed redirect has already used two requests here, /old and /new, so the later check
    // compares with this count and not with zero.
    int plainBefore = plain.requestCount();
    WebRequestPtr downgraded = WebClient::get(secure.url("/"), 5);
    ASSERT_TRUE(waitDone(downgraded));
    EXPECT_EQ(downgraded->errorKind(), WebError::Transport);
    EXPECT_EQ(downgraded->text(), "");
    EXPECT_EQ(plain.requestCount(), plainBefore);
}

}  // namespace
