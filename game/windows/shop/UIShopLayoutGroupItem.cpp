#include "game/windows/shop/UIShopLayoutGroupItem.h"

#include <memory>

#include "engine/text/Formatter.h"
#include "framework/console/Console.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardPackageTable.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/windows/UIView.h"
#include "game/windows/shop/UIShopLayoutGroup.h"

namespace tidewake {

namespace {

// A package that holds a no-ads entry.
bool packageHasNoAds(int32_t rewardPackageId) {
    GameTableManager& tables = GameTableManager::instance();
    auto package = tables.getRow<RewardPackageRow>(eTable::RewardPackage, rewardPackageId);
    if (!package) return false;
    // One no-ads entry is enough, so the search stops at the first; entries without a Reward row
    // are skipped.
    for (const RewardPackageRow::Reward& entry : package->getPackageEnumerator()) {
        auto reward = tables.getRow<RewardRow>(eTable::Reward, entry.rewardItemId);
        if (reward && reward->rewardType() == eRewardType::NoAds) return true;
    }
    return false;
}

}  // namespace

void UIShopLayoutGroupItem::onAwake() {
    Zelkor::Console::assert_(m_button.isValid(), "m_button is null");
    Zelkor::Console::assert_(m_textTitle.isValid(), "m_textTitle is null");
    Zelkor::Console::assert_(m_textDesc.isValid(), "m_textDesc is null");
    Zelkor::Console::assert_(m_imgIcon.isValid(), "m_imgIcon is null");
}

std::shared_ptr<const RewardRow> UIShopLayoutGroupItem::rewardRow() const {
    if (!m_shopRow) return nullptr;
    return GameTableManager::instance().getRow<RewardRow>(eTable::Reward, m_shopRow->rewardId());
}

void UIShopLayoutGroupItem::initialize(UILayoutGroupItemCreateDataPtr createData) {
    // The base comes first; a record of the wrong type then ends the setup with m_shopRow still
    // unset.
    UILayoutGroupItem::initialize(createData);
    auto data = std::dynamic_pointer_cast<UIShopLayoutGroupItemCreateData>(createData);
    Zelkor::Console::assert_(data != nullptr, "createData is not a UIShopLayoutGroupItemCreateData");
    if (!data) return;
    m_shopRow = GameTableManager::instance().getRow<ShopRow>(eTable::Shop, data->tableId);
    if (!m_shopRow) return;
    UIView::setText(m_textTitle, StringHelper::get(m_shopRow->titleId()));
    const std::shared_ptr<const RewardRow> reward = rewardRow();
    if (reward) {
        UIView::setSprite(m_imgIcon, reward->spriteName());
    }
    if (reward && reward->rewardType() == eRewardType::Gold) {
        // Equal bounds give one number, different ones a range: 500 and 500 read as 500, while 500
        // and 900 read as 500 ~ 900. The result is passed as the argument of the description text.
        const std::string amount =
            reward->minCount() == reward->maxCount()
                ? ExtensionHelper::intComma(reward->maxCount())
                : engine::format(" {0} ~ {1} ", ExtensionHelper::intComma(reward->minCount()),
                                 ExtensionHelper::intComma(reward->maxCount()));
        UIView::setText(m_textDesc, StringHelper::get(m_shopRow->descId(), amount));
    } else {
        UIView::setText(m_textDesc, StringHelper::get(m_shopRow->descId()));
    }
    // Last, because it needs m_shopRow; a player who already has no ads gets the card hidden from
    // the start.
    refresh();
}

void UIShopLayoutGroupItem::refresh() {
    if (!m_shopRow) return;
    const bool isNoAds = User::instance().userInfo().isNoAds();
    // Without the no-ads flag nothing is changed, so this method only ever hides a card.
    if (!isNoAds) return;
    bool hide = false;
    if (const std::shared_ptr<const RewardRow> reward = rewardRow()) {
        if (reward->rewardType() == eRewardType::Package) hide = packageHasNoAds(reward->rewardPackageId());
        if (reward->rewardType() == eRewardType::NoAds) hide = true;
    }
    // Judged by the price, not the reward, so a card paid for by watching an ad is hidden whatever
    // it gives, even if its Reward row is missing.
    if (m_shopRow->priceType() == ePriceType::Ads) hide = true;
    if (hide) sceneObject().setActive(false);
}

}  // namespace tidewake
