/*
 * Exercises both directions of the bridge. Calls to the host go through callActivity and
 * callStatic, which run scripted functions and record each attempt; replies go through sendMessage
 * into a queue that dispatchPending hands to the dispatcher. Whether a host call succeeds also
 * depends on the current activity and on the platform held by Application.
 */
#include "engine/device/AndroidBridge.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/device/Application.h"
#include "tests/support/LogCapture.h"

using engine::AndroidBridge;
using engine::Application;
using engine::HostMessage;
using engine::LogType;
using testing_support::LogCapture;

namespace {

// Application is reset along with the bridge because tests change its platform and language, and
// both decide how the bridge answers.
class AndroidBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::reset();
        AndroidBridge::reset();
    }
    void TearDown() override {
        AndroidBridge::reset();
        Application::reset();
    }
};

TEST_F(AndroidBridgeTest, HostCallsAreRecordedWithTheirArgument) {
    std::vector<std::string> seen;
    // The marker keeps a call without an argument distinct from one that passes a text.
    AndroidBridge::setHostMethod(
        "ShowVideo", [&](const std::optional<std::string>& arg) { seen.push_back(arg.value_or("<none>")); });
    EXPECT_TRUE(AndroidBridge::callActivity("ShowVideo"));
    EXPECT_TRUE(AndroidBridge::callActivity("ShowVideo", "chest"));
    EXPECT_TRUE(AndroidBridge::callActivity("ShowYS"));  // unscripted: accepted, does nothing

    EXPECT_EQ(seen, (std::vector<std::string>{"<none>", "chest"}));
    auto calls = AndroidBridge::calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "ShowVideo");
    EXPECT_FALSE(calls[0].argument.has_value());
    // An empty optional never equals a text, so this also checks that the argument is present.
    EXPECT_EQ(calls[1].argument, "chest");
    EXPECT_EQ(calls[2].method, "ShowYS");
    for (const auto& call : calls) EXPECT_TRUE(call.succeeded);
}

// Covers three causes in turn: the host function throws, there is no activity, and the platform is
// not Android. Each call returns false and is recorded as not succeeded, but nothing is logged, so
// the return value is the caller's only direct sign of failure.
TEST_F(AndroidBridgeTest, FailuresAreSwallowedSilently) {
    LogCapture log;
    AndroidBridge::setHostMethod("CleanPackageData",
                                 [](const auto&) { throw std::runtime_error("host broke"); });
    EXPECT_FALSE(AndroidBridge::callActivity("CleanPackageData"));

    // An empty name means that there is no current activity.
    AndroidBridge::setCurrentActivity("");
    EXPECT_FALSE(AndroidBridge::hasActivity());
    EXPECT_FALSE(AndroidBridge::callActivity("ShowPause"));

    // The activity is put back first, so that the platform alone can make the next call fail.
    AndroidBridge::setCurrentActivity("TidewakeActivity");
    Application::setPlatform(engine::DevicePlatform::IPhone);
    int ran = 0;
    AndroidBridge::setHostMethod("Time", [&](const auto&) { ++ran; });
    EXPECT_FALSE(AndroidBridge::callActivity("Time"));
    // The call was refused before the scripted function could run.
    EXPECT_EQ(ran, 0);

    auto calls = AndroidBridge::calls();
    ASSERT_EQ(calls.size(), 3u);
    for (const auto& call : calls) EXPECT_FALSE(call.succeeded);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AndroidBridgeTest, HostRepliesAreDeliveredOnTheNextDrainInOrder) {
    // A scripted host that answers a rewarded video the way the real one does.
    AndroidBridge::setHostMethod(
        "ShowVideo", [](const auto&) { AndroidBridge::sendMessage("ShowADManager", "RewardCallBack"); });
    std::vector<std::string> delivered;
    AndroidBridge::setDispatcher([&](const HostMessage& m) {
        delivered.push_back(m.objectName + "." + m.methodName + "(" + m.text + ")");
        // Sent during delivery: waits for the next drain.
        if (m.text == "first") AndroidBridge::sendMessage("ShowADManager", "RewardCallBack", "late");
        return true;
    });

    // The scripted reply is queued during this call, ahead of "first", and carries no text; that
    // is why the first delivery below shows empty brackets.
    AndroidBridge::callActivity("ShowVideo");
    AndroidBridge::sendMessage("ShowADManager", "RewardCallBack", "first");
    EXPECT_TRUE(delivered.empty());  // queued, not delivered inside the call
    EXPECT_EQ(AndroidBridge::pendingMessageCount(), 2u);

    // A drain covers just the messages that were waiting when it began. Without that limit, a
    // receiver that answers every message with another would keep one drain running forever.
    EXPECT_EQ(AndroidBridge::dispatchPending(), 2u);
    EXPECT_EQ(delivered, (std::vector<std::string>{"ShowADManager.RewardCallBack()",
                                                   "ShowADManager.RewardCallBack(first)"}));
    EXPECT_EQ(AndroidBridge::dispatchPending(), 1u);
    EXPECT_EQ(delivered.back(), "ShowADManager.RewardCallBack(late)");
    EXPECT_EQ(AndroidBridge::dispatchPending(), 0u);
}

