/*
 * Offers a rod upgrade for gold or for a video, then turns into a completion view. initialize sets
 * up the offer, and both ways of paying raise the rod, call the card's shared playUpgraded and end
 * in showCompleted. Level, power and price are read from the user's rod at each refresh, so the
 * window holds no copy. The close goes through closeCallback, which decides whether the failed
 * window follows.
 */
#include "game/windows/upgrade/UIUpgradeWindow.h"

#include "game/windows/base/UIOpenRecords.h"

#include <memory>
#include <string>

#include "engine/text/Formatter.h"
#include "framework/console/Console.h"
#include "game/data/enums/eString.h"
#include "game/data/enums/eSizeType.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/Saturating.h"
#include "game/player/user/User.h"
#include "game/services/names/eSprite.h"
#include "game/services/ads/ADManager.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/UIView.h"
#include "game/windows/upgrade/UIUpgradeLayoutGroupItem.h"

namespace tidewake {

namespace {
using eUpgradeType = UIUpgradeLayoutGroupItem::eUpgradeType;
}  // namespace

void UIUpgradeWindow::onAwake() {
    UIGameWindow::onAwake();
    Zelkor::Console::assert_(m_imgItemIcon.isValid(), "m_imgItemIcon is null");
    Zelkor::Console::assert_(m_textItemName.isValid(), "m_textItemName is null");
    Zelkor::Console::assert_(m_textItemLevel.isValid(), "m_textItemLevel is null");
    Zelkor::Console::assert_(m_textItemValue.isValid(), "m_textItemValue is null");
    Zelkor::Console::assert_(m_textItemValueName.isValid(), "m_textItemValueName is null");
    Zelkor::Console::assert_(m_objUpgradeDesc.isValid(), "m_objUpgradeDesc is null");
    Zelkor::Console::assert_(m_objUpgradeCompleteDesc.isValid(), "m_objUpgradeCompleteDesc is null");
    Zelkor::Console::assert_(m_objUpgradeEffect.isValid(), "m_objUpgradeEffect is null");
    Zelkor::Console::assert_(m_textPrice.isValid(), "m_textPrice is null");
    Zelkor::Console::assert_(m_btnAdsUpgrade.isValid(), "m_btnAdsUpgrade is null");
    Zelkor::Console::assert_(m_btnUpgrade.isValid(), "m_btnUpgrade is null");
    Zelkor::Console::assert_(m_btnOk.isValid(), "m_btnOk is null");
}

void UIUpgradeWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    UIView::show(m_objUpgradeDesc, true);
    UIView::show(m_objUpgradeCompleteDesc, false);
    // Without ads the video button goes and the gold button stands alone, moved to x 0 on its
    // anchor.
    if (User::instance().userInfo().isNoAds()) {
        UIView::show(m_btnAdsUpgrade, false);
        UIView::show(m_btnUpgrade, true);
        if (engine::Button* button = m_btnUpgrade.get())
            UIView::setAnchoredX(button->getComponent<engine::RectTransform>(), 0.0f);
    } else {
        UIView::show(m_btnAdsUpgrade, true);
        UIView::show(m_btnUpgrade, true);
    }
    // Kept back until showCompleted, where it replaces the two upgrade buttons.
    UIView::show(m_btnOk, false);
    UIView::setSprite(m_imgItemIcon, std::string(eSprite::IconRod));
    UIView::setText(m_textItemName, StringHelper::get(eString::Rod));
    refresh();
}

void UIUpgradeWindow::refresh() {
    UIGameWindow::refresh();
    UserRod& rod = User::instance().userRod();
    UIView::setText(m_textItemLevel, engine::format("Lv {0}", rod.level()));
    UIView::setText(m_textItemValueName, StringHelper::get(eString::Power));
    UIView::setText(m_textItemValue, engine::format("{0}", rod.power()));
    UIView::setText(m_textPrice, ExtensionHelper::longComma(rod.upgradePrice()));
}

void UIUpgradeWindow::onUpgrade() {
    UserRod& rod = User::instance().userRod();
    // The last level leaves before the price is read: no gold is taken and the window stays as it
    // is.
    if (rod.isMaxLevel()) return;
    const int64_t price = rod.upgradePrice();
    UserCurrency& currency = User::instance().userCurrency();
    // Too little gold changes nothing on the rod or in this window, so the offer still stands
    // behind the gold window.
    if (!currency.canDecreaseGold(price)) {
        const int64_t missing = Saturating::sub(price, currency.gold());
        // A price of 300 with 50 gold asks for 250; the sign is turned if the difference is
        // negative.
        if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
            windows->openNotEnoughGoldWindow(missing < 0 ? Saturating::sub(0, missing) : missing);
        return;
    }
    UIView::show(m_objUpgradeEffect, true);
    // The price was read before the upgrade, so what is paid is what was tested above.
    currency.decreaseGold(price);
    rod.upgrade();
    UIUpgradeLayoutGroupItem::playUpgraded();
    showCompleted();
}

void UIUpgradeWindow::onAdsUpgrade() {
    engine::Ref<ADManager> ads = ADManager::Instance();
    if (!ads) return;
    // "Completed" only for an upgrade that happened: a rod that reached its last level while the
    // video ran gets nothing. The bridge pays once per video; the window only while it lives.
    engine::Ref<UIUpgradeWindow> self(this);
    ads->SetAction([self] {
        // Goes through the card's static helper, which tests the last level again and needs no
        // window. The rod is raised and the sound played even when the window has closed in the
        // meantime.
        if (!UIUpgradeLayoutGroupItem::upgradePart(eUpgradeType::Rod)) return;
        UIUpgradeLayoutGroupItem::playUpgraded();
        if (UIUpgradeWindow* window = self.get()) {
            UIView::show(window->m_objUpgradeEffect, true);
            window->showCompleted();
        }
    });
}

void UIUpgradeWindow::showCompleted() {
    // Both upgrade buttons go, so one opening gives one upgrade until initialize shows them again.
    // refresh comes last and puts the raised level and power beside the completion text.
    UIView::show(m_objUpgradeDesc, false);
    UIView::show(m_objUpgradeCompleteDesc, true);
    UIView::show(m_btnAdsUpgrade, false);
    UIView::show(m_btnUpgrade, false);
    UIView::show(m_btnOk, true);
    refresh();
}

void UIUpgradeWindow::onClose() {
    // The lambda captures nothing and calls a static method, so it does not rely on the window
    // outliving its close.
    UIGameWindow::onClose([] { closeCallback(); }, 0.0f);
}

void UIUpgradeWindow::closeCallback() {
    User& user = User::instance();
    // Both are needed: a flagged failure and a bait size other than None. With None the flag is
    // left set and no window opens.
    if (!user.userInfo().fishingFailed || user.userStatus().eBaitSize() == eSizeType::None) return;
    // Cleared before the window opens, so a later close does not bring up the same failure again.
    user.userInfo().fishingFailed = false;
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        windows->openFailedWindow(std::make_shared<UIFailedWindowCreateData>());
}

}  // namespace tidewake
