/*
 * Exercises the bridge between engine code and an Android host, with the host scripted by handlers
 * and content the tests install. Outgoing requests pass through callActivity, callStatic,
 * getStatic and managedQuery, and each leaves an entry in calls() whether it succeeds or not.
 * Messages from the host travel the other way: sendMessage queues them and dispatchPending hands
 * them to the dispatcher. Whether a request succeeds also depends on the current activity and on
 * the platform set in Application, so the tests change these between calls. That state is static
 * and shared, so it is reset around each test.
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

// Gives every test a bridge with a current activity and an empty call record; the exact calls()
// sizes below depend on that. The handlers that tests install capture locals by reference, and
// those locals are gone once the test body returns, so no handler may be called from a later test.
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
    AndroidBridge::setHostMethod(
        "ShowVideo", [&](const std::optional<std::string>& arg) { seen.push_back(arg.value_or("<none>")); });
    EXPECT_TRUE(AndroidBridge::callActivity("ShowVideo"));
    EXPECT_TRUE(AndroidBridge::callActivity("ShowVideo", "chest"));
    EXPECT_TRUE(AndroidBridge::callActivity("ShowYS"));  // unscripted: accepted, does nothing

    EXPECT_EQ(seen, (std::vector<std::string>{"<none>", "chest"}));
    // Entries are in call order, and the unscripted ShowYS is among them although no handler ran
    // for it.
    auto calls = AndroidBridge::calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "ShowVideo");
    EXPECT_FALSE(calls[0].argument.has_value());
    EXPECT_EQ(calls[1].argument, "chest");
    EXPECT_EQ(calls[2].method, "ShowYS");
    for (const auto& call : calls) EXPECT_TRUE(call.succeeded);
}

// Covers three separate causes of a refused call: a throwing handler, no current activity, and a
// platform other than Android. The caller sees only false.
TEST_F(AndroidBridgeTest, FailuresAreSwallowedSilently) {
    LogCapture log;
    AndroidBridge::setHostMethod("CleanPackageData",
                                 [](const auto&) { throw std::runtime_error("host broke"); });
    EXPECT_FALSE(AndroidBridge::callActivity("CleanPackageData"));

    // An empty name stands for having no activity at all.
    AndroidBridge::setCurrentActivity("");
    EXPECT_FALSE(AndroidBridge::hasActivity());
    EXPECT_FALSE(AndroidBridge::callActivity("ShowPause"));

    // The activity is put back first, so the platform is the only thing left that can refuse the
    // next call.
    AndroidBridge::setCurrentActivity("TidewakeActivity");
    Application::setPlatform(engine::DevicePlatform::IPhone);
    int ran = 0;
    AndroidBridge::setHostMethod("Time", [&](const auto&) { ++ran; });
    EXPECT_FALSE(AndroidBridge::callActivity("Time"));
    // The handler was installed but not entered: the platform is checked before the host method
    // runs.
    EXPECT_EQ(ran, 0);

    auto calls = AndroidBridge::calls();
    // Refused calls are recorded too, one for each cause above.
    ASSERT_EQ(calls.size(), 3u);
    for (const auto& call : calls) EXPECT_FALSE(call.succeeded);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AndroidBridgeTest, HostRepliesAreDeliveredOnTheNextDrainInOrder) {
    // A scripted host that answers a rewarded video the way the real one does.
    AndroidBridge::setHostMethod(
        "ShowVideo", [](const auto&) { AndroidBridge::sendMessage("ShowADManager", "RewardCallBack"); });
    std::vector<std::string> delivered;
    // Returning true reports the message as delivered, which is what dispatchPending counts.
    AndroidBridge::setDispatcher([&](const HostMessage& m) {
        delivered.push_back(m.objectName + "." + m.methodName + "(" + m.text + ")");
        // Sent during delivery: waits for the next drain.
        if (m.text == "first") AndroidBridge::sendMessage("ShowADManager", "RewardCallBack", "late");
        return true;
    });

    // The handler sends its reply while callActivity is still running, so that reply is queued
    // ahead of "first" and is delivered before it.
    AndroidBridge::callActivity("ShowVideo");
    AndroidBridge::sendMessage("ShowADManager", "RewardCallBack", "first");
    EXPECT_TRUE(delivered.empty());  // queued, not delivered inside the call
    EXPECT_EQ(AndroidBridge::pendingMessageCount(), 2u);

    // The drain handles the two messages queued when it began. "late" joins the queue while
    // "first" is being delivered, so it is left for the drain below, which returns 1.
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
    // Gives each of the three queued messages a different outcome: Nobody is refused with false,
    // Thrower throws, and ShowADManager is accepted.
    AndroidBridge::setDispatcher([](const HostMessage& m) {
        if (m.objectName == "Thrower") throw std::runtime_error("receiver failed");
        return m.objectName == "ShowADManager";
    });
    // Only accepted messages count, so three queued give 1. The accepted one was sent last, which
    // shows that a refusal or an exception does not stop the drain. Both failed messages leave the
    // queue and are not retried.
    EXPECT_EQ(AndroidBridge::dispatchPending(), 1u);
    EXPECT_EQ(AndroidBridge::pendingMessageCount(), 0u);
    EXPECT_TRUE(log.contains(LogType::Warning, "Nobody"));
    EXPECT_TRUE(log.contains(LogType::Exception, "receiver failed"));
}

TEST_F(AndroidBridgeTest, MessagesFromOtherThreadsAllArrive) {
    std::vector<std::thread> hosts;
    for (int t = 0; t < 4; ++t)
        hosts.emplace_back([] {
            for (int i = 0; i < 100; ++i) AndroidBridge::sendMessage("ShowADManager", "RewardCallBack");
        });
    // All senders are joined before the drain, so the expected total is exact: 4 threads times 100
    // messages is 400.
    for (auto& host : hosts) host.join();
    int count = 0;
    // The count is at least 1 after the increment, so this returns true every time and each
    // message counts as delivered.
    AndroidBridge::setDispatcher([&](const HostMessage&) { return ++count > 0; });
    EXPECT_EQ(AndroidBridge::dispatchPending(), 400u);
    EXPECT_EQ(count, 400);
}

}  // namespace

TEST_F(AndroidBridgeTest, HostClassCallsAnswerTextsAndFailSilently) {
    // Unscripted, the locale class answers the device language's locale.
    EXPECT_EQ(AndroidBridge::callStatic(AndroidBridge::kLocaleClass, AndroidBridge::kLocaleDefault), "en_US");
    Application::setSystemLanguage(engine::SystemLanguage::ChineseSimplified);
    EXPECT_EQ(AndroidBridge::callStatic(AndroidBridge::kLocaleClass, AndroidBridge::kLocaleDefault), "zh_CN");
    // A class nobody scripted gives nullopt, unlike an unscripted activity method, which is
    // accepted.
    EXPECT_EQ(AndroidBridge::callStatic("com.host.Unknown", "anything"), std::nullopt);

    AndroidBridge::setHostClassMethod("com.host.Store", "pageOf", [](const std::vector<std::string>& args) {
        if (args.empty()) throw std::runtime_error("no package");
        return std::optional<std::string>("market://details?id=" + args.front());
    });
    EXPECT_EQ(AndroidBridge::callStatic("com.host.Store", "pageOf", {"com.tidewake.fishing"}),
              "market://details?id=com.tidewake.fishing");
    EXPECT_EQ(AndroidBridge::callStatic("com.host.Store", "pageOf"), std::nullopt);  // threw

    // Off Android even the built-in locale answer is withheld.
    Application::setPlatform(engine::DevicePlatform::LinuxDesktop);
    EXPECT_EQ(AndroidBridge::callStatic(AndroidBridge::kLocaleClass, AndroidBridge::kLocaleDefault), std::nullopt);

    const auto calls = AndroidBridge::calls();
    ASSERT_EQ(calls.size(), 6u);
    // Static calls are recorded as class name, dot, method name.
    EXPECT_EQ(calls[0].method, "java.util.Locale.getDefault");
    EXPECT_EQ(calls[3].argument, "com.tidewake.fishing");
    std::vector<bool> succeeded;
    for (const auto& call : calls) succeeded.push_back(call.succeeded);
    // In call order: two locale answers, the unknown class, pageOf with a package, pageOf without
    // one, and the locale call on Linux.
    EXPECT_EQ(succeeded, (std::vector<bool>{true, true, false, true, false, false}));
}

namespace {

// Two rows of three columns, with no row set to fail.
engine::HostContent gallery() {
    return {
        {"_id", "_data", "title"}, {{"1", "/sdcard/a.png", "A"}, {"2", "/sdcard/b.jpg", "B"}}, std::nullopt};
}

}  // namespace

TEST_F(AndroidBridgeTest, ContentQueriesWalkTheScriptedRowsInTheProjectionsColumns) {
    const std::string activity =
        AndroidBridge::getStatic(AndroidBridge::kPlayerClass, AndroidBridge::kCurrentActivity);
    EXPECT_EQ(activity, "TidewakeActivity");
    const std::string external =
        AndroidBridge::getStatic(AndroidBridge::kImagesMediaClass, AndroidBridge::kExternalContentUri);
    const std::string internal =
        AndroidBridge::getStatic(AndroidBridge::kImagesMediaClass, AndroidBridge::kInternalContentUri);
    EXPECT_EQ(external, "content://media/external/images/media");
    EXPECT_EQ(internal, "content://media/internal/images/media");

    AndroidBridge::setContent(external, gallery());
    // The projection reverses the stored order of these columns. "title" is third in the stored
    // content but gets index 0 here, so indexes follow the projection.
    engine::ContentCursor cursor = AndroidBridge::managedQuery(activity, external, {"title", "_data"});
    EXPECT_EQ(cursor.getCount(), 2);
    EXPECT_EQ(cursor.getColumnIndex("_data"), 1);
    EXPECT_EQ(cursor.getColumnIndex("title"), 0);
    EXPECT_EQ(cursor.getColumnIndex("_id"), -1);           // held, but not asked for
    EXPECT_THROW(cursor.getString(0), engine::HostError);  // before the first row
    ASSERT_TRUE(cursor.moveToFirst());
    EXPECT_EQ(cursor.getString(1), "/sdcard/a.png");
    EXPECT_EQ(cursor.getString(0), "A");
    // The stored row has three values, but only the two projected columns can be read, so index 2
    // is out of range.
    EXPECT_THROW(cursor.getString(2), engine::HostError);
    EXPECT_THROW(cursor.getString(-1), engine::HostError);
    ASSERT_TRUE(cursor.moveToNext());
    EXPECT_EQ(cursor.getString(1), "/sdcard/b.jpg");
    EXPECT_FALSE(cursor.moveToNext());
    // Moving on past the end keeps answering false, and moveToFirst below can still rewind the
    // cursor.
    EXPECT_FALSE(cursor.moveToNext());
    EXPECT_THROW(cursor.getString(1), engine::HostError);  // past the last row
    ASSERT_TRUE(cursor.moveToFirst());
    EXPECT_EQ(cursor.getString(1), "/sdcard/a.png");

    // No content was set for this address. The query still succeeds, giving a cursor with no rows
    // whose columns can be looked up.
    engine::ContentCursor empty = AndroidBridge::managedQuery(activity, internal, {"_data"});
    EXPECT_FALSE(empty.moveToFirst());
    EXPECT_EQ(empty.getColumnIndex("_data"), 0);

    const auto calls = AndroidBridge::calls();
    std::vector<std::string> names;
    for (const auto& call : calls) {
        names.push_back(call.method + (call.argument ? " " + *call.argument : ""));
        EXPECT_TRUE(call.succeeded) << call.method;
    }
    // Only the three field reads and two queries are recorded; cursor moves and reads, including
    // those that threw, add nothing.
    EXPECT_EQ(names,
              (std::vector<std::string>{"org.tidewake.engine.HostPlayer.currentActivity",
                                        "android.provider.MediaStore$Images$Media.EXTERNAL_CONTENT_URI",
                                        "android.provider.MediaStore$Images$Media.INTERNAL_CONTENT_URI",
                                        "managedQuery content://media/external/images/media",
                                        "managedQuery content://media/internal/images/media"}));
}

TEST_F(AndroidBridgeTest, ContentFailuresThrowAndAreRecordedAsFailed) {
    engine::HostContent failing = gallery();
    // Rows count from 0: the first row stays readable, and the exception comes from moving to the
    // second.
    failing.failAtRow = 1;
    AndroidBridge::setContent("content://x", failing);
    engine::ContentCursor cursor = AndroidBridge::managedQuery("TidewakeActivity", "content://x", {"_data"});
    ASSERT_TRUE(cursor.moveToFirst());
    EXPECT_EQ(cursor.getString(0), "/sdcard/a.png");
    EXPECT_THROW(cursor.moveToNext(), engine::HostError);

    // Asking for a column the content lacks fails the query itself, whereas getColumnIndex answers
    // -1 for a column left out of the projection.
    EXPECT_THROW(AndroidBridge::managedQuery("TidewakeActivity", "content://x", {"size"}), engine::HostError);
    // The activity passed in must be the current one.
    EXPECT_THROW(AndroidBridge::managedQuery("OtherActivity", "content://x", {"_data"}), engine::HostError);
    EXPECT_THROW(AndroidBridge::getStatic(AndroidBridge::kImagesMediaClass, "VIDEO_URI"), engine::HostError);
    AndroidBridge::setCurrentActivity("");
    EXPECT_THROW(AndroidBridge::getStatic(AndroidBridge::kPlayerClass, AndroidBridge::kCurrentActivity),
                 engine::HostError);
    // The empty name equals the current activity here, yet the query still fails, because empty
    // means there is none.
    EXPECT_THROW(AndroidBridge::managedQuery("", "content://x", {"_data"}), engine::HostError);
    AndroidBridge::setCurrentActivity("TidewakeActivity");
    Application::setPlatform(engine::DevicePlatform::LinuxDesktop);
    EXPECT_THROW(
        AndroidBridge::getStatic(AndroidBridge::kImagesMediaClass, AndroidBridge::kExternalContentUri),
        engine::HostError);
    EXPECT_THROW(AndroidBridge::managedQuery("TidewakeActivity", "content://x", {"_data"}),
                 engine::HostError);

    std::vector<bool> succeeded;
    for (const auto& call : AndroidBridge::calls()) succeeded.push_back(call.succeeded);
    // The one success is the first query. The cursor's failed move is not an entry, so the seven
    // failures are the four queries and three field reads that threw.
    EXPECT_EQ(succeeded, (std::vector<bool>{true, false, false, false, false, false, false, false}));
}
