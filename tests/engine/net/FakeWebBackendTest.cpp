/*
 * Checks the in-memory backend that lets code using WebClient be tested without a network. Tests
 * load it with canned responses per URL, send through WebClient, and then look at the returned
 * requests or at the backend's own record. Responses normally arrive before the call returns; held
 * ones stay pending until the test releases them.
 */
#include "engine/net/FakeWebBackend.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/net/WebClient.h"

using engine::FakeWebBackend;
using engine::WebClient;
using engine::WebError;
using engine::WebRequestPtr;

namespace {

class FakeWebBackendTest : public ::testing::Test {
protected:
    // The fixture keeps its own pointer to the backend it installs, so a test can set up responses
    // and inspect calls. GoogleTest builds a new fixture for each test, so nothing recorded
    // carries over.
    void SetUp() override { WebClient::useBackend(fake); }
    void TearDown() override { WebClient::reset(); }
    std::shared_ptr<FakeWebBackend> fake = std::make_shared<FakeWebBackend>();
};

TEST_F(FakeWebBackendTest, CannedResponsesByUrlThenAlwaysThenFallback) {
    // Queued responses are used up in order and win over always(), which then answers any number
    // of times: one, two, steady, steady.
    fake->queue("http://store/page", FakeWebBackend::ok("one"));
    fake->queue("http://store/page", FakeWebBackend::ok("two"));
    fake->always("http://store/page", FakeWebBackend::ok("steady"));
    FakeWebBackend::Response missing;
    missing.status = 404;
    fake->queue("http://store/gone", missing);

    EXPECT_EQ(WebClient::get("http://store/page")->text(), "one");
    EXPECT_EQ(WebClient::get("http://store/page")->text(), "two");
    EXPECT_EQ(WebClient::get("http://store/page")->text(), "steady");
    EXPECT_EQ(WebClient::get("http://store/page")->text(), "steady");

    WebRequestPtr gone = WebClient::get("http://store/gone");
    EXPECT_EQ(gone->statusCode(), 404);
    EXPECT_EQ(gone->errorKind(), WebError::Http);
    // Only the status was set, so the reason phrase in the error text comes from the number.
    EXPECT_EQ(gone->error(), "404 Not Found");

    WebRequestPtr unknown = WebClient::get("http://elsewhere/");
    // An unprepared URL fails at once as a transport error, so a forgotten setup shows up instead
    // of hanging.
    EXPECT_TRUE(unknown->isDone());
    EXPECT_EQ(unknown->errorKind(), WebError::Transport);

    fake->setFallback(FakeWebBackend::failure(WebError::Timeout, "timed out"));
    EXPECT_TRUE(WebClient::get("http://elsewhere/")->timedOut());
}

TEST_F(FakeWebBackendTest, RecordsWhatWasSent) {
    WebClient::post("http://srv/api", R"({"pid":1})", {{"Content-Type", "application/json"}}, 3);
    WebClient::get("http://srv/page", 2);
    // The record keeps the order of sending, so index 0 is the POST.
    auto sent = fake->requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].url, "http://srv/api");
    EXPECT_EQ(sent[0].body, R"({"pid":1})");
    ASSERT_EQ(sent[0].headers.size(), 1u);
    EXPECT_EQ(sent[0].headers[0].second, "application/json");
    EXPECT_DOUBLE_EQ(sent[0].timeoutSeconds, 3);
    EXPECT_EQ(sent[1].method, "GET");
}

TEST_F(FakeWebBackendTest, HeldResponsesWaitAndAnAbortedOneStaysAborted) {
    FakeWebBackend::Response later = FakeWebBackend::ok("page");
    // A held response leaves the request pending, which gives a test time to act in between.
    later.hold = true;
    fake->always("http://store/page", later);
    WebRequestPtr kept = WebClient::get("http://store/page");
    WebRequestPtr dropped = WebClient::get("http://store/page");
    EXPECT_FALSE(kept->isDone());
    EXPECT_EQ(fake->heldCount(), 2u);

    dropped->abort();
    // Aborting takes the request off the held list, so releaseHeld() then finishes one request,
    // not two, and the aborted one never gets the body.
    EXPECT_EQ(fake->heldCount(), 1u);
    EXPECT_EQ(fake->releaseHeld(), 1u);
    EXPECT_EQ(kept->text(), "page");
    EXPECT_EQ(dropped->errorKind(), WebError::Aborted);
    EXPECT_EQ(dropped->text(), "");
}

}  // namespace
