/*
 * Exercises messages addressed by method name, sent either straight to an object or from the host
 * through AndroidBridge. A direct send calls the handlers before it returns, while a host message
 * is queued and looks up its object by name when a later frame delivers it, so those tests step a
 * frame before they check. Receivers write to the fixture's list with the frame and phase of the
 * call, which shows when a message arrived as well as who got it.
 */
#include "engine/scene/HostMessages.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Phase.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/AndroidBridge.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AndroidBridge;
using engine::LogType;
using engine::Phase;
using engine::Ref;
using engine::SceneManager;
using engine::World;

// Records the messages it receives as "label:method(argument)@frame/phase".
class Receiver : public engine::Behaviour {
public:
    // Only a pointer to the list is kept, so the list must outlive every handler call; here it is
    // a member of the fixture.
    Receiver(std::vector<std::string>& log, std::string label) : m_log(&log), m_label(std::move(label)) {}
    void listen(const std::string& method) {
        // Frame and phase are read when the message arrives, not when listen is called, so a
        // current player is needed at that moment. Calling listen again for another method adds a
        // further handler.
        setMessageHandler(method, [this, method](const std::string& argument) {
            const engine::Player* player = engine::Player::current();
            m_log->push_back(m_label + ":" + method + "(" + argument + ")@" +
                             std::to_string(engine::Time::frameCount()) + "/" +
                             std::string(engine::phaseName(player->currentPhase())));
        });
    }

private:
    std::vector<std::string>* m_log;
    std::string m_label;
};

class HostMessagesTest : public testing_support::EngineTest {
protected:
    std::vector<std::string> received;
};

TEST_F(HostMessagesTest, SendMessageReachesEveryComponentThatListensInOrder) {
    auto object = makeObject("target");
    auto first = object->addComponent<Receiver>(received, "first");
    auto second = object->addComponent<Receiver>(received, "second");
    first->listen("Ping");
    second->listen("Ping");
    second->listen("Other");
    EXPECT_TRUE(object->sendMessage("Ping", "x"));
    // No frame has been stepped, so both entries carry frame 0. They follow the order in which the
    // components were added.
    EXPECT_EQ(received, (std::vector<std::string>{"first:Ping(x)@0/Time", "second:Ping(x)@0/Time"}));

    // A null handler takes the component off the method, so only the second one answers. A send
    // without an argument reaches it as an empty string, hence "Ping()".
    first->setMessageHandler("Ping", nullptr);
    received.clear();
    object->sendMessage("Ping");
    EXPECT_EQ(received, (std::vector<std::string>{"second:Ping()@0/Time"}));
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(HostMessagesTest, SendMessageWithoutReceiverWarnsAndAThrowingHandlerDoesNotStopTheOthers) {
    auto object = makeObject("target");
    EXPECT_FALSE(object->sendMessage("Nobody"));
    EXPECT_EQ(log().of(LogType::Warning), (std::vector<std::string>{"SendMessage Nobody has no receiver!"}));

    // The order of adding matters: thrower is called first, then killer, then after. The one
    // recorded exception shows that thrower ran, and the dead handle shows that killer still got
    // its turn.
    auto thrower = object->addComponent<Receiver>(received, "thrower");
    thrower->setMessageHandler("Ping",
                               [](const std::string&) { throw std::runtime_error("broken handler"); });
    auto killer = object->addComponent<Receiver>(received, "killer");
    auto after = object->addComponent<Receiver>(received, "after");
    after->listen("Ping");
    // A handler that destroys a later receiver at once: that one is skipped, not called dead.
    killer->setMessageHandler(
        "Ping", [&](const std::string&) { World::destroyImmediate(Ref<engine::Component>(after.get())); });
    object->sendMessage("Ping");
    EXPECT_EQ(exceptions().size(), 1u);
    EXPECT_FALSE(after.isValid());
    // This receiver listens to Ping and would have left an entry here had it been called.
    EXPECT_TRUE(received.empty());
}

TEST_F(HostMessagesTest, AHostMessageReachesAKeptObjectInPhaseOneOfTheNextFrame) {
    // The build list outlives a single test and this fixture does not reset it, so the test clears
    // it at both ends. The builder also captures this and must not stay registered.
    SceneManager::clearBuildList();
    // The scene brings a second object of that name; the kept one is older and comes first.
    SceneManager::addToBuildList("Play", [this] {
        World::createObject("ShowADManager")
            ->addComponent<Receiver>(received, "decoy")
            ->listen("RewardCallBack");
    });
    auto manager = makeObject("ShowADManager");
    World::markKeepAlive(manager);
    manager->addComponent<Receiver>(received, "ad")->listen("RewardCallBack");
    SceneManager::loadScene("Play");
    // Carries out the scene switch, so that both objects with the same name exist before the
    // message is sent.
    frames(1);

    AndroidBridge::sendMessage("ShowADManager", "RewardCallBack", "video-1");
    EXPECT_TRUE(received.empty());
    frames(1);
    // Frame 2, because one frame already went to the scene load. The decoy listens to the same
    // method but leaves no entry: a host message goes to one object, not to all that share the
    // name.
    EXPECT_EQ(received, (std::vector<std::string>{"ad:RewardCallBack(video-1)@2/Time"}));
    SceneManager::clearBuildList();
}

TEST_F(HostMessagesTest, HostMessagesForMissingObjectsOrMethodsWarn) {
    auto inactive = makeObject("Hidden");
    inactive->addComponent<Receiver>(received, "hidden")->listen("Show");
    inactive->setActive(false);
    makeObject("Plain");
    // Three ways to miss: no such object, an inactive one, and an object without a handler.
    // Delivery follows the order of sending, which is why the warnings can be checked by index.
    AndroidBridge::sendMessage("Nobody", "RewardCallBack");
    AndroidBridge::sendMessage("Hidden", "Show");  // inactive objects are not found
    AndroidBridge::sendMessage("Plain", "RewardCallBack");
    frames(1);
    EXPECT_TRUE(received.empty());
    auto warnings = log().of(LogType::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("Nobody"), std::string::npos);
    EXPECT_NE(warnings[1].find("Hidden"), std::string::npos);
    // Here the object was found, so the warning is the one a direct send without a receiver gives.
    EXPECT_EQ(warnings[2], "SendMessage RewardCallBack has no receiver!");
    // Messages that reach nobody are dropped, not kept for another try.
    EXPECT_EQ(AndroidBridge::pendingMessageCount(), 0u);
}

TEST_F(HostMessagesTest, AMessageSentWhileDeliveringWaitsForTheNextFrame) {
    auto object = makeObject("Echo");
    auto echo = object->addComponent<Receiver>(received, "echo");
    echo->listen("Pong");
    // Queues Pong while Ping is still being delivered. If the same pass picked it up, the first
    // check below would already find two entries.
    echo->setMessageHandler("Ping", [&](const std::string&) {
        received.push_back("ping");
        AndroidBridge::sendMessage("Echo", "Pong");
    });
    AndroidBridge::sendMessage("Echo", "Ping");
    frames(1);
    EXPECT_EQ(received, (std::vector<std::string>{"ping"}));
    frames(1);
    EXPECT_EQ(received, (std::vector<std::string>{"ping", "echo:Pong()@2/Time"}));
}

}  // namespace
