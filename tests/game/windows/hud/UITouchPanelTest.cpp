/*
 * Checks how the touch panel turns pointer events into a down edge, an up edge and a held state
 * that other code can poll. An event trigger calls the panel, and a poller reads it once per
 * update and adds up what it saw. The edges must each be counted once, whichever object updates
 * first.
 */
#include "game/windows/hud/UITouchPanel.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiInput.h"

namespace {

using tidewake::UITouchPanel;

// Polls the panel in the update phase, as the fishing states do, and counts what it saw.
class Poller : public engine::Behaviour {
public:
    engine::Ref<UITouchPanel> panel;
    int downs = 0, ups = 0, helds = 0;
    void onUpdate() override {
        if (!panel) return;
        // A bool adds 0 or 1, so each counter is the number of updates in which that state was
        // seen.
        downs += panel->isPointerDown();
        ups += panel->isPointerUp();
        helds += panel->isPointerDowned();
    }
};

class UITouchPanelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The poller updates before the panel's object exists: update order must not matter.
        poller = engine::World::createObject("Poller")->addComponent<Poller>();
        engine::Ref<engine::SceneObject> canvas = engine::World::createObject<engine::RectTransform>("Canvas");
        canvas->addComponent<engine::Canvas>();
        canvas->addComponent<engine::GraphicRaycaster>();
        testing_support::UiInput::ensureEventSystem();
        engine::Ref<engine::SceneObject> object =
            engine::World::createObject<engine::RectTransform>("Panel", &canvas->transform());
        object->getComponent<engine::RectTransform>()->setSizeDelta({400, 400});
        image = object->addComponent<engine::Image>();
        panel = object->addComponent<UITouchPanel>();
        // The tests' presses and releases reach the panel through this trigger, which forwards
        // them to the two handlers.
        engine::Ref<engine::EventTrigger> trigger = object->addComponent<engine::EventTrigger>();
        // A local copy is captured by value, so each listener keeps its own reference to the panel
        // and does not depend on the fixture.
        engine::Ref<UITouchPanel> p = panel;
        trigger->pointerDown().addAuthoredListener([p](engine::PointerEventData&) { p->onPointerDown(); });
        trigger->pointerUp().addAuthoredListener([p](engine::PointerEventData&) { p->onPointerUp(); });
        poller->panel = panel;
        frames(1);
    }
    testing_support::UiInput ui() { return testing_support::UiInput(player(), input()); }

    engine::Ref<Poller> poller;
    engine::Ref<engine::Image> image;
    engine::Ref<UITouchPanel> panel;
};

TEST_F(UITouchPanelTest, EachEdgeIsSeenByExactlyOneUpdateAndHeldLastsToTheRelease) {
    ASSERT_TRUE(ui().press(*image));
    EXPECT_TRUE(panel->isPointerDown()) << "raised by the event after this frame's update";
    // The first of these updates sees the down edge, and the four after it must not see it again.
    // The held state is counted in all five.
    frames(5);
    EXPECT_EQ(poller->downs, 1);
    EXPECT_EQ(poller->helds, 5 + 0) << "held in every update after the press";
    EXPECT_FALSE(panel->isPointerDown());
    EXPECT_TRUE(panel->isPointerDowned());
    ASSERT_TRUE(ui().release(*image));
    frames(5);
    EXPECT_EQ(poller->ups, 1);
    EXPECT_EQ(poller->downs, 1);
    EXPECT_FALSE(panel->isPointerUp());
    EXPECT_FALSE(panel->isPointerDowned());
    EXPECT_TRUE(log().contains("PointerDown : True"));
    EXPECT_TRUE(log().contains("PointerDowned : True"));
    EXPECT_TRUE(log().contains("PointerUp : True"));
}

TEST_F(UITouchPanelTest, APressAndAReleaseInOneFrameLeaveOnlyTheUpEdge) {
    // Both events arrive between two updates. The release must cancel the down edge and the held
    // state, or the poller would count a press that is already over.
    ui().pressAndReleaseInOneFrame(*testing_support::UiInput::centerOf(*image));
    EXPECT_TRUE(panel->isPointerUp());
    EXPECT_FALSE(panel->isPointerDown());
    // More than one update runs here, so an up edge that was not cleared would be counted twice or
    // more.
    frames(3);
    EXPECT_EQ(poller->ups, 1);
    EXPECT_EQ(poller->downs, 0);
    EXPECT_EQ(poller->helds, 0);
    EXPECT_FALSE(panel->isPointerUp());
}

TEST_F(UITouchPanelTest, ResetClearsEverythingAndAPendingDownStepOnlyClearsDownAgain) {
    panel->onPointerDown();
    // The reset comes before any frame has passed, so the step that clears the down edge is still
    // pending.
    panel->reset();
    EXPECT_FALSE(panel->isPointerDown() || panel->isPointerDowned() || panel->isPointerUp());
    panel->onPointerDown();
    // That step from the first press may now run during the second. It may clear the down edge,
    // which is due anyway, but it must not end the held state.
    frames(2);
    EXPECT_FALSE(panel->isPointerDown());
    EXPECT_TRUE(panel->isPointerDowned());
}

}  // namespace
