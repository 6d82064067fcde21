// The buy confirmation, the not-enough-gold notice, the chest window and the daily gift.

#include <string>

#include "content/ContentParts.h"
#include "content/shell/WindowBuild.h"
#include "game/services/names/eWindow.h"
#include "game/windows/buy/UIBuyWindow.h"
#include "game/windows/shop/UINotEnoughGoldWindow.h"
#include "game/windows/chest/UIChestInfoWindow.h"
#include "game/windows/reserve/UIDailyReserveWindow.h"

namespace tidewake::content {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

// Takes the finished window, so it can be called only after finishWindow. W needs an onClose
// method; the button may be a corner close or, as in the buy window, a No.
template <class W>
void bindClose(Ref<engine::Button> button, W& window) {
    Ref<W> self(&window);
    button->onClick().addAuthoredListener([self] { if (self) self->onClose(); });
}

// Price with the gold icon, the description, yes and no, or the advertisement button.
Ref<SceneObject> makeBuyWindow() {
    WindowParts parts = makeWindow("UIBuyWindow", {600.0f, 400.0f});
    // The description and the price go to the window as references without a labelId, since their
    // wording depends on the purchase.
    Ref<engine::Text> desc = placeText("TextDesc", parts.body, {0.0f, 70.0f}, {520.0f, 150.0f}, 30);
    placeIcon("IconGold", parts.body, {-80.0f, -40.0f}, {44.0f, 44.0f}, "ui_icon_gold");
    Ref<engine::Text> price = placeText("TextPrice", parts.body, {30.0f, -40.0f}, {200.0f, 50.0f}, 34);
    Ref<engine::Button> yes =
        placeButton("BtnYes", parts.body, {-120.0f, -140.0f}, {200.0f, 72.0f}, "ui_button_yellow", 2241);
    Ref<engine::Button> no =
        placeButton("BtnNo", parts.body, {120.0f, -140.0f}, {200.0f, 72.0f}, "ui_button_gray", 2242);
    // Centred on the row of Yes and No: it spans -130 to 130 and so overlaps Yes, which spans -220
    // to -20, and No, which spans 20 to 220. The window gets the three buttons so that it can
    // offer either the pair or this one.
    Ref<engine::Button> ads =
        placeButton("BtnAds", parts.body, {0.0f, -140.0f}, {260.0f, 72.0f}, "ui_button_blue", 2078);
    UIBuyWindow& window = finishWindow<UIBuyWindow>(parts);
    window.m_price = price;
    window.m_desc = desc;
    window.m_btnAds = ads;
    window.m_btnYes = yes;
    window.m_btnNo = no;
    Ref<UIBuyWindow> self(&window);
    yes->onClick().addAuthoredListener([self] { if (self) self->onYes(); });
    ads->onClick().addAuthoredListener([self] { if (self) self->onAds(); });
    // Declining has no handler of its own; it just closes the window.
    bindClose(no, window);
    return parts.root;
}

// The missing gold, the shop button, and the advertisement gold with its range and cool-down.
Ref<SceneObject> makeNotEnoughGoldWindow() {
    WindowParts parts = makeWindow("UINotEnoughGoldWindow", {620.0f, 460.0f});
    Ref<engine::Text> desc = placeText("TextDesc", parts.body, {0.0f, 120.0f}, {560.0f, 130.0f}, 30);
    // With centred pivots the button reaches 280 + 32 = 312 across and 200 + 32 = 232 up, 2 units
    // beyond the body's half sizes of 310 and 230.
    Ref<engine::Button> close =
        placeButton("BtnClose", parts.body, {280.0f, 200.0f}, {64.0f, 64.0f}, "ui_button_close");
    // The object is named for the shop, but its label is the same 2241 as on the Yes buttons and
    // its tap runs onClickYes.
    Ref<engine::Button> yes =
        placeButton("BtnShop", parts.body, {-140.0f, -150.0f}, {220.0f, 72.0f}, "ui_button_yellow", 2241);
    // No labelId, because the button carries two texts of its own instead of one centred label.
    Ref<engine::Button> ads =
        placeButton("BtnAdsGold", parts.body, {140.0f, -150.0f}, {220.0f, 72.0f}, "ui_button_blue");
    // The button's object is the parent of both texts and is also handed over as m_objAdsButton,
    // so switching that one object hides the button, the reward and the remaining time together.
    Ref<SceneObject> adsObject = objectOf(ads);
    Ref<engine::Text> reward = placeText("TextReward", adsObject, {0.0f, 10.0f}, {200.0f, 36.0f}, 24);
    // Within the button's height of -36 to 36, the reward spans -8 to 28 and this text -35 to -9,
    // so the two lines stay 1 unit apart.
    Ref<engine::Text> remain = placeText("TextAdsRemainTime", adsObject, {0.0f, -22.0f}, {200.0f, 26.0f}, 20);
    UINotEnoughGoldWindow& window = finishWindow<UINotEnoughGoldWindow>(parts);
    window.m_textAdsRemainTime = remain;
    window.m_textReward = reward;
    window.m_textDesc = desc;
    window.m_objAdsButton = adsObject;
    Ref<UINotEnoughGoldWindow> self(&window);
    yes->onClick().addAuthoredListener([self] { if (self) self->onClickYes(); });
    ads->onClick().addAuthoredListener([self] { if (self) self->onAdsGold(); });
    bindClose(close, window);
    return parts.root;
}

// The chest's open icon, the reward's icon with its name and amount, and the get buttons.
Ref<SceneObject> makeChestInfoWindow() {
    WindowParts parts = makeWindow("UIChestInfoWindow", {560.0f, 520.0f});
    // Both icons are handed to the window as Image references, through which it can set the sprite
    // for the chest and for the reward.
    Ref<engine::Image> chestIcon =
        placeIcon("ImgChestIcon", parts.body, {0.0f, 130.0f}, {200.0f, 160.0f}, "");
    Ref<engine::Image> itemIcon = placeIcon("ItemIcon", parts.body, {-70.0f, -20.0f}, {96.0f, 96.0f}, "");
    Ref<engine::Text> pieces = placeText("TextPieces", parts.body, {70.0f, -20.0f}, {160.0f, 50.0f}, 34);
    Ref<engine::Text> name = placeText("TextName", parts.body, {0.0f, 40.0f}, {480.0f, 44.0f}, 30);
    // BtnGet and BtnAdsGet share their place, size and label 2078; the sprite and the handler tell
    // them apart. The one added later covers the other while both are on, so the window gets both
    // references to choose by.
    Ref<engine::Button> get =
        placeButton("BtnGet", parts.body, {0.0f, -170.0f}, {220.0f, 72.0f}, "ui_button_yellow", 2078);
    Ref<engine::Button> adsGet =
        placeButton("BtnAdsGet", parts.body, {0.0f, -170.0f}, {220.0f, 72.0f}, "ui_button_blue", 2078);
    Ref<engine::Button> close =
        placeButton("BtnClose", parts.body, {250.0f, 230.0f}, {64.0f, 64.0f}, "ui_button_close");
    UIChestInfoWindow& window = finishWindow<UIChestInfoWindow>(parts);
    window.m_btnAdsGet = adsGet;
    window.m_btnGet = get;
    window.m_itemIcon = itemIcon;
    window.m_textPieces = pieces;
    window.m_textName = name;
    window.m_imgChestIcon = chestIcon;
    Ref<UIChestInfoWindow> self(&window);
    // The plain and the advertisement button have separate handlers, so onGet need not find out
    // which one was tapped.
    get->onClick().addAuthoredListener([self] { if (self) self->onGet(); });
    adsGet->onClick().addAuthoredListener([self] { if (self) self->onGetAds(); });
    // Closing is bound to neither of the get handlers, so this tap by itself does not ask for the
    // reward.
    bindClose(close, window);
    return parts.root;
}

// Title, the gift's icon and amount, the reserve texts, and take or reserve.
Ref<SceneObject> makeDailyReserveWindow() {
    WindowParts parts = makeWindow("UIDailyReserveWindow", {580.0f, 560.0f});
    Ref<engine::Text> title = placeText("TextTitle", parts.body, {0.0f, 220.0f}, {500.0f, 56.0f}, 36);
    Ref<engine::Image> itemIcon = placeIcon("ImgItemIcon", parts.body, {0.0f, 90.0f}, {128.0f, 128.0f}, "");
    Ref<engine::Text> count = placeText("TextRewardCount", parts.body, {0.0f, -5.0f}, {300.0f, 48.0f}, 34);
    // Shares its centre with TextRewardReserve: this text spans -120 to -40 and the other -110 to
    // -50, inside it. They are meant as alternatives, and the window holds a reference to each.
    Ref<engine::Text> desc = placeText("TextDesc", parts.body, {0.0f, -80.0f}, {500.0f, 80.0f}, 26);
    // Its wording is the fixed label 2157, so the window needs the reference for showing or hiding
    // the text and not for filling it.
    Ref<engine::Text> reserve =
        placeText("TextRewardReserve", parts.body, {0.0f, -80.0f}, {500.0f, 60.0f}, 24, 2157);
    // Same place and size as BtnReserve, so the two cover one another and one of them should show
    // at a time.
    Ref<engine::Button> acquire =
        placeButton("BtnAcquire", parts.body, {0.0f, -200.0f}, {240.0f, 76.0f}, "ui_button_yellow", 2078);
    Ref<engine::Button> reserveButton =
        placeButton("BtnReserve", parts.body, {0.0f, -200.0f}, {240.0f, 76.0f}, "ui_button_blue", 2096);
    UIDailyReserveWindow& window = finishWindow<UIDailyReserveWindow>(parts);
    window.m_textTitle = title;
    window.m_textDesc = desc;
    window.m_textRewardCount = count;
    window.m_textRewardReserve = reserve;
    window.m_imgItemIcon = itemIcon;
    window.m_btnAqcuire = acquire;
    window.m_btnReserve = reserveButton;
    Ref<UIDailyReserveWindow> self(&window);
    // There is no close button on this body, so bindClose is not used; the two buttons lead to
    // taking the gift or reserving it.
    acquire->onClick().addAuthoredListener([self] { if (self) self->onAcquire(); });
    reserveButton->onClick().addAuthoredListener([self] { if (self) self->onReserve(); });
    return parts.root;
}

}  // namespace

// The keys come from the eWindow names, so a window renamed there keeps its template without a
// change here. The builders are passed as functions, and no window is built in this function
// itself.
void registerBuyWindowTemplates() {
    addTemplate(std::string(eWindow::BuyWindow), makeBuyWindow);
    addTemplate(std::string(eWindow::NotEnoughGoldWindow), makeNotEnoughGoldWindow);
    addTemplate(std::string(eWindow::ChestInfoWindow), makeChestInfoWindow);
    addTemplate(std::string(eWindow::DailyReserveWindow), makeDailyReserveWindow);
}

}  // namespace tidewake::content
