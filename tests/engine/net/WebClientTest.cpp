/*
 * Exercises the static WebClient with an offline or a fake backend in place of the network, and
 * checks how requests end, when callbacks run and what progress reports. The backend is shared by
 * the whole process, so a test installs its own with useBackend and the fixture puts the default
 * back afterwards. The fake answers from a queue filled by URL or from a fallback, and an answer
 * marked as held waits for releaseHeld, so a test can look at a request before it ends. The last
 * two tests need no backend: one drives a WebRequest directly, the other checks status names.
 */
#include "engine/net/WebClient.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/net/FakeWebBackend.h"
#include "engine/net/HttpStatus.h"
#include "engine/net/OfflineWebBackend.h"
#include "tests/support/LogCapture.h"

using engine::FakeWebBackend;
using engine::HttpStatus;
using engine::WebClient;
using engine::WebError;
using engine::WebRequest;
using engine::WebRequestPtr;

namespace {

class WebClientTest : public ::testing::Test {
protected:
    // Without this, a fake installed by one test would stay the backend of the next.
    void TearDown() override { WebClient::reset(); }
};

TEST_F(WebClientTest, OfflineByDefaultFailsAtOnce) {
    WebClient::reset();
    EXPECT_NE(std::dynamic_pointer_cast<engine::OfflineWebBackend>(WebClient::backend()), nullptr);
    int calls = 0;
    WebRequestPtr request = WebClient::post("https://example.invalid/api", "{}", {}, 2, [&](WebRequest& r) {
        ++calls;
        EXPECT_EQ(r.error(), "offline");
    });
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->errorKind(), WebError::Offline);
    EXPECT_EQ(request->error(), "offline");
    // No HTTP answer came, so status and progress stay at 0 although the request is done; isDone
    // tells the end, not progress.
    EXPECT_EQ(request->statusCode(), 0);
    EXPECT_FLOAT_EQ(request->progress(), 0.0f);
}

TEST_F(WebClientTest, MalformedRequestsFailWithoutReachingTheBackend) {
    auto fake = std::make_shared<FakeWebBackend>();
    // With a fallback that succeeds, a malformed request that got through would show as "sent"
    // instead of failing.
    fake->setFallback(FakeWebBackend::ok("sent"));
    WebClient::useBackend(fake);
    struct Case {
        const char* what;
        engine::WebRequestOptions options;
    };
    // Each row breaks one rule. A line break in a header value would start a new header line, here
    // "X-Admin: 1", and a colon would end the header name early.
    const Case cases[] = {
        {"empty URL", {"GET", "", "", {}, 0}},
        {"method", {"DELETE", "http://a/", "", {}, 0}},
        {"CRLF in value", {"POST", "http://a/", "", {{"X-Id", "1\r\nX-Admin: 1"}}, 0}},
        {"LF in name", {"POST", "http://a/", "", {{"X\nId", "1"}}, 0}},
        {"colon in name", {"POST", "http://a/", "", {{"X:Id", "1"}}, 0}},
        {"empty name", {"POST", "http://a/", "", {{"", "1"}}, 0}},
        {"CR in URL", {"GET", "http://a/\r\nHost: b", "", {}, 0}},
    };
    for (const auto& c : cases) {
        WebRequestPtr request = WebClient::send(c.options);
        EXPECT_TRUE(request->isDone()) << c.what;
        EXPECT_EQ(request->errorKind(), WebError::InvalidRequest) << c.what;
        EXPECT_FALSE(request->error().empty()) << c.what;
    }
    // Has to come before the valid request below, which does reach the fake.
    EXPECT_TRUE(fake->requests().empty());
    // An empty header value is allowed.
    EXPECT_EQ(WebClient::send({"POST", "http://a/", "", {{"X-Empty", ""}}, 0})->text(), "sent");
}

TEST_F(WebClientTest, CallbacksRunOnceInOrderAndAFailingOneIsLogged) {
    testing_support::LogCapture log;
    auto fake = std::make_shared<FakeWebBackend>();
    FakeWebBackend::Response held = FakeWebBackend::ok("late");
    held.hold = true;
    fake->queue("http://a/", held);
    WebClient::useBackend(fake);

    std::vector<std::string> order;
    // Throws on purpose: the second callback must still run, and the exception must end in the log
    // instead of leaving releaseHeld.
    WebRequestPtr request = WebClient::send({"GET", "http://a/", "", {}, 0}, [&](WebRequest&) {
        order.push_back("first");
        throw std::runtime_error("callback failed");
    });
    request->onComplete([&](WebRequest& r) { order.push_back("second:" + r.text()); });
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(fake->releaseHeld(), 1u);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second:late"}));
    EXPECT_TRUE(log.contains(engine::LogType::Exception, "callback failed"));

    // Added after the end: runs at once.
    request->onComplete([&](WebRequest&) { order.push_back("third"); });
    EXPECT_EQ(order.back(), "third");
    EXPECT_EQ(fake->releaseHeld(), 0u);
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(WebClientTest, ProgressStaysBelowOneUntilTheEnd) {
    WebRequest request({"GET", "http://a/", "", {}, 0});
    request.reportProgress(0.4f);
    request.reportProgress(0.2f);  // never goes back
    EXPECT_FLOAT_EQ(request.progress(), 0.4f);
    request.reportProgress(1.0f);
    EXPECT_LT(request.progress(), 1.0f);
    // NaN makes every ordered comparison false, so if it were stored as the progress, the check
    // below would fail.
    request.reportProgress(std::numeric_limits<float>::quiet_NaN());
    EXPECT_LT(request.progress(), 1.0f);
    EXPECT_TRUE(request.complete({200, "ok", {}, WebError::None, ""}));
    EXPECT_FLOAT_EQ(request.progress(), 1.0f);
    // The first completion wins: a second one returns false and leaves the status at 200.
    EXPECT_FALSE(request.complete({500, "", {}, WebError::Http, "500"}));
    EXPECT_EQ(request.statusCode(), 200);
}

TEST(HttpStatus, NamesAndPhrases) {
    EXPECT_EQ(HttpStatus::name(200), "OK");
    EXPECT_EQ(HttpStatus::name(404), "NotFound");
    EXPECT_EQ(HttpStatus::name(500), "InternalServerError");
    // A code without a name falls back to its digits, while its reason phrase is empty.
    EXPECT_EQ(HttpStatus::name(799), "799");
    EXPECT_EQ(HttpStatus::reasonPhrase(404), "Not Found");
    EXPECT_EQ(HttpStatus::reasonPhrase(799), "");
}

}  // namespace
