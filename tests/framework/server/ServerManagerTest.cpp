/*
 * Checks how ServerManager queues requests and hands them to a server, with a VirtualServer that
 * answers in process in place of a network. request() puts a packet in the queue, and running a
 * frame takes one out and calls its callback. The fixture registers the virtual server alone, so
 * requests for the real type find none. record() gathers results in one list, which lets a test
 * compare values and order together.
 */
#include "framework/server/ServerManager.h"

#include <gtest/gtest.h>

#include "framework/server/VirtualServer.h"
#include "tests/framework/server/ServerTestTypes.h"
#include "tests/support/EngineTest.h"

using engine::Ref;
using testing_server::CatchRequest;
using testing_server::CatchResponse;
using testing_server::kCatchProtocol;
using testing_server::TestServers;
using Zelkor::S2C;

namespace {

// Answers a catch with gold = 10 × fish id; fish 0 is a protocol error 3; fish 13 throws.
class CatchProtocol : public Zelkor::Protocol {
public:
    // Errors come back in two ways: a returned error keeps its own number (2 for an unreadable
    // packet, 3 for fish 0), while an exception is left for the server to turn into an answer.
    std::shared_ptr<S2C> process(const std::string& packet) override {
        auto request = fromJson<CatchRequest>(packet);
        if (!request) return S2C::createError(2);
        if (request->fishId == 13) throw std::runtime_error("unlucky fish");
        if (request->fishId == 0) return S2C::createError(3);
        auto response = std::make_shared<CatchResponse>();
        response->pid = kCatchProtocol;
        response->gold = 10 * request->fishId;
        return response;
    }
};

class EchoServer : public Zelkor::VirtualServer {
public:
    void createDBs() override {}
    void addProtocols() override { addProtocol(kCatchProtocol, std::make_unique<CatchProtocol>()); }
};

class ServerManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        servers = makeObject("Servers")->addComponent<TestServers>();
        servers->createServer<EchoServer>(TestServers::eType::Virtual);
    }
    // Turns an answer into one number: gold for a CatchResponse, otherwise the error code. The
    // answer must not be null, because the second case reads from it.
    Zelkor::Server::Callback record() {
        return [this](std::shared_ptr<S2C> r) {
            auto c = std::dynamic_pointer_cast<CatchResponse>(r);
            answers.push_back(c ? c->gold : r->error);
        };
    }

    Ref<TestServers> servers;
    std::vector<int64_t> answers;
};

}  // namespace

TEST_F(ServerManagerTest, ThreeRequestsGoOutOverThreeFramesInOrder) {
    for (int32_t fish : {1, 2, 3}) servers->request(TestServers::eType::Virtual, testing_server::catchRequest(fish), record());
    EXPECT_EQ(servers->requestCount(), 3u);
    EXPECT_TRUE(answers.empty());
    // One request goes out per frame, the oldest first: fish 1 gives 10 after the first frame, and
    // fish 2 and 3 wait.
    frames(1);
    EXPECT_EQ(answers, (std::vector<int64_t>{10}));
    frames(1);
    EXPECT_EQ(answers, (std::vector<int64_t>{10, 20}));
    frames(1);
    EXPECT_EQ(answers, (std::vector<int64_t>{10, 20, 30}));
    EXPECT_EQ(servers->requestCount(), 0u);
}

TEST_F(ServerManagerTest, PidZeroIsDroppedWithItsText) {
    servers->request(TestServers::eType::Virtual, testing_server::catchRequest(1, 0), record());
    // Looked for before a frame runs: the packet is refused inside request() itself.
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Invalid packet, protocol is zero"));
    frames(2);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(servers->requestCount(), 0u);
}

TEST_F(ServerManagerTest, MissingPacketCallbackOrServerNeverCrash) {
    // Each call lacks one thing: the packet, the callback, then the server. Three frames would be
    // enough to take out three queued requests.
    servers->request(TestServers::eType::Virtual, nullptr, record());
    servers->request(TestServers::eType::Virtual, testing_server::catchRequest(2), {});
    servers->request(TestServers::eType::Real, testing_server::catchRequest(2), record());
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Failed request, server is null"));
    frames(3);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(ServerManagerTest, ProtocolErrorsAndThrowingHandlersAnswerErrors) {
    servers->request(TestServers::eType::Virtual, testing_server::catchRequest(0), record());
    servers->request(TestServers::eType::Virtual, testing_server::catchRequest(13), record());
    servers->request(TestServers::eType::Virtual, testing_server::catchRequest(4, 99), record());
    frames(3);
    // Three requests but two answers: 3 from fish 0 and -1 from the exception. Protocol 99 is
    // unknown to the server, which logs it without calling back.
    EXPECT_EQ(answers, (std::vector<int64_t>{3, -1}));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Protocol error 3"));
    EXPECT_TRUE(log().contains("unlucky fish"));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Failed VirtualServer.update(), 99 protocol don't exist"));
}

TEST_F(ServerManagerTest, DuplicateServerTypeIsRefused) {
    // The refused call returns null and the first server stays in place, as the lookup by number 1
    // shows.
    EXPECT_EQ(servers->createServer<EchoServer>(TestServers::eType::Virtual), nullptr);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Duplicated server type 1"));
    EXPECT_NE(servers->getServer<EchoServer>(1), nullptr);
    // The slot is filled but holds another class, so a lookup by the wrong type gives null, just
    // like the empty slot 2.
    EXPECT_EQ(servers->getServer<testing_server::TestRealServer>(1), nullptr);
    EXPECT_EQ(servers->getServer<EchoServer>(2), nullptr);
}
