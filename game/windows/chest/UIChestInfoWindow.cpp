// The chest info window.
#include "game/windows/chest/UIChestInfoWindow.h"

#include <string>

#include "framework/console/Console.h"
#include "game/data/enums/eChestType.h"
#include "game/data/enums/eString.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/ChestTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/OptionItemTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/services/resource/ResourceManager.h"
#include "game/services/ads/ADManager.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

namespace {

// Works for a reference to any component type with a scene object; an unset reference is skipped.
template <class C>
void showObject(const engine::Ref<C>& component, bool active) {
    if (C* c = component.get()) c->sceneObject().setActive(active);
}

// Returns null when there is no resource manager, and the callers pass that null on to setSprite.
std::shared_ptr<engine::Sprite> sprite(const std::string& name) {
    engine::Ref<ResourceManager> resources = ResourceManager::instance();
    return resources ? resources->getSprite(name) : nullptr;
}

}  // namespace

void UIChestInfoWindow::onAwake() {
    UIGameWindow::onAwake();
    using Zelkor::Console;
    Console::assert_(m_btnAdsGet.isValid(), "m_btnAdsGet is null");
    Console::assert_(m_btnGet.isValid(), "m_btnGet is null");
    Console::assert_(m_itemIcon.isValid(), "m_itemIcon is null");
    Console::assert_(m_textPieces.isValid(), "m_textPieces is null");
    Console::assert_(m_textName.isValid(), "m_textName is null");
    Console::assert_(m_imgChestIcon.isValid(), "m_imgChestIcon is null");
}

void UIChestInfoWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    // The two ids differ in role: uid finds the one held chest in the user's data, tableId finds
    // the row that describes its kind. With a record of another type both keep their old values, 0
    // in a new window, and refresh still runs.
    if (auto data = std::dynamic_pointer_cast<UIChestInfoWindowCreateData>(createData)) {
        m_uid = data->uid;
        m_tableId = data->tableId;
    } else {
        Zelkor::Console::error("Failed initialize(), {0} has no UIChestInfoWindowCreateData", sceneObject().name());
    }
    refresh();
}

void UIChestInfoWindow::refresh() {
    UIGameWindow::refresh();
    // Both buttons are hidden first, so every early return and the default case below leave none
    // showing from an earlier refresh.
    showObject(m_btnAdsGet, false);
    showObject(m_btnGet, false);
    // A chest that is gone (taken elsewhere, or a stale tap on the strip) keeps the window open:
    // getReward then finds nothing to pay.
    GameTableManager& tables = GameTableManager::instance();
    auto chest = tables.getRow<ChestRow>(eTable::Chest, m_tableId);
    if (!chest) return;
    auto reward = tables.getRow<RewardRow>(eTable::Reward, chest->rewardId());
    // The chest's own icon needs just the chest row, so it is set even when the reward row is
    // missing; the item icon and the buttons need both.
    if (engine::Image* icon = m_imgChestIcon.get()) icon->setSprite(sprite(chest->openSpriteName()));
    if (engine::Image* icon = m_itemIcon.get(); icon && reward) icon->setSprite(sprite(reward->spriteName()));
    if (!reward) return;
    switch (chest->chestType()) {
        case eChestType::Ads:
            refreshByRewardType(reward->rewardType());
            // A player with the no-ads flag gets the plain button, which leads to onGet and pays
            // at once. Others get the video button; exactly one of the two is shown.
            if (User::instance().userInfo().isNoAds())
                showObject(m_btnGet, true);
            else
                showObject(m_btnAdsGet, true);
            break;
        case eChestType::Normal:
            refreshByRewardType(reward->rewardType());
            showObject(m_btnGet, true);
            break;
        // Other chest types show no button and leave the texts untouched.
        default: break;
    }
}

// Fills the name and amount from the held chest, as the item id and the count are stored there and
// not in the reward row. Returns without a change when the uid is no longer held. Reward types
// other than OptionItem and Gold write nothing.
void UIChestInfoWindow::refreshByRewardType(eRewardType rewardType) {
    const UserChest::Chest* chest = User::instance().userChest().getChest(m_uid);
    if (!chest) return;
    GameTableManager& tables = GameTableManager::instance();
    if (rewardType == eRewardType::OptionItem) {
        auto item = tables.getRow<OptionItemRow>(eTable::OptionItem, chest->itemId);
        if (engine::Text* name = m_textName.get()) name->setText(item ? StringHelper::get(item->nameId()) : std::string());
        // The chest grants one item, whatever its reward count says.
        if (engine::Text* pieces = m_textPieces.get()) pieces->setText("x1");
    } else if (rewardType == eRewardType::Gold) {
        auto row = tables.getRow<ChestRow>(eTable::Chest, m_tableId);
        if (engine::Text* name = m_textName.get()) name->setText(row ? StringHelper::get(row->nameId()) : std::string());
        if (engine::Text* pieces = m_textPieces.get()) pieces->setText(ExtensionHelper::intComma(chest->rewardCount));
        // Takes the size of the current sprite, so refresh must set the icon's sprite before it
        // calls this method.
        if (engine::Image* icon = m_itemIcon.get()) icon->setNativeSize();
    }
}

void UIChestInfoWindow::onGet() { getReward(); }

void UIChestInfoWindow::onGetAds() {
    engine::Ref<ADManager> ads = ADManager::Instance();
    if (!ads) return;
    engine::Ref<UIChestInfoWindow> self(this);
    // The reward ends in the same getReward as the plain button, so whether the chest is still
    // held decides there if anything is paid.
    ads->SetAction(engine::Ref<engine::Component>(this), [self] {
        if (self) self->getReward();
    });
}

void UIChestInfoWindow::getReward() {
    User& user = User::instance();
    const UserChest::Chest* chest = user.userChest().getChest(m_uid);
    if (!chest) return;
    // The values are copied out of the held record up front, so nothing after this reads through
    // the pointer, which onDelete's removal could leave dangling.
    const int32_t itemId = chest->itemId;
    const int32_t rewardCount = chest->rewardCount;
    GameTableManager& tables = GameTableManager::instance();
    auto row = tables.getRow<ChestRow>(eTable::Chest, m_tableId);
    // A missing chest row or reward row ends as None, which matches neither branch below.
    auto reward = row ? tables.getRow<RewardRow>(eTable::Reward, row->rewardId()) : nullptr;
    const eRewardType type = reward ? reward->rewardType() : eRewardType::None;
    if (type == eRewardType::OptionItem) {
        // The fixed amount of 1 matches the "x1" that refreshByRewardType shows.
        user.userOptionItem().acquire(itemId, 1);
    } else if (type == eRewardType::Gold) {
        // The gold is added before the window manager is looked up, so the payment does not depend
        // on the toast.
        user.userCurrency().increaseGold(rewardCount);
        if (engine::Ref<GameUIManager> ui = GameUIManager::instance())
            ui->openGoldToastWindow(StringHelper::get(eString::MsgAcquire, StringHelper::get(eString::Gold)), rewardCount);
    }
    // The chest goes at once, so a second press or a late reward finds nothing to pay.
    onDelete();
}

// Removes the chest before closing and grants nothing itself; getReward pays first and then comes
// here.
void UIChestInfoWindow::onDelete() {
    User::instance().userChest().removeChest(m_uid);
    onClose();
}

}  // namespace tidewake
