// The play HUD: the main canvas (move panel, top and bottom panels, aquarium button, move
// guide, tip bubble) and, outside it, the gauge, depth, titles and the effect holders.

#include "content/shell/PlayHudBuild.h"

#include <string>
#include <vector>

#include "content/shell/ShellBuild.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/windows/hud/UITipWordBubble.h"

namespace tidewake::content {

namespace {

using engine::Ref;
using engine::SceneObject;

// A button with an image and a label; click runs handler.
template <class F>
Ref<engine::Button> makeHudButton(const std::string& name, Ref<SceneObject> parent, engine::Vector2 size,
                                  engine::Vector2 position, const std::string& label, F handler) {
    // The button's name, size and position go to the outer object. The label fills the same size,
    // and an empty label creates no text object at all.
    Ref<SceneObject> object = makeRect(name, parent, size, position);
    addImage(object, "ui_button_blue");
    if (!label.empty()) makeText("Label", object, size, 36, label);
    Ref<engine::Button> button = object->addComponent<engine::Button>();
    // The handler is stored with the button and outlives this call, so it must capture references
    // by value and not locals by reference.
    button->onClick().addAuthoredListener(handler);
    return button;
}

// A marker dot at the button's top right.
Ref<SceneObject> makeMarker(Ref<engine::Button> button) {
    // The offset is measured from the button's centre and does not depend on its size. On a 160 x
    // 140 button, whose corner is at (80, 70), the marker is centred on the top edge; on a 120 x
    // 120 one it lies 10 beyond the corner.
    Ref<SceneObject> marker = makeRect("Marker", objectOf(button), {48.0f, 48.0f}, {70.0f, 70.0f});
    // Without this the marker would catch presses meant for the button beneath it.
    addImage(marker, "ui_marker_new")->setRaycastTarget(false);
    return marker;
}

// Pointer-down and pointer-up of the object go to the panel.
void bindTouch(Ref<SceneObject> object, Ref<UITouchPanel> panel) {
    // The object needs an image that takes raycasts, or no pointer event will reach the trigger.
    // The panel is tested on each event, so one that has been destroyed is skipped.
    Ref<engine::EventTrigger> trigger = object->addComponent<engine::EventTrigger>();
    trigger->pointerDown().addAuthoredListener([panel](engine::PointerEventData&) {
        if (panel) panel->onPointerDown();
    });
    trigger->pointerUp().addAuthoredListener([panel](engine::PointerEventData&) {
        if (panel) panel->onPointerUp();
    });
}

// A one-shot clip whose last moment calls eventName.
void addEndClip(Ref<engine::Animator> animator, const std::string& name, float length, const std::string& eventName) {
    // The clip carries only the event's name. The caller has to bind a handler under exactly the
    // same name, or the end of the clip goes unnoticed.
    engine::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    // Placing the event at the clip's length makes it fire as the clip finishes.
    clip.events.push_back({length, eventName});
    animator->addClip(std::move(clip));
}

// Builds the hold gauge with its count, the two buttons beside it and the gold counter, and
// returns the component that the buttons call.
Ref<UIPlayInfo> buildInfo(Ref<SceneObject> parent) {
    Ref<SceneObject> object = makeRect("UIPlayInfo", parent, {420.0f, 110.0f}, {-270.0f, -150.0f});
    addImage(object, "ui_slot_bg");
    Ref<UIPlayInfo> info = object->addComponent<UIPlayInfo>();
    Ref<SceneObject> gaugeBg = makeRect("CarryGaugeBg", object, {300.0f, 36.0f}, {0.0f, -24.0f});
    addImage(gaugeBg, "ui_gauge_bg")->setRaycastTarget(false);
    // Stretched inside the background, so the fill takes its size from there and follows any
    // change to it.
    Ref<SceneObject> gauge = makeStretched("CarryGauge", gaugeBg);
    info->m_carryGauge = addImage(gauge, "ui_gauge_fill");
    info->m_carryGauge->setRaycastTarget(false);
    // Stands at "0/0" until the component writes real numbers.
    info->m_carryText = makeText("CarryText", object, {300.0f, 50.0f}, 36, "0/0");
    info->m_carryText->sceneObject().getComponent<engine::RectTransform>()->setAnchoredPosition({0.0f, 22.0f});
    // The reference is tested at click time, so a click after the info panel has gone does
    // nothing.
    makeHudButton("CarryButton", object, {110.0f, 110.0f}, {-160.0f, 0.0f}, "", [info] {
        if (info) info->onOpenCarryWindow();
    });
    makeHudButton("ShopButton", object, {110.0f, 110.0f}, {160.0f, 0.0f}, "+", [info] {
        if (info) info->onOpenShopWindow();
    });
    // The purse above the hold, beside the button that sells gold.
    makeGoldCounter(object, {0.0f, 85.0f});
    return info;
}

// 420 high and centred on y 750, the bar spans 540 to 960 and so ends at the top edge of the
// 1920-high reference canvas.
Ref<UIPlayTop> buildTop(Ref<SceneObject> mainCanvas) {
    Ref<SceneObject> object = makeRect("UIPlayTop", mainCanvas, {1080.0f, 420.0f}, {0.0f, 750.0f});
    object->addComponent<engine::CanvasGroup>();
    Ref<UIPlayTop> top = object->addComponent<UIPlayTop>();
    Ref<SceneObject> fishingPanel = makeStretched("FishingPanel", object);
    // This group covers the info panel alone. Fading it leaves the option button, the chests, the
    // equipped items and the quests as they are, since those hang on the outer object.
    top->m_fishingPanelCanvasGroup = fishingPanel->addComponent<engine::CanvasGroup>();
    top->m_uiPlayInfo = buildInfo(fishingPanel);
    top->m_btnOption = makeHudButton("OptionButton", object, {110.0f, 110.0f}, {470.0f, 150.0f}, "", [top] {
        if (top) top->onOpenOptionWindow();
    });
    // The list is given the template paths of its two item kinds, silver and gold chest; 12 is the
    // spacing.
    top->m_uiPlayChestNotificator = makeContentList<UIPlayChestNotificator, engine::HorizontalLayoutGroup>(
        "UIPlayChestNotificator", object, {520.0f, 110.0f}, {250.0f, 20.0f}, 12.0f,
        {kSilverChestIconPath, kGoldChestIconPath});
    // The group sits on the list's own object, so the chests can fade apart from the rest of the
    // bar.
    top->m_uiPlayChestNotificator->m_canvasGroup = objectOf(top->m_uiPlayChestNotificator)->addComponent<engine::CanvasGroup>();
    top->m_uiEquippedOptionItemLayoutGroup =
        makeContentList<UIEquippedOptionItemLayoutGroup, engine::HorizontalLayoutGroup>(
            "UIEquippedOptionItemLayoutGroup", object, {440.0f, 90.0f}, {-270.0f, 40.0f}, 12.0f,
            {kEquippedItemPath});
    top->m_uiQuestMiniLayoutGroup = makeContentList<UIQuestMiniLayoutGroup, engine::VerticalLayoutGroup>(
        "UIQuestMiniLayoutGroup", object, {520.0f, 150.0f}, {250.0f, -130.0f}, 12.0f, {kQuestMiniItemPath});
    return top;
}

Ref<UIPlayFishingButton> buildFishingButton(Ref<SceneObject> parent) {
    // The fishing button's place, always shown: the tutorial steps that point at the button run
    // before it shows.
    makeRect("FishingButtonSpot", parent, {300.0f, 300.0f}, {330.0f, 60.0f})->setTag("TutorialFishingButton");
    // Size and position repeat those of FishingButtonSpot; if one moves, the other has to move
    // with it or the tutorial will point beside the button.
    Ref<SceneObject> object = makeRect("UIPlayFishingButton", parent, {300.0f, 300.0f}, {330.0f, 60.0f});
    // The ring is the image that receives the touches for the whole button, so its raycast target
    // stays on.
    addImage(object, "ui_tap_ring");
    Ref<UIPlayFishingButton> button = object->addComponent<UIPlayFishingButton>();
    // The faces are images only: a control on them would take the pointer events first.
    button->m_btnCasting = makeRect("Casting", object, {260.0f, 260.0f}, {});
    addImage(button->m_btnCasting, "ui_button_yellow")->setRaycastTarget(false);
    makeText("Label", button->m_btnCasting, {240.0f, 80.0f}, 48, "CAST");
    button->m_btnReeling = makeRect("Reeling", object, {260.0f, 260.0f}, {});
    addImage(button->m_btnReeling, "ui_button_blue")->setRaycastTarget(false);
    makeText("Label", button->m_btnReeling, {240.0f, 80.0f}, 48, "REEL");
    button->m_objEffect = makeRect("Effect", object, {340.0f, 340.0f}, {});
    // Larger than the 300 button at 340, so it shows around the rim; raycasts are off so that it
    // does not enlarge the touch area.
    addImage(button->m_objEffect, "ui_tap_ring", engine::Color(1.0f, 1.0f, 1.0f, 0.5f))->setRaycastTarget(false);
    // The button is passed as its base type UITouchPanel, so it gets pointer-down and pointer-up
    // through the same path as the sailing panel.
    bindTouch(object, Ref<UITouchPanel>(button.get()));
    return button;
}

// 520 high and centred on y -700, the bar spans -960 to -440 and so rests on the bottom edge of
// the reference canvas.
Ref<UIPlayBottom> buildBottom(Ref<SceneObject> mainCanvas) {
    Ref<SceneObject> object = makeRect("UIPlayBottom", mainCanvas, {1080.0f, 520.0f}, {0.0f, -700.0f});
    Ref<UIPlayBottom> bottom = object->addComponent<UIPlayBottom>();
    // The fishing button is a child of the bar and not of WindowButtons, so hiding the window
    // buttons leaves it in place.
    bottom->m_uiPlayFishingButton = buildFishingButton(object);
    Ref<SceneObject> buttons = makeRect("WindowButtons", object, {1080.0f, 160.0f}, {0.0f, -170.0f});
    buttons->addComponent<engine::CanvasGroup>();
    bottom->m_objWindowButtons = buttons;
    // Holds five buttons 180 apart, from x -360 to 360; at 160 wide they have gaps of 20. The
    // group ends at x 360 within its parent, clear of the restore button, which begins at 410.
    Ref<SceneObject> left = makeRect("BottomLeft", buttons, {900.0f, 160.0f}, {-90.0f, 0.0f});
    bottom->m_rectBottomLeft = left->getComponent<engine::RectTransform>();
    auto book = makeHudButton("BookButton", left, {160.0f, 140.0f}, {-360.0f, 0.0f}, "Book", [bottom] {
        if (bottom) bottom->onOpenBookWindow();
    });
    bottom->m_bookMarker = makeMarker(book);
    auto hold = makeHudButton("CarryButton", left, {160.0f, 140.0f}, {-180.0f, 0.0f}, "Hold", [bottom] {
        if (bottom) bottom->onOpenCarryWindow();
    });
    bottom->m_fishnetMarker = makeMarker(hold);
    auto box = makeHudButton("BoxMenuButton", left, {160.0f, 140.0f}, {0.0f, 0.0f}, "Gear", [bottom] {
        if (bottom) bottom->onOpenBoxMenuWindow();
    });
    // The gear levels and their upgrade markers sit over the box menu button.
    const char* gear[] = {"Rod", "Reel", "FishLine"};
    // These arrays run parallel to gear: one index picks the name, the level text and the marker.
    // An entry added or moved in one must be added or moved in all three, and the loop's count of
    // 3 must follow.
    Ref<engine::Text>* texts[] = {&bottom->m_textRodLevel, &bottom->m_textReelLevel, &bottom->m_textFishLineLevel};
    Ref<SceneObject>* markers[] = {&bottom->m_rodMarker, &bottom->m_reelMarker, &bottom->m_fishLineMarker};
    for (int i = 0; i < 3; ++i) {
        // The rows stand at y 100, 132 and 164 above the button's centre. Each is 30 high, which
        // leaves 2 between them, and the lowest starts 15 above the button's top edge.
        Ref<SceneObject> row = makeRect(std::string(gear[i]) + "Level", objectOf(box), {160.0f, 30.0f},
                                        {0.0f, 100.0f + 32.0f * static_cast<float>(i)});
        *texts[i] = makeText("Text", row, {120.0f, 30.0f}, 24, "Lv 1");
        *markers[i] = makeRect("Marker", row, {28.0f, 28.0f}, {70.0f, 0.0f});
        addImage(*markers[i], "ui_marker_new")->setRaycastTarget(false);
    }
    auto shop = makeHudButton("ShopButton", left, {160.0f, 140.0f}, {180.0f, 0.0f}, "Shop", [bottom] {
        if (bottom) bottom->onOpenShopWindow();
    });
    bottom->m_shopMarker = makeMarker(shop);
    // Starts hidden, unlike the other markers of this bar, which are left on here.
    bottom->m_shopMarker->setActive(false);
    auto aquarium = makeHudButton("AquariumButton", left, {160.0f, 140.0f}, {360.0f, 0.0f}, "Tank", [bottom] {
        if (bottom) bottom->onOpenAquarium();
    });
    bottom->m_aquariumMarker = makeMarker(aquarium);
    // A child of WindowButtons but not of BottomLeft, so it stays put when m_rectBottomLeft is
    // moved yet disappears with the whole row.
    auto restore = makeHudButton("RestoreButton", buttons, {120.0f, 120.0f}, {470.0f, 0.0f}, "", [bottom] {
        if (bottom) bottom->onRestore();
    });
    bottom->m_objRestoreButton = objectOf(restore);
    return bottom;
}

// Both arrows let raycasts through, so a press on them still reaches the sailing panel behind.
Ref<UIMoveGuide> buildMoveGuide(Ref<SceneObject> mainCanvas) {
    Ref<SceneObject> object = makeRect("UIMoveGuide", mainCanvas, {1080.0f, 160.0f}, {0.0f, -120.0f});
    Ref<UIMoveGuide> guide = object->addComponent<UIMoveGuide>();
    guide->m_objLeft = makeRect("Left", object, {120.0f, 120.0f}, {-440.0f, 0.0f});
    addImage(guide->m_objLeft, "ui_arrow_send")->setRaycastTarget(false);
    guide->m_objRight = makeRect("Right", object, {120.0f, 120.0f}, {440.0f, 0.0f});
    addImage(guide->m_objRight, "ui_arrow_send")->setRaycastTarget(false);
    return guide;
}

// Placed under the UI root and not the main canvas, so it can show while the main canvas is
// hidden.
Ref<UIPlayCastingPowerGauge> buildGauge(Ref<SceneObject> uiRoot) {
    Ref<SceneObject> object = makeRect("UIPlayCastingPowerGauge", uiRoot, {640.0f, 70.0f}, {0.0f, -300.0f});
    Ref<UIPlayCastingPowerGauge> gauge = object->addComponent<UIPlayCastingPowerGauge>();
    gauge->m_canvasGroup = object->addComponent<engine::CanvasGroup>();
    Ref<SceneObject> bg = makeStretched("CastingBg", object);
    addImage(bg, "ui_gauge_bg")->setRaycastTarget(false);
    gauge->m_castingBg = bg->getComponent<engine::RectTransform>();
    Ref<SceneObject> fill = makeStretched("Gauge", bg);
    gauge->m_imgGauge = addImage(fill, "ui_gauge_fill");
    gauge->m_imgGauge->setRaycastTarget(false);
    // Starts empty; the component raises the fill.
    gauge->m_imgGauge->setFillAmount(0.0f);
    return gauge;
}

}  // namespace

// The nested canvas has its own raycaster so that its controls receive pointer events, and a group
// through which the whole main HUD can be faded at once.
Ref<engine::Canvas> makeMainCanvas(Ref<SceneObject> uiRoot) {
    Ref<SceneObject> mainCanvas = makeStretched("MainCanvas", uiRoot);
    Ref<engine::Canvas> canvas = mainCanvas->addComponent<engine::Canvas>();
    mainCanvas->addComponent<engine::GraphicRaycaster>();
    mainCanvas->addComponent<engine::CanvasGroup>();
    return canvas;
}

// The text starts blank. The clip runs for kAreaTitleAnimationTime and its end calls onEnd on the
// title.
Ref<UIAreaTitle> buildAreaTitle(Ref<SceneObject> uiRoot) {
    Ref<SceneObject> area = makeRect("UIAreaTitle", uiRoot, {800.0f, 140.0f}, {0.0f, 300.0f});
    Ref<UIAreaTitle> title = area->addComponent<UIAreaTitle>();
    title->m_text = makeText("Text", area, {800.0f, 140.0f}, 72);
    Ref<engine::Animator> animator = area->addComponent<engine::Animator>();
    addEndClip(animator, "AreaTitle", kAreaTitleAnimationTime, "onEnd");
    // The name must match the one given to addEndClip just above; otherwise onEnd would never run.
    animator->bindEvent("onEnd", [title] {
        if (title) title->onEnd();
    });
    return title;
}

// Fills the fields of ui as it goes, so ui must not be empty. Siblings made later lie in front,
// which makes the order of the calls the drawing and touch order as well.
void buildPlayHud(Ref<UIPlayScene> ui) {
    Ref<SceneObject> uiRoot = objectOf(ui);

    ui->m_mainCanvas = makeMainCanvas(uiRoot);
    Ref<SceneObject> mainCanvas = objectOf(ui->m_mainCanvas);

    // Sailing: a press anywhere on the sea (behind the HUD's controls).
    Ref<SceneObject> movePanel = makeStretched("UIMoveTouchPanel", mainCanvas);
    // Fully transparent but still a raycast target: the image is there only to catch presses. It
    // comes first in the main canvas, so controls added later take their touches before it.
    addImage(movePanel, "", engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    ui->m_uiMoveTouchPanel = movePanel->addComponent<UITouchPanel>();
    bindTouch(movePanel, ui->m_uiMoveTouchPanel);

    ui->m_uiPlayTop = buildTop(mainCanvas);
    ui->m_uiPlayBottom = buildBottom(mainCanvas);
    ui->m_uiMoveGuide = buildMoveGuide(mainCanvas);
    // A second way into the aquarium besides the one in the bottom bar; this one calls the play UI
    // directly and not UIPlayBottom.
    auto aquarium = makeHudButton("AquariumButton", mainCanvas, {120.0f, 120.0f}, {470.0f, 440.0f}, "", [ui] {
        if (ui) ui->onOpenAquarium();
    });
    ui->m_objAquariumButton = objectOf(aquarium);
    ui->m_objAquariumMarker = makeMarker(aquarium);
    // Nothing in play switches this marker on (the bottom bar's aquarium button has the live one).
    ui->m_objAquariumMarker->setActive(false);

    Ref<SceneObject> bubble = makeRect("UITipWordBubble", mainCanvas, {560.0f, 160.0f}, {-200.0f, 250.0f});
    // The bubble lies over the sea, so raycasts are off to let a press sail the boat through it.
    addImage(bubble, "ui_toast_bg")->setRaycastTarget(false);
    Ref<UITipWordBubble> tips = bubble->addComponent<UITipWordBubble>();
    tips->m_text = makeText("Text", bubble, {520.0f, 140.0f}, 32);
    // These are string ids, not texts; the bubble's text object is left without a label here.
    tips->m_tipStringIds = {2300, 2301, 2302, 2303, 2304, 2305, 2306, 2307};
    // The field holds the whole object and not the component, so the bubble can be switched on and
    // off as one.
    ui->m_uiTipWordBubble = bubble;

    ui->m_uiPlayCastingPowerGauge = buildGauge(uiRoot);

    Ref<SceneObject> depth = makeRect("UIWaterDepth", uiRoot, {300.0f, 80.0f}, {0.0f, 500.0f});
    ui->m_uiWaterDepth = depth->addComponent<UIWaterDepth>();
    // Shows "0m" until the component writes a depth.
    ui->m_uiWaterDepth->m_textWaterDepth = makeText("Text", depth, {300.0f, 80.0f}, 56, "0m");

    ui->m_uiAreaTitle = buildAreaTitle(uiRoot);

    Ref<SceneObject> title = makeRect("UITitle", uiRoot, {900.0f, 260.0f}, {0.0f, 420.0f});
    makeText("Text", title, {900.0f, 260.0f}, 120, "TIDEWAKE");
    ui->m_uiTitle = title->addComponent<UITitle>();
    ui->m_uiTitle->m_animator = title->addComponent<engine::Animator>();
    addEndClip(ui->m_uiTitle->m_animator, "Title", kTitleAnimationTime, "onAnimationEndEvent");
    // A lambda cannot capture a member of ui by itself, so the reference is copied to a local
    // first; the handler then depends on the title alone and not on ui.
    Ref<UITitle> titleRef = ui->m_uiTitle;
    ui->m_uiTitle->m_animator->bindEvent("onAnimationEndEvent", [titleRef] {
        if (titleRef) titleRef->onAnimationEndEvent();
    });

    // Neither this holder nor the next one has an image, so they cover the HUD without taking
    // touches. They are only parents for effects that appear during play.
    Ref<SceneObject> gainHolder = makeStretched("GainItemHolder", uiRoot);
    ui->m_gainItemHolder = gainHolder->getComponent<engine::RectTransform>();
    Ref<SceneObject> textHolder = makeRect("TriggerTextHolder", uiRoot, {600.0f, 100.0f}, {0.0f, 150.0f});
    ui->m_triggerTextHolder = textHolder->getComponent<engine::RectTransform>();
}

}  // namespace tidewake::content
