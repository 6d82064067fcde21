/*
 * Drives RealServer end to end: a request enters through TestServers, is posted to a
 * LoopbackHttpServer by the web client, and its answer comes back through a callback while the
 * test runs frames. The fixture issues certificates from its own authority and gives the client
 * that authority's PEM file. Tests set the server's url and switches, call send(), then look at
 * the parsed answer, the log and what the loopback server received. Transport failures are
 * expected as an answer with error -1 and a log text, not as a missing callback.
 */
#include "framework/server/RealServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/WebClient.h"
#include "framework/crypto/AES.h"
#include "tests/framework/server/LoopbackHttpServer.h"
#include "tests/framework/server/ServerTestTypes.h"
#include "tests/framework/server/TestCertificateAuthority.h"
#include "tests/support/EngineTest.h"

using engine::Ref;
using testing_server::CatchResponse;
using testing_server::kCatchProtocol;
using testing_server::LoopbackHttpServer;
using testing_server::Received;
using testing_server::TestCertificateAuthority;
using testing_server::TestRealServer;
using testing_server::TestServers;
using Zelkor::S2C;

namespace {

// IV and key are both plain strings and are passed in this order throughout; swapping them still
// compiles.
const std::string kIv = "MDEyMzQ1Njc4OWFiY2RlZg==";   // "0123456789abcdef"
const std::string kKey = "ZmVkY2JhOTg3NjU0MzIxMA==";  // "fedcba9876543210"

class RealServerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::WebClient::useCurl(engine::CurlOptions{ca.certificateFile(), 5, "Tidewake", 0});
        servers = makeObject("Servers")->addComponent<TestServers>();
        server = servers->createServer<TestRealServer>(TestServers::eType::Real, Zelkor::Server::Crypt{kIv, kKey});
        server->addProtocolParser<CatchResponse>(kCatchProtocol);
    }
    // The client is reset before the engine fixture goes down. The authority is a member, so its
    // PEM file outlives this call.
    void TearDown() override {
        engine::WebClient::reset();
        EngineTest::TearDown();
    }
    // Sends one catch request and runs frames until it is answered (or 5 s pass).
    std::shared_ptr<S2C> send(int32_t fishId = 3) {
        // A null answer is a possible result, so a separate flag tells it from a request that was
        // never answered.
        std::shared_ptr<S2C> answer;
        bool answered = false;
        servers->request(TestServers::eType::Real, testing_server::catchRequest(fishId), [&](std::shared_ptr<S2C> r) {
            answered = true;
            answer = std::move(r);
            callbackThread = std::this_thread::get_id();
        });
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The callback arrives while frames run, so the loop has to keep running them; the short
        // sleep leaves time for the network threads.
        while (!answered && std::chrono::steady_clock::now() < deadline) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(answered);
        return answer;
    }
    // Body and status are captured by value because the handler outlives this call and runs on the
    // server's threads.
    static LoopbackHttpServer::Handler answering(std::string body, int status = 200) {
        return [body, status](const Received&) { return LoopbackHttpServer::Reply{status, body, 0}; };
    }

    // Declared first, so it exists before SetUp() asks for its file and is destroyed after the
    // other members.
    TestCertificateAuthority ca;
    Ref<TestServers> servers;
    std::shared_ptr<TestRealServer> server;
    std::thread::id callbackThread;
};

}  // namespace

TEST_F(RealServerTest, PostsThePacketJsonAndParsesTheAnswerOnTheMainThread) {
    LoopbackHttpServer http(answering(R"({"pid":7,"error":0,"gold":1250})"));
    server->url = http.url("/api");
    std::shared_ptr<S2C> answer = send();
    auto parsed = std::dynamic_pointer_cast<CatchResponse>(answer);
    ASSERT_NE(parsed, nullptr);
    EXPECT_TRUE(parsed->isSuccess());
    EXPECT_EQ(parsed->gold, 1250);
    // The answer must be delivered on the thread that runs the frames, whichever thread did the
    // transfer.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    ASSERT_EQ(http.received().size(), 1u);
    // The inherited pid comes first, then fishId and note, in the order given by jsonFields().
    EXPECT_EQ(http.received()[0].body, R"({"pid":7,"fishId":3,"note":"tuna"})");
    EXPECT_EQ(http.received()[0].contentType, "application/json");
    // Bodies stay out of the log: only protocol and length.
    EXPECT_FALSE(log().contains("tuna"));
    EXPECT_FALSE(log().contains("1250"));
    // The 31 bytes are the length of the whole answer text above, braces included.
    EXPECT_TRUE(log().contains("recv success : protocol 7, 31 bytes"));
}

TEST_F(RealServerTest, TransportFailuresAnswerMinusOneWithTheirText) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::string text;
    };
    // The first two rows fail by status although their body is valid JSON. The last two arrive
    // with status 200 and fail in parsing: one has text where gold needs a number, the other is
    // not JSON.
    const std::vector<Case> cases = {
        {"not found", 404, "{}", "post error : statusCode NotFound"},
        {"server error", 500, "{}", "post error : statusCode InternalServerError"},
        {"empty body", 200, "", "post error : text is empty"},
        {"malformed", 200, R"({"pid":7,"gold":"lots"})", "Failed parse response"},
        {"not json", 200, "<html>", "Failed parse response"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer http(answering(c.body, c.status));
        server->url = http.url("/api");
        // Two rows expect the same text, so without clearing, the first one's log would satisfy
        // the second.
        log().clear();
        std::shared_ptr<S2C> answer = send();
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->error, -1);
        EXPECT_TRUE(log().contains(c.text));
    }
}

