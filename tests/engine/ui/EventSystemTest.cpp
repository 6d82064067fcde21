/*
 * Checks which object a pointer event reaches and what makes a press and release count as a click.
 * The tests build canvases, images and buttons, drive them through simulated input, and compare a
 * click counter or an ordered trace of event names. Later tests cover a throwing listener, group
 * alpha, disabled canvases, and a second player built in the storage of a destroyed one.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "tests/engine/ui/UiScene.h"

using namespace ui_test;
using engine::PointerEventData;

namespace {

class EventSystemTest : public UiTest {};

// Records the pointer events it gets as "name.down" and so on.
class Recorder : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
public:
    // Keeps only the address of the trace, so the vector must outlive the events sent to this
    // component. Several recorders can share one trace, which then also shows the order of events
    // across objects.
    explicit Recorder(std::vector<std::string>& trace) : m_trace(&trace) {}
    void onPointerDown(PointerEventData&) override { m_trace->push_back(name() + ".down"); }
    void onPointerUp(PointerEventData&) override { m_trace->push_back(name() + ".up"); }
    void onPointerClick(PointerEventData&) override { m_trace->push_back(name() + ".click"); }

private:
    std::vector<std::string>* m_trace;
};

TEST_F(EventSystemTest, WhatAClickOnAButtonReaches) {
    // Each case builds a button at the screen centre plus what may stand in its way.
    struct Case {
        const char* name;
        std::function<void(Ref<SceneObject> canvas, Ref<engine::Button> button)> arrange;
        bool clicked;
    };
    // The arrange functions capture this by reference, so it has to stay in scope while the cases
    // run.
    const Vector2 center{540, 960};
    // Each row starts from a button that would be clicked and changes one condition, with
    // neighbouring rows as counterparts: the same cover blocks the click or lets it through
    // depending on sibling order, raycast settings or sorting order.
    const Case cases[] = {
        {"nothing in the way", [](auto, auto) {}, true},
        {"covered by a later sibling image",
         [&](Ref<SceneObject> canvas, auto) {
             makeImage("cover", canvas, center, {300, 300});
         },
         false},
        {"an earlier sibling image stays behind",
         [&](Ref<SceneObject> canvas, Ref<engine::Button> b) {
             makeImage("behind", canvas, center, {300, 300});
             // The image was added after the button and would cover it; moving the button to the
             // end of the siblings puts it in front again.
             b->transform().setAsLastSibling();
         },
         true},
        {"cover that is no raycast target",
         [&](Ref<SceneObject> canvas, auto) {
             makeImage("cover", canvas, center, {300, 300})->setRaycastTarget(false);
         },
         true},
        {"cover under a group that does not block raycasts",
         [&](Ref<SceneObject> canvas, auto) {
             Ref<engine::Image> cover = makeImage("cover", canvas, center, {300, 300});
             cover->sceneObject().addComponent<engine::CanvasGroup>()->setBlocksRaycasts(false);
         },
         true},
        {"cover on a canvas of higher sorting order, earlier in the hierarchy",
         [&](auto, auto) {
             Ref<SceneObject> top = makeCanvas("Top", 5);
             // Placed first in the hierarchy, so only the sorting order of 5 can put this canvas
             // in front of the button's.
             top->transform().setAsFirstSibling();
             makeImage("cover", top, center, {300, 300});
         },
         false},
        {"cover on a canvas of lower sorting order, later in the hierarchy",
         [&](auto, auto) {
             makeImage("cover", makeCanvas("Low", -1), center, {300, 300});
         },
         true},
        {"covered, but on a nested canvas of its own sorting above the cover",
         [&](Ref<SceneObject> canvas, Ref<engine::Button> b) {
             makeImage("overlay", canvas, center, {1080, 1920});
             Ref<engine::Canvas> own = b->sceneObject().addComponent<engine::Canvas>();
             // Without the override the sorting order set next has no effect, as the following
             // case shows with the same order of 1 and a click that fails.
             own->setOverrideSorting(true);
             own->setSortingOrder(1);
             b->sceneObject().addComponent<engine::GraphicRaycaster>();
         },
         true},
        {"covered, on a nested canvas that keeps its parent's sorting",
         [&](Ref<SceneObject> canvas, Ref<engine::Button> b) {
             makeImage("overlay", canvas, center, {1080, 1920});
             b->sceneObject().addComponent<engine::Canvas>()->setSortingOrder(1);
             b->sceneObject().addComponent<engine::GraphicRaycaster>();
         },
         false},
        {"canvas disabled",
         [](Ref<SceneObject> canvas, auto) { canvas->getComponent<engine::Canvas>()->setEnabled(false); },
         false},
        {"canvas without raycaster",
         [](Ref<SceneObject> canvas, auto) {
             // The raycaster stays on the canvas but is disabled, which must count the same as
             // having none.
             canvas->getComponent<engine::GraphicRaycaster>()->setEnabled(false);
         },
         false},
        {"button not interactable", [](auto, Ref<engine::Button> b) { b->setInteractable(false); }, false},
        {"group above not interactable",
         [](Ref<SceneObject> canvas, auto) {
             canvas->addComponent<engine::CanvasGroup>()->setInteractable(false);
         },
         false},
        {"group above not interactable but the button's own group ignores it",
         [](Ref<SceneObject> canvas, Ref<engine::Button> b) {
             canvas->addComponent<engine::CanvasGroup>()->setInteractable(false);
             // The canvas group still says not interactable; ignoring parent groups stops that
             // from reaching the button.
             b->sceneObject().addComponent<engine::CanvasGroup>()->setIgnoreParentGroups(true);
         },
         true},
        {"full-screen block shown over a window that fades in",
         [&](Ref<SceneObject> canvas, auto) {
             Ref<SceneObject> window = makeRect("window", canvas, center, {1080, 1920});
             // A half-faded window must still catch clicks: a group's alpha changes how its
             // content looks, not whether it blocks.
             window->addComponent<engine::CanvasGroup>()->setAlpha(0.4f);
             makeImage("screenBlock", window, center, {1080, 1920});
         },
         false},
        {"block hidden once the fade has ended",
         [&](Ref<SceneObject> canvas, auto) {
             Ref<engine::Image> block = makeImage("screenBlock", canvas, center, {1080, 1920});
             // An inactive object no longer blocks, although its image is as large as the screen.
             block->sceneObject().setActive(false);
         },
         true},
    };
    for (const Case& c : cases) {
        // Cases add canvases and groups of their own. A cover left over from one case, such as the
        // canvas of sorting order 5, would stand in the way of the next button.
        resetEngineForCase();
        Ref<SceneObject> canvas = makeCanvas();
        Ref<engine::Button> button = makeButton("button", canvas, center);
        int clicks = 0;
        button->onClick().addListener([&] { ++clicks; });
        c.arrange(canvas, button);
        ui().click(*button);
        // The case name is printed on failure, since all cases share this one check.
        EXPECT_EQ(clicks, c.clicked ? 1 : 0) << c.name;
    }
}

TEST_F(EventSystemTest, UpGoesToThePressedObjectAndAClickNeedsDownAndUpOnIt) {
    std::vector<std::string> trace;
    Ref<SceneObject> canvas = makeCanvas();
    // The two images cover x from 150 to 250 and from 750 to 850, so no point belongs to both.
    Ref<engine::Image> a = makeImage("a", canvas, {200, 200}, {100, 100});
    Ref<engine::Image> b = makeImage("b", canvas, {800, 200}, {100, 100});
    a->sceneObject().addComponent<Recorder>(trace);
    b->sceneObject().addComponent<Recorder>(trace);

    // Press and release are separate calls here so that the pointer can change objects between
    // them.
    ui().press(*a);
    ui().release(*b);  // released over another object: up to a, no click
    EXPECT_EQ(trace, (std::vector<std::string>{"a.down", "a.up"}));

    trace.clear();
    ui().click(*b);
    EXPECT_EQ(trace, (std::vector<std::string>{"b.down", "b.up", "b.click"}));

    trace.clear();
    // The point is the centre of a. Even when down and up fall into the same frame, neither may be
    // lost, and the order stays down, up, click.
    ui().pressAndReleaseInOneFrame({200, 200});
    EXPECT_EQ(trace, (std::vector<std::string>{"a.down", "a.up", "a.click"}));
}

TEST_F(EventSystemTest, EventsGoToTheNearestAncestorThatHandlesThem) {
    std::vector<std::string> trace;
    Ref<SceneObject> canvas = makeCanvas();
    Ref<SceneObject> panel = makeRect("panel", canvas, {540, 960}, {600, 600});
    Ref<engine::EventTrigger> trigger = panel->addComponent<engine::EventTrigger>();
    trigger->pointerDown().addListener([&](PointerEventData&) { trace.push_back("panel.down"); });
    trigger->pointerUp().addListener([&](PointerEventData&) { trace.push_back("panel.up"); });
    // An icon without handlers inside the panel: the panel gets its events.
    Ref<engine::Image> icon = makeImage("icon", panel, {300, 300}, {100, 100});

    // The icon is the object under the pointer, but it handles nothing, so the panel above it gets
    // both events.
    ui().press(*icon);
    ui().release(*icon);
    EXPECT_EQ(trace, (std::vector<std::string>{"panel.down", "panel.up"}));

    // A disabled handler does not count: the events go further up (here: nowhere).
    trace.clear();
    trigger->setEnabled(false);
    ui().click(*icon);
    EXPECT_TRUE(trace.empty());
}

TEST_F(EventSystemTest, AnExceptionInAListenerIsLoggedAndTheFrameGoesOn) {
    Ref<SceneObject> canvas = makeCanvas();
    Ref<engine::Button> button = makeButton("button", canvas, {540, 960});
    // The exception must not leave the click handling: it ends up in the exception log and the
    // test carries on after the click.
    button->onClick().addListener([] { throw std::runtime_error("listener failed"); });
    ui().click(*button);
    // An assertion that ends the test, because the next line reads the first entry and would be
    // out of range on an empty list.
    ASSERT_EQ(exceptions().size(), 1u);
    EXPECT_NE(exceptions()[0].find("listener failed"), std::string::npos);
    // Finding the button again shows that hit testing still works after the exception.
    EXPECT_TRUE(ui().isHittable(*button));
}

}  // namespace

namespace {

TEST_F(EventSystemTest, GroupsFadeAndADisabledCanvasHidesItsSubtree) {
    Ref<SceneObject> canvas = makeCanvas();
    Ref<SceneObject> panel = makeRect("panel", canvas, {540, 960}, {600, 600});
    panel->addComponent<engine::CanvasGroup>()->setAlpha(0.5f);
    Ref<engine::Image> image = makeImage("image", panel, {300, 300}, {100, 100});
    image->setColor(engine::Color::white().withAlpha(0.5f));
    // The alphas along the path multiply: 0.5 from the group times 0.5 from the image's colour
    // gives 0.25.
    EXPECT_FLOAT_EQ(image->visibleAlpha(), 0.25f);
    canvas->getComponent<engine::Canvas>()->setEnabled(false);
    EXPECT_FLOAT_EQ(image->visibleAlpha(), 0.0f);
    EXPECT_FALSE(ui().isHittable(*image));

    // The fill amount is kept within 0 to 1: 1.5 becomes 1, and NaN, which fails every ordered
    // comparison and so can slip through a plain clamp, becomes 0.
    image->setFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    image->setFillAmount(NAN);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

}  // namespace

namespace {

TEST_F(EventSystemTest, ANewPlayerMadeWhereAnOldOneWasStillDeliversEvents) {
    // The same storage each round, so the second player has the first one's address.
    std::optional<engine::Player> other;
    int clicks = 0;
    for (int round = 0; round < 2; ++round) {
        other.emplace();
        // Making UI under the new player hooks the UI into its frames.
        Ref<engine::Button> button = makeButton("button", makeCanvas(), {540, 960});
        button->onClick().addListener([&] { ++clicks; });
        // Input goes through the new player instead of the fixture's own, so the click arrives
        // only if the UI is hooked into this player's frames.
        testing_support::UiInput(*other, input()).click(*button);
        // The counter runs on across rounds: 1 after the first, 2 after the second.
        EXPECT_EQ(clicks, round + 1) << "round " << round;
        // Ends this player's life before the next round builds another in its place.
        other.reset();
    }
}

}  // namespace
