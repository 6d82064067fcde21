/*
 * Checks that a window keeps events under string keys, steps the running one once a frame and
 * calls back when it ends. The test adds an event that finishes by itself, runs it by key and
 * compares the counts; a repeated key, an unknown key and a null event follow.
 */
#include "framework/window/UIWindowEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/core/DuplicateKey.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Ref;

// Ends on its third update.
class CountingEvent : public Zelkor::UIEvent {
public:
    explicit CountingEvent(int& updates) : m_updates(updates) {}
    void update() override {
        // Without this check, updates that arrive before the start or after the end would be
        // counted too.
        if (!isRun()) return;
        if (++m_updates == 3) end();
    }

private:
    // Refers to the test's own counter, which stays readable after the event has been moved into
    // the window.
    int& m_updates;
};

class EventWindow : public Zelkor::UIWindowEvent {
public:
    using UIWindowEvent::addEvent;
    using UIWindowEvent::runEvent;
};

class UIWindowEventTest : public testing_support::EngineTest {};

TEST_F(UIWindowEventTest, EventsRunUnderTheirKeyAndStepOnceAFrame) {
    Ref<EventWindow> w = makeObject("w")->addComponent<EventWindow>();
    int updates = 0, done = 0;
    w->addEvent("open", std::make_unique<CountingEvent>(updates), {});
    EXPECT_THROW(w->addEvent("open", std::make_unique<CountingEvent>(updates), {}), Zelkor::DuplicateKey);
    w->runEvent("open", Ref<engine::SceneObject>(&w->sceneObject()), [&] { ++done; });
    // Five frames are more than the event needs, so a count of 3 shows that updating stopped at
    // its end.
    frames(5);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(done, 1);
    // Without an event under the key the callback runs at once.
    w->runEvent("close", nullptr, [&] { ++done; });
    EXPECT_EQ(done, 2);
    w->addEvent("", nullptr, {});
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Assertion failed: uiEvent is null"));
}

}  // namespace