TEST_F(RealServerTest, EncipheredBodiesBothWays) {
    const std::string answer = Zelkor::AES::Encode(R"({"pid":7,"error":0,"gold":40})", kIv, kKey);
    LoopbackHttpServer http(answering(answer));
    server->url = http.url("/api");
    // Plain http, asynchronous, with enciphering on.
    server->configure(false, true, true);
    auto parsed = std::dynamic_pointer_cast<CatchResponse>(send());
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(parsed->gold, 40);
    // The two directions differ in shape: the request wraps its ciphertext in a "data" field,
    // while the answer is bare ciphertext. Comparing with a second Encode() works because the same
    // text, IV and key give the same result.
    const std::string expectedBody =
        R"({"data":")" + Zelkor::AES::Encode(R"({"pid":7,"fishId":3,"note":"tuna"})", kIv, kKey) + R"("})";
    EXPECT_EQ(http.received().at(0).body, expectedBody);

    // An answer that does not decipher is an empty text.
    LoopbackHttpServer plain(answering(R"({"pid":7,"error":0,"gold":40})"));
    server->url = plain.url("/api");
    log().clear();
    EXPECT_EQ(send()->error, -1);
    EXPECT_TRUE(log().contains("post error : text is empty"));
}

TEST_F(RealServerTest, ARequestThatTakesTooLongTimesOut) {
    // The 3 s delay lies far beyond the 0.3 s limit set below, and that limit well inside the 5 s
    // send() waits. The server's destructor cuts the delay short, so the test does not last the
    // full 3 s.
    LoopbackHttpServer http([](const Received&) { return LoopbackHttpServer::Reply{200, "{}", 3}; });
    server->url = http.url("/api");
    server->configure(false, true, false, 0.3);
    std::shared_ptr<S2C> answer = send();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->error, -1);
    EXPECT_TRUE(log().contains("post error : timed out"));
}

TEST_F(RealServerTest, HttpsChecksTheCertificateAndTheHostName) {
    // url() addresses the server by number, so a matching certificate needs an IP entry; a DNS
    // entry does not cover it.
    testing_server::Identity good = ca.issue("IP:127.0.0.1");
    testing_server::Identity wrongHost = ca.issue("DNS:other.test");
    // The client was given the PEM file of ca, not of this authority, so what it signs has no
    // known issuer, even with the right address.
    TestCertificateAuthority stranger("Unknown CA");
    testing_server::Identity untrusted = stranger.issue("IP:127.0.0.1");
    const std::string body = R"({"pid":7,"error":0,"gold":9})";

    // Both ways of sending have to enforce the same certificate checks.
    for (bool async : {true, false}) {
        SCOPED_TRACE(async ? "async" : "sync");
        server->configure(true, async, false);
        LoopbackHttpServer trusted(answering(body), &good);
        server->url = trusted.url("/api");
        auto parsed = std::dynamic_pointer_cast<CatchResponse>(send());
        ASSERT_NE(parsed, nullptr);
        EXPECT_EQ(parsed->gold, 9);

        LoopbackHttpServer foreign(answering(body), &untrusted);
        server->url = foreign.url("/api");
        log().clear();
        EXPECT_EQ(send()->error, -1);
        EXPECT_TRUE(log().contains("post error : SSL certificate problem"));
        // The handshake fails before the request is sent, so its body never reaches the foreign
        // server.
        EXPECT_TRUE(foreign.received().empty());

        // Signed by the known authority, so the name is the sole reason for refusal.
        LoopbackHttpServer misnamed(answering(body), &wrongHost);
        server->url = misnamed.url("/api");
        log().clear();
        EXPECT_EQ(send()->error, -1);
        EXPECT_TRUE(log().contains("no alternative certificate subject name matches"));
        EXPECT_TRUE(misnamed.received().empty());
    }
}

TEST_F(RealServerTest, PlainHttpOnlyToTheLoopbackHost) {
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"http://api.tidewake.game/v1", "plain http is only allowed to the loopback host"},
        {"http://127.0.0.1.evil.test/", "plain http is only allowed to the loopback host"},
        {"ftp://127.0.0.1/", "invalid server address"},
        {"", "invalid server address"},
    };
    for (const auto& [url, text] : refused) {
        SCOPED_TRACE(url);
        server->url = url;
        log().clear();
        EXPECT_EQ(send()->error, -1);
        EXPECT_TRUE(log().contains("post error : " + text));
    }
    server->configure(true, true, false);
    // With https switched on, even the loopback host is refused over plain http. Nothing needs to
    // listen on this port: the expected text is about the scheme, not about a failed connection.
    server->url = "http://127.0.0.1:1/api";
    EXPECT_EQ(send()->error, -1);
    EXPECT_TRUE(log().contains("post error : https is required"));
}

TEST_F(RealServerTest, AProtocolWithoutParserAnswersNull) {
    LoopbackHttpServer http(answering(R"({"pid":8})"));
    server->url = http.url("/api");
    bool answered = false;
    // Starts as a non-null error, so the null at the end can only come from the callback.
    std::shared_ptr<S2C> answer = S2C::createError(5);
    // Protocol 8 has no parser, since the fixture adds one for 7 alone. send() always asks with 7,
    // hence the request and the wait loop written out here.
    servers->request(TestServers::eType::Real, testing_server::catchRequest(1, 8), [&](std::shared_ptr<S2C> r) {
        answered = true;
        answer = r;
    });
    for (int i = 0; i < 5000 && !answered; ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(answered);
    EXPECT_EQ(answer, nullptr);
}
