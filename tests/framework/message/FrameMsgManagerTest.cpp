/*
 * Drives a per-frame message queue through simulated frames and checks what ran, what still waits
 * and what was logged. A test sets the bus's budget with initialize, posts closures wrapped as
 * messages, then steps frames, whose late phase drains the queue up to that budget. A delayed
 * message leaves the queue in that drain but runs later, from a routine on scaled time. The
 * closures write to locals of the test, which must outlive them.
 */
#include "framework/message/FrameMsgManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "tests/support/EngineReset.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogType;
using Zelkor::Msg;
using Zelkor::MsgPtr;

// Passing itself as the template argument gives these tests a bus type of their own, and the using
// declaration lets them read the queue length.
class TestBus : public Zelkor::FrameMsgManager<TestBus> {
public:
    using FrameMsgManager::msgCount;
};

class FnMsg : public Msg {
public:
    explicit FnMsg(std::function<void()> f, int32_t priority = 0, float delay = 0.0f)
        : Msg(priority, delay), m_f(std::move(f)) {}
    void action() override { m_f(); }

private:
    std::function<void()> m_f;
};

// Posts one message from its own late phase in frame `at`.
class LatePoster : public engine::Behaviour {
public:
    std::function<void()> post;
    int64_t at = 0;
    void onLateUpdate() override {
        // The equality makes this fire in a single frame. Set `post` before that frame comes,
        // since calling an empty std::function throws std::bad_function_call.
        if (engine::Time::frameCount() == at) post();
    }
};

class FrameMsgManagerTest : public testing_support::EngineTest {
protected:
    TestBus& bus() { return *TestBus::instance(); }
    MsgPtr counting(int* counter, float delay = 0.0f) {
        return std::make_shared<FnMsg>([counter] { ++*counter; }, 0, delay);
    }
    std::vector<std::string> warnings() { return log().of(LogType::Warning); }
};

TEST_F(FrameMsgManagerTest, RunsTheBudgetPerFrameAndWarnsOnOverload) {
    bus().initialize(50);
    int ran = 0;
    // Frame 1 runs 50 and leaves 150, three times the budget, which draws the warning; frame 2
    // leaves 100, which does not.
    for (int i = 0; i < 200; ++i) bus().addMsg(counting(&ran));
    EXPECT_EQ(ran, 0);  // nothing before the late phase
    frames(1);
    EXPECT_EQ(ran, 50);
    EXPECT_EQ(bus().msgCount(), 150u);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings()[0].find("Over frame msg count 150, oneTimeProcessCount 50"), std::string::npos);
    frames(1);  // 100 left < 150: no warning
    EXPECT_EQ(ran, 100);
    EXPECT_EQ(warnings().size(), 1u);
    frames(3);
    EXPECT_EQ(ran, 200);
}

// Without initialize the budget is 0, so the message stays queued and is reported again in each of
// the three frames.
TEST_F(FrameMsgManagerTest, NeverInitialisedRunsNothingAndWarnsEveryFrame) {
    int ran = 0;
    bus().addMsg(counting(&ran));
    frames(3);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(warnings().size(), 3u);
    EXPECT_NE(warnings()[0].find("Over frame msg count 1, oneTimeProcessCount 0"), std::string::npos);
}