TEST_F(AndroidBridgeTest, UndeliverableMessagesAreDroppedWithALogAndWaitWithoutDispatcher) {
    AndroidBridge::sendMessage("Nobody", "RewardCallBack");
    AndroidBridge::sendMessage("Thrower", "RewardCallBack");
    AndroidBridge::sendMessage("ShowADManager", "RewardCallBack");
    EXPECT_EQ(AndroidBridge::dispatchPending(), 0u);  // nobody to hand them to yet: they wait
    EXPECT_EQ(AndroidBridge::pendingMessageCount(), 3u);

    LogCapture log;
    // Gives each queued message its own fate: false for Nobody leads to a warning, the throw for
    // Thrower to a logged exception, and true for ShowADManager to a delivery.
    AndroidBridge::setDispatcher([](const HostMessage& m) {
        if (m.objectName == "Thrower") throw std::runtime_error("receiver failed");
        return m.objectName == "ShowADManager";
    });
    // The result counts deliveries, not messages taken: three leave the queue and one is counted.
    // The two failures are not kept for another try.
    EXPECT_EQ(AndroidBridge::dispatchPending(), 1u);
    EXPECT_EQ(AndroidBridge::pendingMessageCount(), 0u);
    EXPECT_TRUE(log.contains(LogType::Warning, "Nobody"));
    EXPECT_TRUE(log.contains(LogType::Exception, "receiver failed"));
}

// Four threads send 100 messages each without a lock of their own, so sendMessage has to guard the
// queue; an unguarded one could lose entries and miss the total of 400.
TEST_F(AndroidBridgeTest, MessagesFromOtherThreadsAllArrive) {
    std::vector<std::thread> hosts;
    for (int t = 0; t < 4; ++t)
        hosts.emplace_back([] {
            for (int i = 0; i < 100; ++i) AndroidBridge::sendMessage("ShowADManager", "RewardCallBack");
        });
    // Every send must be finished before the drain for the count to be certain. A std::thread that
    // is still joinable when destroyed would also end the program.
    for (auto& host : hosts) host.join();
    int count = 0;
    // The comparison is true for every message, so one expression both counts it and reports it as
    // delivered.
    AndroidBridge::setDispatcher([&](const HostMessage&) { return ++count > 0; });
    EXPECT_EQ(AndroidBridge::dispatchPending(), 400u);
    EXPECT_EQ(count, 400);
}

}  // namespace

// callStatic returns an optional text, and nullopt stands for each failure: an unknown class, a
// method that throws, or a platform other than Android.
TEST_F(AndroidBridgeTest, HostClassCallsAnswerTextsAndFailSilently) {
    // Unscripted, the locale class answers the device language's locale.
    EXPECT_EQ(AndroidBridge::callStatic(AndroidBridge::kLocaleClass, AndroidBridge::kLocaleDefault), "en_US");
    Application::setSystemLanguage(engine::SystemLanguage::ChineseSimplified);
    EXPECT_EQ(AndroidBridge::callStatic(AndroidBridge::kLocaleClass, AndroidBridge::kLocaleDefault), "zh_CN");
    EXPECT_EQ(AndroidBridge::callStatic("com.host.Unknown", "anything"), std::nullopt);

    AndroidBridge::setHostClassMethod("com.host.Store", "pageOf", [](const std::vector<std::string>& args) {
        if (args.empty()) throw std::runtime_error("no package");
        return std::optional<std::string>("market://details?id=" + args.front());
    });
    EXPECT_EQ(AndroidBridge::callStatic("com.host.Store", "pageOf", {"com.tidewake.fishing"}),
              "market://details?id=com.tidewake.fishing");
    EXPECT_EQ(AndroidBridge::callStatic("com.host.Store", "pageOf"), std::nullopt);  // threw

    // Off Android even the built-in locale answer is refused, though the attempt is still recorded
    // as the sixth call.
    Application::setPlatform(engine::DevicePlatform::LinuxDesktop);
    EXPECT_EQ(AndroidBridge::callStatic(AndroidBridge::kLocaleClass, AndroidBridge::kLocaleDefault), std::nullopt);

    const auto calls = AndroidBridge::calls();
    ASSERT_EQ(calls.size(), 6u);
    // A static call is recorded under its class and method names joined by a dot.
    EXPECT_EQ(calls[0].method, "java.util.Locale.getDefault");
    EXPECT_EQ(calls[3].argument, "com.tidewake.fishing");
    std::vector<bool> succeeded;
    for (const auto& call : calls) succeeded.push_back(call.succeeded);
    // In call order: two locale answers, the unknown class, the store page, the call that threw,
    // and the one off Android.
    EXPECT_EQ(succeeded, (std::vector<bool>{true, true, false, true, false, false}));
}
