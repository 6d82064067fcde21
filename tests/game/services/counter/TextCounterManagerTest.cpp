/*
 * Checks how a changed amount of gold rolls up in the texts that show it. Listeners gather under a
 * handler for their own kind, and the manager starts a run by naming that kind; the handler then
 * writes the intermediate values to its listeners frame by frame. The manager is shared, so a run
 * must end when the scene changes, and listeners may vanish while their handler lives on.
 */
#include "game/services/counter/TextCounterManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/player/user/User.h"
#include "game/player/user/GoldCollectTextCounterListener.h"
#include "game/player/user/GoldTextCounterListener.h"
#include "tests/game/ShellTest.h"

namespace tidewake {
namespace {

class TextCounterManagerTest : public shell_test::ShellTest {
protected:
    template <class L = GoldTextCounterListener>
    engine::Ref<L> makeListener(const std::string& name) {
        engine::Ref<engine::SceneObject> object = makeObject(name);
        // The text goes on first, so that the listener has one on its own object to write to.
        object->addComponent<engine::Text>();
        return object->addComponent<L>();
    }
    std::string shown(const engine::Ref<GoldTextCounterListener>& l) { return l->m_text->text(); }
    TextCounterManager& counters() { return *TextCounterManager::instance(); }
};

TEST_F(TextCounterManagerTest, GoldRollsUpOverHalfASecondOfUnscaledTime) {
    engine::Ref<GoldTextCounterListener> gold = makeListener("gold");
    engine::Ref<GoldTextCounterListener> other = makeListener("other");
    engine::Time::setTimeScale(0.0f);  // a blurred window is open
    counters().run<GoldTextCounterListener>(1000, 1500);
    std::vector<int> values;
    // Thirty frames at 60 a second make exactly the half second of the roll-up, so the last value
    // read must be the target.
    for (int i = 0; i < 30; ++i) {
        frames(1);
        std::string text = shown(gold);
        // Removes the thousands separators, since stoi stops at a comma: "1,250" would be read as
        // 1 instead of 1250.
        text.erase(std::remove(text.begin(), text.end(), ','), text.end());
        values.push_back(std::stoi(text));
    }
    // The first frame must already move the text, so the start value itself is never read here.
    EXPECT_GT(values.front(), 1000);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_LT(values[10] - values[9], values[1] - values[0]);  // fast first, then slower
    EXPECT_EQ(shown(gold), "1,500");
    EXPECT_EQ(shown(other), "1,500");
    // The handler may need a little longer than the text to finish, so its state is checked two
    // frames later.
    frames(2);
    EXPECT_FALSE(counters().handler<GoldTextCounterListener>()->isRunning());
}

TEST_F(TextCounterManagerTest, AnEqualRunEndsAtOnceAndAnUnknownKindDoesNothing) {
    engine::Ref<GoldTextCounterListener> gold = makeListener("gold");
    gold->m_text->setText("before");
    counters().run<GoldTextCounterListener>(100, 100);
    EXPECT_FALSE(counters().handler<GoldTextCounterListener>()->isRunning());
    // With nothing to count, the run does not even write the target: the text stays as it was, not
    // "100".
    EXPECT_EQ(shown(gold), "before");
    counters().run<GoldCollectTextCounterListener>(1, 2);  // no listener of that kind yet
    // A handler comes into being with the first listener of its kind. Running a kind without one
    // neither creates it nor fails.
    EXPECT_EQ(counters().handler<GoldCollectTextCounterListener>(), nullptr);
    makeListener<GoldCollectTextCounterListener>("collect");
    ASSERT_NE(counters().handler<GoldCollectTextCounterListener>(), nullptr);
    // The collecting listener has joined its own handler and is not counted among those of the
    // plain gold kind.
    EXPECT_EQ(counters().handler<GoldTextCounterListener>()->listeners().size(), 1u);
}

TEST_F(TextCounterManagerTest, ASwitchedOnListenerShowsTheExactGold) {
    User::instance().initialize();
    // Adds the difference to the present amount, so the total is exact whatever the player starts
    // with: from 1,000 it would add 1,233,567.
    User::instance().userCurrency().increaseGold(1234567 - User::instance().userCurrency().gold());
    engine::Ref<GoldTextCounterListener> gold = makeListener("gold");
    EXPECT_EQ(shown(gold), "1,234,567");
    gold->m_text->setText("stale");
    // Switching off and on again must read the player's gold anew. No frame runs in between, so
    // the text is right as soon as the object is active.
    gold->sceneObject().setActive(false);
    gold->sceneObject().setActive(true);
    EXPECT_EQ(shown(gold), "1,234,567");
}

TEST_F(TextCounterManagerTest, EmptyingTheManagerStopsARunningRollUp) {
    engine::Ref<GoldTextCounterListener> old = makeListener("old scene");
    counters().run<GoldTextCounterListener>(0, 10000);
    // Three of about thirty frames, so the run is caught halfway.
    frames(3);
    EXPECT_TRUE(counters().handler<GoldTextCounterListener>()->isRunning());
    counters().Dispose();  // the scene changes
    EXPECT_FALSE(counters().handler<GoldTextCounterListener>()->isRunning());
    // The value at which the roll-up was cut short. It must stay, as stopping a run does not jump
    // to its target.
    const std::string left = shown(old);
    engine::Ref<GoldTextCounterListener> fresh = makeListener("new scene");
    const std::string gold = shown(fresh);  // the player's gold, shown when it woke
    // Longer than a whole roll-up, so a run that was still going would have reached both texts by
    // now.
    frames(40);
    EXPECT_EQ(shown(fresh), gold);  // the old roll-up does not reach the new scene's text
    EXPECT_EQ(shown(old), left);
    // Emptying stops the run but does not use up the manager: a listener added afterwards takes
    // part in the next run.
    counters().run<GoldTextCounterListener>(10000, 20000);
    frames(40);
    EXPECT_EQ(shown(fresh), "20,000");
}

TEST_F(TextCounterManagerTest, ADestroyedListenerIsSkipped) {
    engine::Ref<GoldTextCounterListener> gone = makeListener("gone");
    engine::Ref<GoldTextCounterListener> kept = makeListener("kept");
    // Destroyed without telling the manager. The frame completes the destruction before the run
    // starts, so the handler has to pass over the dead listener and still serve the other.
    engine::World::destroy(engine::Ref<engine::SceneObject>(&gone->sceneObject()));
    frames(1);
    counters().run<GoldTextCounterListener>(0, 50);
    frames(40);
    EXPECT_EQ(shown(kept), "50");
    EXPECT_TRUE(exceptions().empty());
}

}  // namespace
}  // namespace tidewake
