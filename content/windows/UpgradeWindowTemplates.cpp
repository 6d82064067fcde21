// The gear box window with its upgrade cards, and the rod upgrade offer.

#include <string>

#include "content/ContentParts.h"
#include "content/windows/GameWindowBuild.h"
#include "game/services/names/eWindow.h"
#include "game/windows/upgrade/UIBoxMenuTabItem.h"
#include "game/windows/upgrade/UIBoxMenuWindow.h"
#include "game/windows/upgrade/UIUpgradeLayoutGroup.h"
#include "game/windows/upgrade/UIUpgradeLayoutGroupItem.h"
#include "game/windows/upgrade/UIUpgradeWindow.h"
#include "game/windows/base/eBoxMenuTab.h"

namespace tidewake::content {

namespace {

// Builds the upgrade card, the box menu window that lists such cards, and the upgrade offer
// window, and registers all three. Card and box menu are tied together by this path: the card is
// registered under it and the list is given the same string, so the two must stay equal. The
// builders first place children and keep them in locals, then obtain the component, hand the
// children to its fields, and last attach listeners that check a Ref before calling the component.
// The gold price content is shared by the card and the offer window.
const std::string kCardPath = "UI/Window/UIBoxMenuWindow/UIUpgradeLayoutGroupItem";
// Used both for the card's own rect and for the list that holds the cards, so a change here keeps
// the two in step.
constexpr engine::Vector2 kCardSize{600.0f, 200.0f};
constexpr int32_t kTextMax = 2104;
// Label of both ad buttons, the card's and the offer window's. The gold buttons get no label id,
// because makePriceContent fills them.
constexpr int32_t kTextUpgrade = 2255;

using Obj = engine::Ref<engine::SceneObject>;

// Gold icon and price, the content of an upgrade button that can be paid.
engine::Ref<engine::Text> makePriceContent(Obj parent, Obj& content) {
    // The container goes back through the out parameter and the price text through the return
    // value. The caller can then switch icon and price as one object while still writing the price
    // separately.
    content = makeStretched("UpgradeContent", parent);
    placeIcon("IconGold", content, {-50.0f, 0.0f}, {40.0f, 40.0f}, "ui_icon_gold");
    return placeText("Price", content, {20.0f, 0.0f}, {110.0f, 50.0f}, 26);
}

// The upgrade area has three contents: gold price, maximum reached and ad offer. The card starts
// with only the gold price visible, and the component receives all three containers so that it can
// change between them.
engine::Ref<engine::SceneObject> makeUpgradeCard() {
    Obj root = makeRect("UIUpgradeLayoutGroupItem", {}, kCardSize);
    addImage(root, "ui_slot_bg");
    // The icon is a button because tapping it calls onTip; the Image on the same object doubles as
    // the card's picture.
    engine::Ref<engine::Button> iconButton =
        placeButton("Icon", root, {-220.0f, 10.0f}, {130.0f, 130.0f}, "");
    engine::Ref<engine::Image> icon = iconButton->getComponent<engine::Image>();
    engine::Ref<engine::Text> name = placeText("Name", root, {-40.0f, 60.0f}, {220.0f, 40.0f}, 30);
    engine::Ref<engine::Text> level = placeText("Level", root, {-220.0f, -75.0f}, {130.0f, 36.0f}, 24);
    engine::Ref<engine::Text> valueName = placeText("ValueName", root, {-70.0f, 0.0f}, {160.0f, 36.0f}, 24);
    engine::Ref<engine::Text> value = placeText("Value", root, {50.0f, 0.0f}, {120.0f, 36.0f}, 26);

    engine::Ref<engine::Button> upgrade = placeButton("BtnUpgrade", root, {190.0f, -50.0f}, {190.0f, 80.0f}, "ui_button_yellow");
    Obj payable;
    engine::Ref<engine::Text> price = makePriceContent(objectOf(upgrade), payable);
    // Lies inside the upgrade button, over the same area as the price content, so the two must not
    // be visible together.
    Obj maxContent = makeStretched("UpgradeMaxContent", objectOf(upgrade));
    placeText("Text", maxContent, {0.0f, 0.0f}, {180.0f, 60.0f}, 28, kTextMax);
    maxContent->setActive(false);
    // Has the same position and size as the upgrade button but hangs under root. As a child of
    // that button it would vanish whenever the button was hidden.
    Obj adsContent = placeRect("UpgradeAdsContent", root, {190.0f, -50.0f}, {190.0f, 80.0f});
    engine::Ref<engine::Button> adsUpgrade =
        placeButton("BtnAdsUpgrade", adsContent, {0.0f, 0.0f}, {190.0f, 80.0f}, "ui_button_blue",
                    kTextUpgrade, kTabWindowLabelFont);
    // Deactivating the container also hides the ad button inside it, so one call switches the
    // whole offer.
    adsContent->setActive(false);

    // Centred on the icon's position and 160 wide against its 130, so the star reaches 15 past
    // each side.
    Obj effect = placeImage("UpgradeEffect", root, {-220.0f, 10.0f}, {160.0f, 160.0f}, "ui_star");
    // Carries no image; it only gives the component a transform at the icon's position.
    Obj effectDummy = placeRect("EffectDummy", root, {-220.0f, 10.0f}, {10.0f, 10.0f});
    Obj bubble = placeImage("TipBubble", root, {-60.0f, 120.0f}, {360.0f, 90.0f}, "ui_toast_bg");
    engine::Ref<engine::Text> tip = placeText("TipDesc", bubble, {0.0f, 0.0f}, {340.0f, 80.0f}, 22);

    UIUpgradeLayoutGroupItem& card = *root->addComponent<UIUpgradeLayoutGroupItem>();
    card.m_imgIcon = icon;
    card.m_textName = name;
    card.m_objTipBubble = bubble;
    card.m_textTipDesc = tip;
    card.m_btnUpgrade = upgrade;
    card.m_btnAdsUpgrade = adsUpgrade;
    card.m_objUpgradeButtonContent = payable;
    card.m_objUpgradeMaxButtonContent = maxContent;
    card.m_objUgradeAdsButtonContent = adsContent;
    card.m_objUpgradeEffect = effect;
    card.m_textLevel = level;
    card.m_textValue = value;
    card.m_textValueName = valueName;
    card.m_textUpgradePrice = price;
    card.m_effectDummy = effectDummy;
    // The listeners capture this Ref by value, since the local reference card ends with the
    // function.
    engine::Ref<UIUpgradeLayoutGroupItem> self(&card);
    upgrade->onClick().addAuthoredListener([self] { if (self) self->onUpgrade(); });
    adsUpgrade->onClick().addAuthoredListener([self] { if (self) self->onAdsUpgrade(); });
    iconButton->onClick().addAuthoredListener([self] { if (self) self->onTip(); });
    return root;
}

engine::Ref<engine::SceneObject> makeBoxMenuWindow() {
    // The same size drives the body, the tab bar and the purse, so they move together. For the
    // purse it gives x = -340 + 150 = -190 and y = 490 + 40 = 530.
    constexpr engine::Vector2 bodySize{680.0f, 980.0f};
    WindowParts parts = makeWindow("UIBoxMenuWindow", bodySize);
    std::vector<Obj> pages;
    // makeTabBar fills pages, so it has to run before the list is placed on pages[0]. One tab is
    // described here, keyed by the number of eBoxMenuTab::Upgrade.
    engine::Ref<UIWindowTab> tab = makeTabBar<UIBoxMenuTabItem>(
        parts.body, bodySize, {{static_cast<int32_t>(eBoxMenuTab::Upgrade), 2204, 2214}}, pages);
    engine::Ref<UIUpgradeLayoutGroup> list = makeList<UIUpgradeLayoutGroup>(pages[0], kCardSize, 1, {kCardPath});
    // Placed now but connected only after finishWindow, because its listener needs the window
    // component.
    engine::Ref<engine::Button> close = placeCornerClose(parts);
    // The purse just above the window.
    makeGoldCounter(parts.body, {-bodySize.x / 2.0f + 150.0f, bodySize.y / 2.0f + 40.0f}, 30);
    UIBoxMenuWindow& window = finishWindow<UIBoxMenuWindow>(parts);
    window.m_tab = tab;
    window.m_uiUpgradeLayoutGroup = list;
    engine::Ref<UIBoxMenuWindow> self(&window);
    close->onClick().addAuthoredListener([self] { if (self) self->onClose(); });
    return parts.root;
}

engine::Ref<engine::SceneObject> makeUpgradeWindow() {
    constexpr engine::Vector2 bodySize{600.0f, 640.0f};
    WindowParts parts = makeWindow("UIUpgradeWindow", bodySize);
    engine::Ref<engine::Image> icon = placeIcon("ItemIcon", parts.body, {0.0f, 170.0f}, {150.0f, 150.0f}, "");
    engine::Ref<engine::Text> name = placeText("ItemName", parts.body, {0.0f, 260.0f}, {400.0f, 44.0f}, 32);
    engine::Ref<engine::Text> level = placeText("ItemLevel", parts.body, {0.0f, 70.0f}, {200.0f, 36.0f}, 26);
    engine::Ref<engine::Text> valueName =
        placeText("ItemValueName", parts.body, {-70.0f, 25.0f}, {160.0f, 36.0f}, 24);
    engine::Ref<engine::Text> value = placeText("ItemValue", parts.body, {70.0f, 25.0f}, {140.0f, 36.0f}, 26);
    Obj desc = placeRect("UpgradeDesc", parts.body, {0.0f, -60.0f}, {520.0f, 90.0f});
    placeText("Text", desc, {0.0f, 0.0f}, {520.0f, 90.0f}, 24, 2411);
    // Shares the exact place and size of UpgradeDesc, so only one of the two can be readable at a
    // time; the offer text is the one shown at first.
    Obj completeDesc = placeRect("UpgradeCompleteDesc", parts.body, {0.0f, -60.0f}, {520.0f, 90.0f});
    placeText("Text", completeDesc, {0.0f, 0.0f}, {520.0f, 90.0f}, 28, 2259);
    completeDesc->setActive(false);
    Obj effect = placeImage("UpgradeEffect", parts.body, {0.0f, 170.0f}, {200.0f, 200.0f}, "ui_star");
    engine::Ref<engine::Button> ads =
        placeButton("BtnAdsUpgrade", parts.body, {-130.0f, -220.0f}, {220.0f, 84.0f}, "ui_button_blue",
                    kTextUpgrade, kTabWindowLabelFont);
    engine::Ref<engine::Button> upgrade =
        placeButton("BtnUpgrade", parts.body, {130.0f, -220.0f}, {220.0f, 84.0f}, "ui_button_yellow");
    // Needed as the out argument of makePriceContent; the window itself is given only the price
    // text.
    Obj payable;
    engine::Ref<engine::Text> price = makePriceContent(objectOf(upgrade), payable);
    // Ok sits midway between the other two buttons. They are 260 apart and 220 wide, leaving 40,
    // while Ok is only 130 from each and would cover 90 of both, so it is meant for a state
    // without them.
    engine::Ref<engine::Button> ok = placeButton("BtnOk", parts.body, {0.0f, -220.0f}, {220.0f, 84.0f},
                                                 "ui_button_yellow", 2240, kTabWindowLabelFont);
    // The purse just above the window.
    makeGoldCounter(parts.body, {-bodySize.x / 2.0f + 150.0f, bodySize.y / 2.0f + 40.0f}, 30);
    UIUpgradeWindow& window = finishWindow<UIUpgradeWindow>(parts);
    window.m_imgItemIcon = icon;
    window.m_textItemName = name;
    window.m_textItemLevel = level;
    window.m_textItemValue = value;
    window.m_textItemValueName = valueName;
    window.m_objUpgradeDesc = desc;
    window.m_objUpgradeCompleteDesc = completeDesc;
    window.m_objUpgradeEffect = effect;
    window.m_textPrice = price;
    window.m_btnAdsUpgrade = ads;
    window.m_btnUpgrade = upgrade;
    window.m_btnOk = ok;
    engine::Ref<UIUpgradeWindow> self(&window);
    ads->onClick().addAuthoredListener([self] { if (self) self->onAdsUpgrade(); });
    upgrade->onClick().addAuthoredListener([self] { if (self) self->onUpgrade(); });
    // Ok runs onClose; this builder places no corner close button as the box menu does.
    ok->onClick().addAuthoredListener([self] { if (self) self->onClose(); });
    return parts.root;
}

}  // namespace

// Must not be called from another source file's static initialiser: kCardPath is a std::string
// built at start-up and might not exist yet.
void registerUpgradeWindowTemplates() {
    addTemplate(kCardPath, makeUpgradeCard);
    addTemplate(std::string(eWindow::BoxMenuWindow), makeBoxMenuWindow);
    addTemplate(std::string(eWindow::UpgradeWindow), makeUpgradeWindow);
}

}  // namespace tidewake::content
