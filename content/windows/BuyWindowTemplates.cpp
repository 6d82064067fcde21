// The buy confirmation, the not-enough-gold notice, the chest window and the daily gift.

#include <string>

#include "content/ContentParts.h"
#include "content/shell/WindowBuild.h"
#include "game/shell/names/eWindow.h"
#include "game/windows/buy/UIBuyWindow.h"
#include "game/windows/buy/UINotEnoughGoldWindow.h"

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

}  // namespace

void registerBuyWindowTemplates() {
    addTemplate(std::string(eWindow::BuyWindow), makeBuyWindow);
    addTemplate(std::string(eWindow::NotEnoughGoldWindow), makeNotEnoughGoldWindow);
}

}  // namespace tidewake::content
