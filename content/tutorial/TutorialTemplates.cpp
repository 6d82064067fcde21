// The tutorial steps under "Tutorial/": a full-screen root with the step class and a canvas
// group, a dim overlay with its focus circle, the step's text near the bottom and, for the tap
// steps, a full-screen catcher. The sailing and observing steps take no input, so the player
// can steer. Also the window that asks to skip them all.

#include <string>

#include "content/ContentParts.h"
#include "content/shell/ShellBuild.h"
#include "content/shell/WindowBuild.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/windows/tutorial/ClickTutorial.h"
#include "game/windows/tutorial/FocusTapTutorial.h"
#include "game/windows/tutorial/MoveTutorial.h"
#include "game/windows/tutorial/ObserveFishTutorial.h"
#include "game/windows/tutorial/ReelingTutorial.h"
#include "game/windows/tutorial/TapTutorial.h"
#include "game/windows/tutorial/UITutorialSkipWindow.h"
#include "game/windows/base/UIWindowBlock.h"

namespace tidewake::content {

namespace {

// Carries the pieces from makeStep to finishStep or makeTapStep, which hand them to the step
// class. The block stays empty for a step that catches no taps.
struct StepParts {
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::RectTransform> circle;
    engine::Ref<engine::Text> desc;
    engine::Ref<UIWindowBlock> block;
};

// Builds what the steps share but adds no step class, so a caller can still add its own pieces
// under the root. The order of creation matters: what is added later lies in front, so the catcher
// covers the dim, the circle and the text.
StepParts makeStep(const std::string& name, bool catchesTaps) {
    StepParts parts;
    parts.root = makeStretched(name, {});
    parts.group = parts.root->addComponent<engine::CanvasGroup>();
    engine::Ref<engine::SceneObject> dim = makeStretched("Dim", parts.root);
    // Raycasts are switched off on the dim, the circle and the text, so none of them takes a tap
    // meant for the catcher or, in a step without one, for what lies below the tutorial.
    addImage(dim, "", engine::Color(0.0f, 0.0f, 0.0f, 0.45f))->setRaycastTarget(false);
    engine::Ref<engine::SceneObject> circle = makeRect("BlockCircle", parts.root, {1.0f, 1.0f});
    addImage(circle, "ui_tutorial_circle")->setRaycastTarget(false);
    // The circle starts at 1 by 1 unit. The step receives its RectTransform, through which it can
    // be placed and sized.
    parts.circle = circle->getComponent<engine::RectTransform>();
    // placeIcon returns the Image, while the text needs a scene object as its parent, hence
    // objectOf.
    engine::Ref<engine::SceneObject> box =
        objectOf(placeIcon("DescBox", parts.root, {0.0f, -380.0f}, {640.0f, 160.0f}, "ui_toast_bg"));
    parts.desc = makeText("Desc", box, {600.0f, 140.0f}, 30);
    parts.desc->setRaycastTarget(false);
    if (catchesTaps) {
        engine::Ref<engine::SceneObject> block = makeStretched("Block", parts.root);
        // Fully transparent, yet its raycast target is not switched off as on the other images:
        // this unseen image is the surface that receives the taps.
        addImage(block, "", engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        parts.block = block->addComponent<UIWindowBlock>();
    }
    return parts;
}

// Adds the step class T once the pieces exist and sets the references that every step here has.
// The description and the block are not passed on; makeTapStep does that for the tap steps.
template <class T>
T& finishStep(StepParts& parts) {
    T& step = *parts.root->addComponent<T>();
    step.m_canvasGroup = parts.group;
    step.m_blockCircle = parts.circle;
    return step;
}

// Expects parts made with catchesTaps true; otherwise m_block would be set to an empty reference.
template <class T>
T& makeTapStep(StepParts& parts) {
    T& step = finishStep<T>(parts);
    step.m_textDesc = parts.desc;
    step.m_block = parts.block;
    return step;
}

// A tap step whose tap runs one of the step's operations.
template <class T>
engine::Ref<engine::SceneObject> makeTapStepWithEvent(const std::string& name, void (Tutorial::*event)()) {
    StepParts parts = makeStep(name, true);
    T& step = makeTapStep<T>(parts);
    engine::Ref<T> self(&step);
    // The event is a member of the base Tutorial, so T must derive from it. With a null event
    // m_tapEvent is left as the class made it, which lets plain tap steps use this builder too.
    if (event) step.m_tapEvent = [self, event] { if (self) (self.get()->*event)(); };
    return parts.root;
}

engine::Ref<engine::SceneObject> makeWelcome() {
    StepParts parts = makeStep("TutorialWelcome", true);
    // Placed after makeStep has added the catcher, so the button lies in front of it and takes its
    // own taps. Created earlier, it would be covered and a tap on it would count as a tap on the
    // step.
    engine::Ref<engine::Button> skip =
        placeButton("BtnSkip", parts.root, {250.0f, 560.0f}, {200.0f, 64.0f}, "ui_button_gray", 2276);
    TapTutorial& step = makeTapStep<TapTutorial>(parts);
    engine::Ref<TapTutorial> self(&step);
    skip->onClick().addAuthoredListener([self] { if (self) self->onSkipAll(); });
    return parts.root;
}

engine::Ref<engine::SceneObject> makeMove() {
    StepParts parts = makeStep("TutorialMove", false);
    // Makes one arrow at mid height, x units from the centre. At 260 with a width of 120 the right
    // arrow spans 200 to 320, and the left one mirrors it. Taps pass through both.
    auto hint = [&](const std::string& name, float x, const std::string& sprite) {
        engine::Ref<engine::SceneObject> o = makeRect(name, parts.root, {120.0f, 120.0f});
        o->getComponent<engine::RectTransform>()->setAnchoredPosition({x, 0.0f});
        addImage(o, sprite)->setRaycastTarget(false);
        return o;
    };
    engine::Ref<engine::SceneObject> left = hint("HintLeft", -260.0f, "ui_arrow_left");
    engine::Ref<engine::SceneObject> right = hint("HintRight", 260.0f, "ui_arrow_right");
    MoveTutorial& step = finishStep<MoveTutorial>(parts);
    step.m_objLeft = left;
    step.m_objRight = right;
    return parts.root;
}

engine::Ref<engine::SceneObject> makeObserveFish() {
    // No catcher, so m_block has no counterpart here; finishStep is used directly instead of
    // makeTapStep.
    StepParts parts = makeStep("TutorialObserveFish", false);
    ObserveFishTutorial& step = finishStep<ObserveFishTutorial>(parts);
    // Down to the shoal under the boat, along it and back up.
    step.m_observePathTemplate.waypoints = {{0.0f, 0.0f, 0.0f}, {0.0f, -4.0f, 0.0f}, {3.0f, -5.0f, 0.0f},
                                            {0.0f, -4.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    // One duration is set beside the five waypoints, not a time per leg. The first and last points
    // are equal, so the path ends where it began; the legs measure 4, about 3.2, about 3.2 and 4
    // units, some 14.3 in total.
    step.m_observePathTemplate.duration = 5.0f;
    return parts.root;
}

engine::Ref<engine::SceneObject> makeClick() {
    StepParts parts = makeStep("TutorialClick", false);
    // This step has no pieces of its own, so the references set by finishStep are enough.
    ClickTutorial& step = finishStep<ClickTutorial>(parts);
    (void)step;
    return parts.root;
}

engine::Ref<engine::SceneObject> makeReeling() {
    StepParts parts = makeStep("TutorialReeling", false);
    engine::Ref<engine::SceneObject> figure = makeRect("Skeleton", parts.root, {300.0f, 300.0f});
    addImage(figure, "ui_tutorial_reeling")->setRaycastTarget(false);
    engine::Ref<engine::Button> ok =
        placeButton("BtnOk", parts.root, {0.0f, -540.0f}, {200.0f, 72.0f}, "ui_button_yellow", 2240);
    // Starts hidden; the step gets the button as m_btnOk and can switch it on. At -540 with height
    // 72 its top edge is at -504, which leaves 44 units below the description box that ends at
    // -460.
    ok->sceneObject().setActive(false);
    ReelingTutorial& step = finishStep<ReelingTutorial>(parts);
    step.m_btnOk = ok;
    step.m_objSkeleton = figure;
    engine::Ref<ReelingTutorial> self(&step);
    // The step has no full-screen catcher, so of the pieces built here this button is the one that
    // takes a tap, and it ends the step.
    ok->onClick().addAuthoredListener([self] { if (self) self->onFinish(); });
    return parts.root;
}

engine::Ref<engine::SceneObject> makeSkipWindow() {
    WindowParts parts = makeWindow("UITutorialSkipWindow", {600.0f, 360.0f});
    // The text is a fixed string-table label, so the window needs no reference to it.
    placeText("Desc", parts.body, {0.0f, 40.0f}, {540.0f, 200.0f}, 32, 2277);
    engine::Ref<engine::Button> yes =
        placeButton("BtnYes", parts.body, {-120.0f, -120.0f}, {200.0f, 72.0f}, "ui_button_yellow", 2241);
    engine::Ref<engine::Button> no =
        placeButton("BtnNo", parts.body, {120.0f, -120.0f}, {200.0f, 72.0f}, "ui_button_gray", 2242);
    // A window and not a step: it is built from WindowParts and gets its screen block here, in
    // front of the body and its buttons.
    UITutorialSkipWindow& window = finishWindow<UITutorialSkipWindow>(parts);
    engine::Ref<UITutorialSkipWindow> self(&window);
    yes->onClick().addAuthoredListener([self] { if (self) self->onSkip(); });
    // No merely closes the window, while Yes runs the skip.
    no->onClick().addAuthoredListener([self] { if (self) self->onClose(); });
    return parts.root;
}

}  // namespace

void registerTutorialTemplates() {
    addTemplate("Tutorial/TutorialWelcome", makeWelcome);
    // Null means that the tap runs no extra operation. The entries below reuse the same two
    // classes and differ in the path, the root's name and the operation given.
    addTemplate("Tutorial/TutorialTap", [] { return makeTapStepWithEvent<TapTutorial>("TutorialTap", nullptr); });
    addTemplate("Tutorial/TutorialFocusTap",
                [] { return makeTapStepWithEvent<FocusTapTutorial>("TutorialFocusTap", nullptr); });
    addTemplate("Tutorial/TutorialFishingButton", [] {
        return makeTapStepWithEvent<FocusTapTutorial>("TutorialFishingButton", &Tutorial::onEventActiveFishingButton);
    });
    addTemplate("Tutorial/TutorialActiveMainUI", [] {
        return makeTapStepWithEvent<TapTutorial>("TutorialActiveMainUI", &Tutorial::onEventActiveMainUI);
    });
    addTemplate("Tutorial/TutorialMove", makeMove);
    addTemplate("Tutorial/TutorialObserveFish", makeObserveFish);
    addTemplate("Tutorial/TutorialClick", makeClick);
    addTemplate("Tutorial/TutorialReeling", makeReeling);
    // Registered under a window path, unlike the steps above.
    addTemplate("UI/Window/UITutorialSkipWindow/UITutorialSkipWindow", makeSkipWindow);
}

}  // namespace tidewake::content
