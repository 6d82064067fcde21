/*
 * Checks a message queue that its owner pumps by calling update, with no frames involved. Each
 * update runs messages up to the budget from initialize, on the calling thread, while other
 * threads may post through addMsg.
 */
#include "framework/message/ThreadMsgManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {

using engine::LogType;

class Worker : public Zelkor::ThreadMsgManager<Worker> {
public:
    using ThreadMsgManager::msgCount;
};

class FnMsg : public Zelkor::Msg {
public:
    explicit FnMsg(std::function<void()> f, float delay = 0.0f) : Msg(0, delay), m_f(std::move(f)) {}
    void action() override { m_f(); }

private:
    std::function<void()> m_f;
};

class ThreadMsgManagerTest : public testing_support::EngineTest {};

TEST_F(ThreadMsgManagerTest, UpdateRunsTheBudgetAtOnceIgnoringDelays) {
    Worker& w = Worker::instance();
    w.initialize(2);
    int ran = 0;
    // The 5 s delay has no effect here. The first update leaves 6 of 8, three times the budget,
    // and warns; the second leaves 4 and stays quiet.
    for (int i = 0; i < 8; ++i) w.addMsg(std::make_shared<FnMsg>([&] { ++ran; }, 5.0f));
    w.update();
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(log().contains(LogType::Warning, "Over thread msg count 6, oneTimeProcessCount 2"));
    w.update();
    EXPECT_EQ(ran, 4);
    EXPECT_EQ(log().of(LogType::Warning).size(), 1u);  // 4 < 6
}

TEST_F(ThreadMsgManagerTest, ThrowingOrNullMessageEndsTheDrain) {
    Worker& w = Worker::instance();
    w.initialize(10);
    int ran = 0;
    // The throwing message ends the first update and the null one ends the second, each with one
    // logged exception, so the good message runs in the third.
    w.addMsg(std::make_shared<FnMsg>([] { throw std::runtime_error("bad"); }));
    w.addMsg(nullptr);
    w.addMsg(std::make_shared<FnMsg>([&] { ++ran; }));
    w.update();
    EXPECT_EQ(ran, 0);
    w.update();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(exceptions().size(), 2u);
    w.update();
    EXPECT_EQ(ran, 1);
    w.addMsg(std::make_shared<FnMsg>([&] { ++ran; }));
    w.Dispose();
    EXPECT_EQ(w.msgCount(), 0u);
}

TEST_F(ThreadMsgManagerTest, ProducersOnOtherThreadsWhileTheOwnerDrains) {
    Worker& w = Worker::instance();
    w.initialize(64);
    std::atomic<int> ran{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
        producers.emplace_back([&] {
            for (int i = 0; i < 500; ++i) w.addMsg(std::make_shared<FnMsg>([&] { ++ran; }));
        });
    // The spin limit turns a lost message into a failed check instead of a hang.
    for (int spins = 0; ran.load() < 2000 && spins < 1000000; ++spins) w.update();
    // Joining comes before the last drain: once the producers are done, a count of 0 means that
    // nothing more can arrive.
    for (auto& p : producers) p.join();
    while (w.msgCount() > 0) w.update();
    EXPECT_EQ(ran.load(), 2000);
}

}  // namespace
