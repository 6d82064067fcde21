// The hold window, the sale confirmation and the fish information window, with the fish card.

#include <string>

#include "content/ContentParts.h"
#include "content/shell/ShellBuild.h"
#include "content/shell/WindowBuild.h"
#include "content/windows/FishCardBuild.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/services/names/eWindow.h"
#include "game/windows/carry/UICarryWindow.h"
#include "game/windows/fish/UIFishInfoWindow.h"
#include "game/windows/fish/UIFishLayoutGroup.h"
#include "game/windows/fish/UISellWindow.h"

namespace tidewake::content {

namespace {

// Builds three windows in code and registers a builder for each under its eWindow name. The
// builders share one path: makeWindow yields a frame, widgets are placed in its body, finishWindow
// yields the window component, the widgets that component works with are stored in its fields, and
// button clicks are routed to its methods. The root object goes back to the caller. Texts placed
// without a string id are left for the window to write.
constexpr int32_t kTextHold = 2024;
constexpr int32_t kTextSell = 2244;
constexpr int32_t kTextSellByVideo = 2245;
constexpr int32_t kTextSend = 2246;
constexpr int32_t kTextToAquarium = 2247;
constexpr int32_t kTextCancel = 2248;
constexpr int32_t kTextAquarium = 2179;
constexpr int32_t kTextYes = 2241;
constexpr int32_t kTextNo = 2242;
constexpr int32_t kTextHoldEmpty = 2139;

// The two parts of a bar that change at run time, returned together so a builder can store them in
// separate window fields. The bar object itself is not returned; it stays reachable only through
// the scene tree.
struct Gauge {
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> fill;
};

// A bar with its fill image (fill amount 0..1) and the "n/max" text over it.
Gauge makeGauge(const std::string& name, engine::Ref<engine::SceneObject> parent, engine::Vector2 position) {
    // The frame is the parent of both the fill and the text, so moving the bar moves all three
    // together.
    engine::Ref<engine::SceneObject> bar =
        objectOf(placeIcon(name, parent, position, {560.0f, 48.0f}, "ui_gauge_bg"));
    engine::Ref<engine::SceneObject> fill = makeStretched("Fill", bar);
    Gauge gauge;
    gauge.fill = addImage(fill, "ui_gauge_fill");
    // The fill is decoration, so it is taken out of pointer hits and cannot catch a click.
    gauge.fill->setRaycastTarget(false);
    // Starts empty until the window writes a real ratio; 3 fish of 12, for instance, would be
    // 0.25.
    gauge.fill->setFillAmount(0.0f);
    gauge.text = placeText("Text", bar, {0.0f, 0.0f}, {560.0f, 48.0f}, 28);
    return gauge;
}

// A panel stretched over the body with its own canvas group, for the mode fades.
engine::Ref<engine::SceneObject> makeModePanel(const std::string& name, engine::Ref<engine::SceneObject> body) {
    engine::Ref<engine::SceneObject> panel = makeStretched(name, body);
    // One alpha on the group covers everything below the panel, so a whole mode can fade without
    // touching its widgets one by one.
    panel->addComponent<engine::CanvasGroup>();
    return panel;
}

// Title, close button, fish list and empty message sit directly on the body and stay put when the
// mode changes. What belongs to one mode goes under sellPanel or sendPanel instead.
engine::Ref<engine::SceneObject> makeCarryWindow() {
    WindowParts parts = makeWindow("UICarryWindow", {960.0f, 1440.0f});
    placeText("Title", parts.body, {0.0f, 660.0f}, {600.0f, 72.0f}, 44, kTextHold);
    engine::Ref<engine::Button> close =
        placeButton("BtnClose", parts.body, {430.0f, 660.0f}, {80.0f, 80.0f}, "ui_button_close");
    // Positions are centres measured from the middle of the body. The list therefore spans y from
    // -360 to 520, which leaves the gauges at 570 (546 to 594) clear above it and the price row at
    // -440 clear below. Four cards of kFishCardWidth take 720 of the 880 units, leaving 160 for
    // spacing.
    engine::Ref<UIFishLayoutGroup> list =
        makeFishList<UIFishLayoutGroup>("FishList", parts.body, {0.0f, 80.0f}, {880.0f, 880.0f}, 4);
    // Shares the list's centre, so the message appears in the middle of the empty grid. It is left
    // switched on here; the window gets it through m_textEmpty.
    engine::Ref<engine::Text> empty =
        placeText("TextEmpty", parts.body, {0.0f, 80.0f}, {800.0f, 80.0f}, 34, kTextHoldEmpty);

    engine::Ref<engine::SceneObject> sellPanel = makeModePanel("SellPanel", parts.body);
    Gauge carry = makeGauge("CarryGauge", sellPanel, {0.0f, 570.0f});
    placeIcon("IconGold", sellPanel, {-200.0f, -440.0f}, {56.0f, 56.0f}, "ui_icon_gold");
    engine::Ref<engine::Text> price =
        placeText("TextPrice", sellPanel, {-40.0f, -440.0f}, {260.0f, 56.0f}, 38);
    engine::Ref<engine::Text> bonus =
        placeText("TextBonusPrice", sellPanel, {170.0f, -440.0f}, {200.0f, 56.0f}, 32);
    bonus->setColor(kBonusPriceColor);
    engine::Ref<engine::Button> sell =
        placeButton("BtnSell", sellPanel, {-220.0f, -580.0f}, {300.0f, 96.0f}, "ui_button_yellow", kTextSell);
    // Same place and size as BtnSell, so only one of the two may be active at a time. Both are
    // stored in the window so it can swap them.
    engine::Ref<engine::Button> adsSell = placeButton("BtnAdsSell", sellPanel, {-220.0f, -580.0f},
                                                      {300.0f, 96.0f}, "ui_button_blue", kTextSellByVideo);
    // Shown instead of the plain one away from the port.
    adsSell->sceneObject().setActive(false);
    engine::Ref<engine::Button> toAquarium = placeButton("BtnSendAquarium", sellPanel, {220.0f, -580.0f},
                                                         {300.0f, 96.0f}, "ui_button_blue", kTextToAquarium);
    // Spans x from -440 to -280, exactly up to the left edge of the 560-wide gauge. Widening
    // either one makes them overlap.
    engine::Ref<engine::Button> openAquarium = placeButton("BtnOpenAquarium", sellPanel, {-360.0f, 570.0f},
                                                           {160.0f, 64.0f}, "ui_button_gray", kTextAquarium);
    // A child of the button, so its position is relative to it: the marker sticks out 8 units past
    // the right edge and 12 above the top.
    engine::Ref<engine::SceneObject> marker =
        placeImage("AquariumMarker", objectOf(openAquarium), {70.0f, 26.0f}, {36.0f, 36.0f}, "ui_marker_new");

    engine::Ref<engine::SceneObject> sendPanel = makeModePanel("SendPanel", parts.body);
    // The send mode has its own copy of the hold gauge at the same spot, because the other one
    // disappears with its panel. A change in the hold has to reach both copies.
    Gauge sendCarry = makeGauge("SendCarryGauge", sendPanel, {0.0f, 570.0f});
    placeText("AquariumLabel", sendPanel, {0.0f, -430.0f}, {560.0f, 48.0f}, 30, kTextAquarium);
    Gauge sendAquarium = makeGauge("SendAquariumGauge", sendPanel, {0.0f, -480.0f});
    engine::Ref<engine::Button> cancel =
        placeButton("BtnCancel", sendPanel, {0.0f, -580.0f}, {300.0f, 96.0f}, "ui_button_gray", kTextCancel);
    // Both panels stretch over the same body, so the window starts in sell mode with this one off.
    sendPanel->setActive(false);

    // The component is fetched once the widgets exist; the field assignments and listeners below
    // all need it.
    UICarryWindow& window = finishWindow<UICarryWindow>(parts);
    window.m_objSellPanel = sellPanel;
    window.m_objSendPanel = sendPanel;
    window.m_textCarryGauge = carry.text;
    window.m_imgCarryGauge = carry.fill;
    window.m_textSendCarryGauge = sendCarry.text;
    window.m_imgSendCarryGauge = sendCarry.fill;
    window.m_textSendAquriumGauge = sendAquarium.text;
    window.m_imgSendAquariumGauge = sendAquarium.fill;
    window.m_textPrice = price;
    window.m_textBonusPrice = bonus;
    window.m_textEmpty = empty;
    window.m_btnSell = sell;
    window.m_btnAdsSell = adsSell;
    window.m_uiFishLayoutGroup = list;
    window.m_objAquariumMarker = marker;
    // Each listener copies this Ref by value, because it runs long after this function's locals
    // are gone. The test before the call turns a click on an empty Ref into a no-op.
    engine::Ref<UICarryWindow> self(&window);
    sell->onClick().addAuthoredListener([self] { if (self) self->onSell(); });
    adsSell->onClick().addAuthoredListener([self] { if (self) self->onAdsSell(); });
    // This button, like the open-aquarium, cancel and close ones, is not stored in a window field;
    // its listener is its only link to the window.
    toAquarium->onClick().addAuthoredListener([self] { if (self) self->onSendAquarium(); });
    openAquarium->onClick().addAuthoredListener([self] { if (self) self->onOpenAquarium(); });
    cancel->onClick().addAuthoredListener([self] { if (self) self->onCancel(); });
    close->onClick().addAuthoredListener([self] { if (self) self->onClose(); });
    return parts.root;
}

// There is no corner close button here, so the player answers with yes or no.
engine::Ref<engine::SceneObject> makeSellWindow() {
    WindowParts parts = makeWindow("UISellWindow", {760.0f, 760.0f});
    engine::Ref<UIFishLayoutGroupItem> card = placeFishCard(parts.body, {0.0f, 180.0f});
    engine::Ref<engine::Text> name = placeText("TextName", parts.body, {0.0f, 20.0f}, {640.0f, 60.0f}, 40);
    placeIcon("IconGold", parts.body, {-150.0f, -80.0f}, {52.0f, 52.0f}, "ui_icon_gold");
    engine::Ref<engine::Text> price = placeText("TextPrice", parts.body, {0.0f, -80.0f}, {240.0f, 52.0f}, 36);
    engine::Ref<engine::Text> bonus =
        placeText("TextBonusPrice", parts.body, {190.0f, -80.0f}, {180.0f, 52.0f}, 30);
    bonus->setColor(kBonusPriceColor);
    engine::Ref<engine::Button> yes =
        placeButton("BtnYes", parts.body, {-150.0f, -280.0f}, {240.0f, 88.0f}, "ui_button_yellow", kTextYes);
    engine::Ref<engine::Button> no =
        placeButton("BtnNo", parts.body, {150.0f, -280.0f}, {240.0f, 88.0f}, "ui_button_gray", kTextNo);
    UISellWindow& window = finishWindow<UISellWindow>(parts);
    window.m_fishLayoutGroupItem = card;
    window.m_textName = name;
    window.m_textPrice = price;
    window.m_textBonusPrice = bonus;
    engine::Ref<UISellWindow> self(&window);
    yes->onClick().addAuthoredListener([self] { if (self) self->onYes(); });
    // Declining has no handler of its own: it takes the ordinary close path.
    no->onClick().addAuthoredListener([self] { if (self) self->onClose(); });
    return parts.root;
}

// Shows a single fish like the sale window, but with a description and a send button in place of
// the bonus price and the yes/no pair.
engine::Ref<engine::SceneObject> makeFishInfoWindow() {
    WindowParts parts = makeWindow("UIFishInfoWindow", {760.0f, 820.0f});
    engine::Ref<UIFishLayoutGroupItem> card = placeFishCard(parts.body, {0.0f, 220.0f});
    engine::Ref<engine::Text> name = placeText("TextName", parts.body, {0.0f, 60.0f}, {640.0f, 60.0f}, 40);
    placeIcon("IconGold", parts.body, {-110.0f, -20.0f}, {52.0f, 52.0f}, "ui_icon_gold");
    engine::Ref<engine::Text> price =
        placeText("TextPrice", parts.body, {20.0f, -20.0f}, {220.0f, 52.0f}, 36);
    engine::Ref<engine::Text> desc = placeText("TextDesc", parts.body, {0.0f, -200.0f}, {640.0f, 200.0f}, 30);
    engine::Ref<engine::Button> send = placeButton("BtnSendAquarium", parts.body, {0.0f, -300.0f},
                                                   {300.0f, 96.0f}, "ui_button_blue", kTextSend);
    // The button's outer edges reach 376 and 406, which leaves 4 units inside the body's half size
    // of 380 by 410. Resizing the body means moving this too.
    engine::Ref<engine::Button> close =
        placeButton("BtnClose", parts.body, {340.0f, 370.0f}, {72.0f, 72.0f}, "ui_button_close");
    UIFishInfoWindow& window = finishWindow<UIFishInfoWindow>(parts);
    window.m_fishLayoutGroupItem = card;
    window.m_textName = name;
    window.m_textDesc = desc;
    window.m_textPrice = price;
    window.m_btnSendAquarium = send;
    engine::Ref<UIFishInfoWindow> self(&window);
    send->onClick().addAuthoredListener([self] { if (self) self->onSendAquarium(); });
    close->onClick().addAuthoredListener([self] { if (self) self->onClose(); });
    return parts.root;
}

}  // namespace

// The shared fish card is registered here and not in registerCatchWindowTemplates, although the
// catch windows also place cards. Keep this call even if the windows below change.
void registerCarryWindowTemplates() {
    registerFishCardTemplate();
    addTemplate(std::string(eWindow::CarryWindow), [] { return makeCarryWindow(); });
    addTemplate(std::string(eWindow::SellWindow), [] { return makeSellWindow(); });
    addTemplate(std::string(eWindow::FishInfoWindow), [] { return makeFishInfoWindow(); });
}

}  // namespace tidewake::content