TEST_F(FrameMsgManagerTest, PostingOrderRegardlessOfPriorityAndPostsFromActionsRunInTheSameDrain) {
    bus().initialize(10);
    std::vector<int> order;
    bus().addMsg(std::make_shared<FnMsg>([&] { order.push_back(1); }, 9));
    bus().addMsg(std::make_shared<FnMsg>(
        [&] {
            order.push_back(2);
            // Posted while the drain is under way, this lands behind message 3 and still runs in
            // frame 1, as four messages fit the budget of 10.
            bus().addMsg(std::make_shared<FnMsg>([&] { order.push_back(4); }));
        },
        0));
    bus().addMsg(std::make_shared<FnMsg>([&] { order.push_back(3); }, 100));
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(FrameMsgManagerTest, DelayCountsScaledTimeFromWhenTheMessageIsTaken) {
    bus().initialize(10);
    int ran = 0;
    // With scaled time stopped the message is still taken from the queue, but its 0.5 s wait makes
    // no progress.
    engine::Time::setTimeScale(0.0f);
    bus().addMsg(counting(&ran, 0.5f));
    frames(120);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(bus().msgCount(), 0u);  // taken, waiting in its routine
    engine::Time::setTimeScale(1.0f);
    frames(29);  // 29/60 s < 0.5 s
    EXPECT_EQ(ran, 0);
    frames(2);
    EXPECT_EQ(ran, 1);
}

TEST_F(FrameMsgManagerTest, ThrowingActionEndsTheDrainAndIsGone) {
    bus().initialize(1);  // 3 waiting after the throw would warn if the warning were reached
    int ran = 0;
    // The throwing message uses up frame 1 and is not retried. The three behind it stay queued,
    // and frame 2 runs one of them.
    bus().addMsg(std::make_shared<FnMsg>([] { throw std::runtime_error("boom"); }));
    for (int i = 0; i < 3; ++i) bus().addMsg(counting(&ran));
    frames(1);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(exceptions().size(), 1u);
    EXPECT_TRUE(log().contains(LogType::Error, "exception: boom"));
    EXPECT_TRUE(warnings().empty());
    frames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(exceptions().size(), 1u);
}

TEST_F(FrameMsgManagerTest, NullMessageIsAssertedThenReportedAndDropped) {
    bus().initialize(1);  // 3 waiting after the null one would warn if the warning were reached
    int ran = 0;
    // The assertion is logged at posting time, yet the null still enters the queue and costs frame
    // 1 its drain.
    bus().addMsg(nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed:"));
    for (int i = 0; i < 3; ++i) bus().addMsg(counting(&ran));
    frames(1);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(exceptions().size(), 1u);
    EXPECT_TRUE(warnings().empty());
    frames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(FrameMsgManagerTest, DisposeDropsWaitingAndPendingDelayedMessages) {
    bus().initialize(5);
    int ran = 0;
    bus().addMsg(counting(&ran, 0.1f));
    frames(1);
    bus().addMsg(counting(&ran));
    // Here one message waits out its 0.1 s in a routine and the other is still queued. The 20
    // frames that follow, about 0.33 s, would be enough to run both.
    bus().Dispose();
    frames(20);
    EXPECT_EQ(ran, 0);
}

TEST_F(FrameMsgManagerTest, PostsFromOtherThreadsAllArrive) {
    // Four threads post 250 messages each while this thread drains. The frame limit in the loop
    // keeps a lost message from hanging the test.
    bus().initialize(1000);
    std::atomic<int> ran{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i) bus().addMsg(std::make_shared<FnMsg>([&] { ++ran; }));
        });
    while (ran.load() < 1000 && engine::Time::frameCount() < 1000) frames(1);
    for (auto& t : threads) t.join();
    // After the joins no further post can come, so one frame with a budget of 1000 clears whatever
    // is left.
    frames(1);
    EXPECT_EQ(ran.load(), 1000);
}

}  // namespace

TEST_F(FrameMsgManagerTest, APostFromALatePhaseRunsInTheNextFrameWhateverTheCreationOrder) {
    for (bool posterFirst : {true, false}) {
        // Restarts the frame count, so that frame 2 lies ahead again in the second pass.
        testing_support::resetEngine();
        engine::Ref<LatePoster> poster;
        if (posterFirst) poster = makeObject("poster")->addComponent<LatePoster>();
        bus().initialize(50);
        if (!posterFirst) poster = makeObject("poster")->addComponent<LatePoster>();
        int64_t ranIn = 0;
        poster->at = 2;
        poster->post = [&] { bus().addMsg(std::make_shared<FnMsg>([&] { ranIn = engine::Time::frameCount(); })); };
        frames(4);
        EXPECT_EQ(ranIn, 3) << (posterFirst ? "poster made first" : "bus made first");
    }
}
