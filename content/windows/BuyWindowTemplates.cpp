// The buy confirmation, the not-enough-gold notice, the chest window and the daily gift.

#include <string>

#include "content/ContentParts.h"
#include "content/shell/WindowBuild.h"
#include "game/data/text/UIStringTableApplyer.h"
#include "game/shell/names/eWindow.h"
#include "game/windows/buy/UIBuyWindow.h"
#include "game/windows/buy/UINotEnoughGoldWindow.h"
#include "game/windows/chest/UIChestInfoWindow.h"
#include "game/windows/reserve/UIDailyReserveWindow.h"

namespace tidewake::content {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

Ref<engine::Text> placedText(const std::string& name, Ref<SceneObject> parent, Vector2 size, Vector2 position,
                             int32_t fontSize) {
    Ref<engine::Text> text = makeText(name, parent, size, fontSize);
    text->getComponent<engine::RectTransform>()->setAnchoredPosition(position);
    text->setRaycastTarget(false);
    return text;
}

template <class W>
void bindClose(Ref<engine::Button> button, W& window) {
    Ref<W> self(&window);
    button->onClick().addAuthoredListener([self] { if (self) self->onClose(); });
}

// Price with the gold icon, the description, yes and no, or the advertisement button.
Ref<SceneObject> makeBuyWindow() {
    WindowParts parts = makeWindow("UIBuyWindow", {600.0f, 400.0f}, "ui_window_bg", 0.6f);
    Ref<engine::Text> desc = placedText("TextDesc", parts.body, {520.0f, 150.0f}, {0.0f, 70.0f}, 30);
    Ref<SceneObject> gold = makeRect("IconGold", parts.body, {44.0f, 44.0f});
    gold->getComponent<engine::RectTransform>()->setAnchoredPosition({-80.0f, -40.0f});
    addImage(gold, "ui_icon_gold")->setRaycastTarget(false);
    Ref<engine::Text> price = placedText("TextPrice", parts.body, {200.0f, 50.0f}, {30.0f, -40.0f}, 34);
    Ref<engine::Button> yes = makeButton("BtnYes", parts.body, {-120.0f, -140.0f}, {200.0f, 72.0f}, "ui_button_yellow", 2241);
    Ref<engine::Button> no = makeButton("BtnNo", parts.body, {120.0f, -140.0f}, {200.0f, 72.0f}, "ui_button_gray", 2242);
    Ref<engine::Button> ads = makeButton("BtnAds", parts.body, {0.0f, -140.0f}, {260.0f, 72.0f}, "ui_button_blue", 2078);
    UIBuyWindow& window = finishWindow<UIBuyWindow>(parts);
    window.m_price = price;
    window.m_desc = desc;
    window.m_btnAds = ads;
    window.m_btnYes = yes;
    window.m_btnNo = no;
    Ref<UIBuyWindow> self(&window);
    yes->onClick().addAuthoredListener([self] { if (self) self->onYes(); });
    ads->onClick().addAuthoredListener([self] { if (self) self->onAds(); });
    bindClose(no, window);
    return parts.root;
}

// The missing gold, the shop button, and the advertisement gold with its range and cool-down.
Ref<SceneObject> makeNotEnoughGoldWindow() {
    WindowParts parts = makeWindow("UINotEnoughGoldWindow", {620.0f, 460.0f}, "ui_window_bg", 0.6f);
    Ref<engine::Text> desc = placedText("TextDesc", parts.body, {560.0f, 130.0f}, {0.0f, 120.0f}, 30);
    Ref<engine::Button> close =
        makeButton("BtnClose", parts.body, {280.0f, 200.0f}, {64.0f, 64.0f}, "ui_button_close", 0);
    Ref<engine::Button> yes = makeButton("BtnShop", parts.body, {-140.0f, -150.0f}, {220.0f, 72.0f}, "ui_button_yellow", 2241);
    Ref<engine::Button> ads = makeButton("BtnAdsGold", parts.body, {140.0f, -150.0f}, {220.0f, 72.0f}, "ui_button_blue", 0);
    Ref<SceneObject> adsObject(&ads->sceneObject());
    Ref<engine::Text> reward = placedText("TextReward", adsObject, {200.0f, 36.0f}, {0.0f, 10.0f}, 24);
    Ref<engine::Text> remain = placedText("TextAdsRemainTime", adsObject, {200.0f, 26.0f}, {0.0f, -22.0f}, 20);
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
    WindowParts parts = makeWindow("UIChestInfoWindow", {560.0f, 520.0f}, "ui_window_bg", 0.6f);
    Ref<SceneObject> chest = makeRect("ImgChestIcon", parts.body, {200.0f, 160.0f});
    chest->getComponent<engine::RectTransform>()->setAnchoredPosition({0.0f, 130.0f});
    Ref<engine::Image> chestIcon = addImage(chest, "");
    chestIcon->setRaycastTarget(false);
    Ref<SceneObject> item = makeRect("ItemIcon", parts.body, {96.0f, 96.0f});
    item->getComponent<engine::RectTransform>()->setAnchoredPosition({-70.0f, -20.0f});
    Ref<engine::Image> itemIcon = addImage(item, "");
    itemIcon->setRaycastTarget(false);
    Ref<engine::Text> pieces = placedText("TextPieces", parts.body, {160.0f, 50.0f}, {70.0f, -20.0f}, 34);
    Ref<engine::Text> name = placedText("TextName", parts.body, {480.0f, 44.0f}, {0.0f, 40.0f}, 30);
    Ref<engine::Button> get = makeButton("BtnGet", parts.body, {0.0f, -170.0f}, {220.0f, 72.0f}, "ui_button_yellow", 2078);
    Ref<engine::Button> adsGet =
        makeButton("BtnAdsGet", parts.body, {0.0f, -170.0f}, {220.0f, 72.0f}, "ui_button_blue", 2078);
    Ref<engine::Button> close =
        makeButton("BtnClose", parts.body, {250.0f, 230.0f}, {64.0f, 64.0f}, "ui_button_close", 0);
    UIChestInfoWindow& window = finishWindow<UIChestInfoWindow>(parts);
    window.m_btnAdsGet = adsGet;
    window.m_btnGet = get;
    window.m_itemIcon = itemIcon;
    window.m_textPieces = pieces;
    window.m_textName = name;
    window.m_imgChestIcon = chestIcon;
    Ref<UIChestInfoWindow> self(&window);
    get->onClick().addAuthoredListener([self] { if (self) self->onGet(); });
    adsGet->onClick().addAuthoredListener([self] { if (self) self->onGetAds(); });
    bindClose(close, window);
    return parts.root;
}

// Title, the gift's icon and amount, the reserve texts, and take or reserve.
Ref<SceneObject> makeDailyReserveWindow() {
    WindowParts parts = makeWindow("UIDailyReserveWindow", {580.0f, 560.0f}, "ui_window_bg", 0.6f);
    Ref<engine::Text> title = placedText("TextTitle", parts.body, {500.0f, 56.0f}, {0.0f, 220.0f}, 36);
    Ref<SceneObject> item = makeRect("ImgItemIcon", parts.body, {128.0f, 128.0f});
    item->getComponent<engine::RectTransform>()->setAnchoredPosition({0.0f, 90.0f});
    Ref<engine::Image> itemIcon = addImage(item, "");
    itemIcon->setRaycastTarget(false);
    Ref<engine::Text> count = placedText("TextRewardCount", parts.body, {300.0f, 48.0f}, {0.0f, -5.0f}, 34);
    Ref<engine::Text> desc = placedText("TextDesc", parts.body, {500.0f, 80.0f}, {0.0f, -80.0f}, 26);
    Ref<engine::Text> reserve = placedText("TextRewardReserve", parts.body, {500.0f, 60.0f}, {0.0f, -80.0f}, 24);
    reserve->sceneObject().addComponent<UIStringTableApplyer>()->setStringId(2157);
    Ref<engine::Button> acquire =
        makeButton("BtnAcquire", parts.body, {0.0f, -200.0f}, {240.0f, 76.0f}, "ui_button_yellow", 2078);
    Ref<engine::Button> reserveButton =
        makeButton("BtnReserve", parts.body, {0.0f, -200.0f}, {240.0f, 76.0f}, "ui_button_blue", 2096);
    UIDailyReserveWindow& window = finishWindow<UIDailyReserveWindow>(parts);
    window.m_textTitle = title;
    window.m_textDesc = desc;
    window.m_textRewardCount = count;
    window.m_textRewardReserve = reserve;
    window.m_imgItemIcon = itemIcon;
    window.m_btnAqcuire = acquire;
    window.m_btnReserve = reserveButton;
    Ref<UIDailyReserveWindow> self(&window);
    acquire->onClick().addAuthoredListener([self] { if (self) self->onAcquire(); });
    reserveButton->onClick().addAuthoredListener([self] { if (self) self->onReserve(); });
    return parts.root;
}

}  // namespace

void registerBuyWindowTemplates() {
    addTemplate(std::string(eWindow::BuyWindow), makeBuyWindow);
    addTemplate(std::string(eWindow::NotEnoughGoldWindow), makeNotEnoughGoldWindow);
    addTemplate(std::string(eWindow::ChestInfoWindow), makeChestInfoWindow);
    addTemplate(std::string(eWindow::DailyReserveWindow), makeDailyReserveWindow);
}

}  // namespace tidewake::content
