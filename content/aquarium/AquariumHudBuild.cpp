// The aquarium HUD: the main canvas (exit button, top panel with the safe and the shop button,
// the sliding slot panel) and, outside it, the area title.

#include "content/aquarium/AquariumHudBuild.h"

#include <string>

#include "content/shell/PlayHudBuild.h"
#include "content/shell/ShellBuild.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace tidewake::content {

namespace {

using engine::Ref;
using engine::SceneObject;

// Height of the sliding slot panel; it slides down by as much to hide.
constexpr float kSlotPanelHeight = 330.0f;

// A button with an image and a label; click runs handler.
template <class F>
Ref<engine::Button> makeButton(const std::string& name, Ref<SceneObject> parent, engine::Vector2 size,
                               engine::Vector2 position, const std::string& sprite, const std::string& label,
                               F handler) {
    // The parts are stacked on one object: the image, an optional label child, then the Button.
    // The label gives up raycasts so that it never takes a press meant for the button. An empty
    // label creates no text object at all, which the feed button and the panel toggle use to put
    // their own children there instead.
    Ref<SceneObject> object = makeRect(name, parent, size, position);
    addImage(object, sprite);
    if (!label.empty()) makeText("Label", object, size, 36, label)->setRaycastTarget(false);
    Ref<engine::Button> button = object->addComponent<engine::Button>();
    button->onClick().addAuthoredListener(handler);
    return button;
}

// Fills the safe's references while building its children. The component is added before them
// because the click handlers capture it; its text and icon references stay unset until the lines
// below assign them.
Ref<UIAquariumSafe> buildSafe(Ref<SceneObject> parent) {
    Ref<SceneObject> object = makeRect("UIAquariumSafe", parent, {640.0f, 220.0f}, {-180.0f, 0.0f});
    addImage(object, "ui_slot_bg");
    Ref<UIAquariumSafe> safe = object->addComponent<UIAquariumSafe>();
    addImage(makeRect("GoldIcon", object, {72.0f, 72.0f}, {-260.0f, 50.0f}), "ui_icon_gold")->setRaycastTarget(false);
    safe->m_textGold = makeText("TextGold", object, {300.0f, 72.0f}, 44, "0");
    safe->m_textGold->sceneObject().getComponent<engine::RectTransform>()->setAnchoredPosition({-70.0f, 50.0f});
    safe->m_textGold->setRaycastTarget(false);
    // The handler keeps its own copy of the handle and tests it at click time, so a press does
    // nothing once the handle is empty.
    makeButton("BtnCollect", object, {200.0f, 90.0f}, {200.0f, 50.0f}, "ui_button_yellow", "Collect", [safe] {
        if (safe) safe->onCollect();
    });
    // No label is passed because the text on this button is the count-down, which must be
    // reachable through m_textFeedTime.
    Ref<engine::Button> feed =
        makeButton("BtnFeed", object, {560.0f, 90.0f}, {0.0f, -55.0f}, "ui_button_blue", "", [safe] {
            if (safe) safe->onAdsFeed();
        });
    // The count-down sits right of the advertisement mark; without the mark it is centred.
    safe->m_textFeedTime = makeText("TextFeedTime", objectOf(feed), {360.0f, 80.0f}, 36);
    // With rects centred on their positions, the mark covers x -230 to -150 and the count-down
    // -130 to 230, which leaves a gap of 20 between them.
    safe->m_textFeedTime->sceneObject().getComponent<engine::RectTransform>()->setAnchoredPosition({50.0f, 0.0f});
    safe->m_textFeedTime->setRaycastTarget(false);
    // The "AD" text is a child of the mark, so switching this one object on or off takes both with
    // it.
    safe->m_objAdsFeedIcon = makeRect("AdsFeedIcon", objectOf(feed), {80.0f, 64.0f}, {-190.0f, 0.0f});
    addImage(safe->m_objAdsFeedIcon, "ui_button_yellow")->setRaycastTarget(false);
    makeText("Label", safe->m_objAdsFeedIcon, {80.0f, 64.0f}, 28, "AD")->setRaycastTarget(false);
    return safe;
}

Ref<UIAquariumTop> buildTop(Ref<SceneObject> mainCanvas) {
    Ref<SceneObject> object = makeRect("UIAquariumTop", mainCanvas, {1080.0f, 240.0f}, {0.0f, 760.0f});
    Ref<UIAquariumTop> top = object->addComponent<UIAquariumTop>();
    top->m_uiAquariumSafe = buildSafe(object);
    makeButton("BtnShop", object, {180.0f, 180.0f}, {400.0f, 0.0f}, "ui_button_yellow", "Shop", [top] {
        if (top) top->onOpenShop();
    });
    // The player's own gold, apart from the safe's.
    makeGoldCounter(object, {330.0f, -150.0f});
    return top;
}

// The list gets a template path rather than an object, so registerAquariumTemplates() must have
// registered that path before an item is instantiated. registerAll() keeps this order by
// registering the scenes last.
Ref<UIAquariumFishLayoutGroup> buildFishList(Ref<SceneObject> parent) {
    return makeContentList<UIAquariumFishLayoutGroup, engine::HorizontalLayoutGroup>(
        "UIAquariumFishLayoutGroup", parent, {1060.0f, 180.0f}, {0.0f, 55.0f}, 10.0f,
        {kAquariumFishItemPath});
}

// Two nested rects of equal size split the work: the outer object stays put and carries the
// component and the toggle, while the inner "Panel" is the rect handed over as m_panel. Anything
// that should slide with the slots belongs under the panel, not under the outer object.
Ref<UIAquariumSlots> buildSlots(Ref<SceneObject> mainCanvas) {
    Ref<SceneObject> object = makeRect("UIAquariumSlots", mainCanvas, {1080.0f, kSlotPanelHeight}, {0.0f, -795.0f});
    Ref<UIAquariumSlots> slots = object->addComponent<UIAquariumSlots>();
    Ref<SceneObject> panel = makeRect("Panel", object, {1080.0f, kSlotPanelHeight}, {0.0f, 0.0f});
    addImage(panel, "ui_window_bg");
    panel->addComponent<engine::CanvasGroup>();
    slots->m_panel = panel->getComponent<engine::RectTransform>();
    slots->m_aquariumFishLayoutGroup = buildFishList(panel);
    slots->m_objExpand = objectOf(makeButton("BtnExpand", panel, {320.0f, 90.0f}, {0.0f, -100.0f}, "ui_button_yellow",
                                             "+ Slot", [slots] {
                                                 if (slots) slots->onExpandSlot();
                                             }));
    // Has exactly the size and position of BtnExpand, so the two fill the same place; move or
    // resize them together.
    slots->m_objMax = makeRect("Max", panel, {320.0f, 90.0f}, {0.0f, -100.0f});
    makeText("Label", slots->m_objMax, {320.0f, 90.0f}, 36, "MAX")->setRaycastTarget(false);
    // Outside the panel: it stays in view while the panel is slid away.
    Ref<engine::Button> toggle =
        makeButton("BtnShowOrHide", object, {140.0f, 70.0f}, {440.0f, kSlotPanelHeight * 0.5f + 40.0f},
                   "ui_button_blue", "", [slots] {
                       if (slots) slots->onShowOrHide();
                   });
    Ref<SceneObject> triangle = makeRect("Triangle", objectOf(toggle), {48.0f, 48.0f}, {});
    addImage(triangle, "ui_arrow_send")->setRaycastTarget(false);
    // The panel is built at offset zero, its shown position, so the arrow has to start at the
    // shown angle to agree with it.
    triangle->transform().setLocalEulerAngles({0.0f, 0.0f, UIAquariumSlots::kShownArrowAngle});
    slots->m_rectTriangle = triangle->getComponent<engine::RectTransform>();
    return slots;
}

}  // namespace

// The canvas comes first because the top panel, the slots and the exit button are parented to it.
// The ui handle must be valid here, as it is dereferenced without a test; only the exit handler,
// which runs later, checks it.
void buildAquariumHud(Ref<UIAquariumScene> ui) {
    Ref<SceneObject> uiRoot = objectOf(ui);
    ui->m_mainCanvas = makeMainCanvas(uiRoot);
    Ref<SceneObject> mainCanvas = objectOf(ui->m_mainCanvas);
    ui->m_uiAquariumTop = buildTop(mainCanvas);
    ui->m_uiAquariumSlots = buildSlots(mainCanvas);
    makeButton("BtnExit", mainCanvas, {140.0f, 140.0f}, {-450.0f, 560.0f}, "ui_button_gray", "Exit", [ui] {
        if (ui) ui->onExit();
    });
    ui->m_uiAreaTitle = buildAreaTitle(uiRoot);
}

}  // namespace tidewake::content
