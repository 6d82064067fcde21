/*
 * Draws one boat card from two sources, the boat table row and the player's boat data, and carries
 * out its two actions. Both initialize and refreshData end in refresh, which reads the two sources
 * again for the stored table id and leaves the owned and equipped look to GearCard. onEquip and
 * onBuy work on that same id and change the player's data; neither calls refresh directly.
 */
#include "game/windows/list/UIBoatLayoutGroupItem.h"

#include <string>

#include "framework/console/Console.h"
#include "game/data/enums/eCommon.h"
#include "game/data/enums/eString.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/BoatTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/services/resource/ResourceManager.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/GoldPayment.h"
#include "game/windows/list/GearCard.h"

namespace tidewake {

namespace {

// Skips a text that is not set, so a card with a missing label still shows the rest.
void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->setText(value);
}

void setFill(const engine::Ref<engine::Image>& image, float fill) {
    if (engine::Image* i = image.get()) i->setFillAmount(fill);
}

}  // namespace

void UIBoatLayoutGroupItem::initialize(UILayoutGroupItemCreateDataPtr createData) {
    UILayoutGroupItem::initialize(createData);
    using Zelkor::Console;
    Console::assert_(m_textCarryCount.isValid() && m_textSpeedCount.isValid() && m_textMoveCount.isValid(),
                     "a count text is null");
    Console::assert_(m_imgCarryGauge.isValid() && m_imgSpeedGauge.isValid() && m_imgMoveGauge.isValid(),
                     "a gauge is null");
    Console::assert_(m_textCarry.isValid() && m_textSpeed.isValid() && m_textMove.isValid(), "a label is null");
    Console::assert_(m_textName.isValid() && m_textPrice.isValid() && m_imgValueBg.isValid(),
                     "m_textName, m_textPrice or m_imgValueBg is null");
    Console::assert_(m_btnEquip.isValid() && m_btnBuy.isValid(), "a button is null");
    Console::assert_(m_equippedPanel.isValid() && m_defaultBg.isValid() && m_objLockImage.isValid(),
                     "a panel or the lock image is null");
    refreshData(createData);
}

void UIBoatLayoutGroupItem::refreshData(UILayoutGroupItemCreateDataPtr createData) {
    // A record of another type, or none, leaves the stored id as it was, and the card is drawn
    // again for that id.
    if (auto data = std::dynamic_pointer_cast<UIBoatLayoutGroupItemCreateData>(createData)) m_tableId = data->tableId;
    refresh();
}

std::shared_ptr<engine::Sprite> UIBoatLayoutGroupItem::iconSprite(const std::string& spriteName) const {
    // These four names use the authored sprites; any other name goes to the resource manager, and
    // the result is null when there is no manager.
    if (spriteName == "icon_boat_01") return Sprite01;
    if (spriteName == "icon_boat_02") return Sprite02;
    if (spriteName == "icon_boat_03") return Sprite03;
    if (spriteName == "icon_boat_04") return Sprite04;
    engine::Ref<ResourceManager> resources = ResourceManager::instance();
    return resources ? resources->getSprite(spriteName) : nullptr;
}

void UIBoatLayoutGroupItem::refresh() {
    // 0 is the id before a record has been taken, so it is logged like a negative one and the card
    // keeps what it showed.
    if (m_tableId <= 0) {
        Zelkor::Console::error("Unmatched table Id : {0}", m_tableId);
        return;
    }
    GameTableManager& tables = GameTableManager::instance();
    auto row = tables.getRow<BoatRow>(eTable::Boat, m_tableId);
    if (!row) return;
    if (engine::Image* icon = m_imgBoatIcon.get()) {
        icon->setSprite(iconSprite(row->spriteName()));
        // Has to follow setSprite, because the native size is taken from the current sprite.
        icon->setNativeSize();
    }
    setText(m_textName, StringHelper::get(row->nameId(), row->carry()));
    setText(m_textPrice, ExtensionHelper::intComma(row->price()));
    setText(m_textCarry, StringHelper::get(eString::Carry, std::string()));
    setText(m_textSpeed, StringHelper::get(eString::Speed, std::string()));
    setText(m_textMove, StringHelper::get(eString::Move, std::string()));
    setText(m_textCarryCount, std::to_string(row->carry()));
    setText(m_textSpeedCount, GearCard::truncatedText(row->speed()));
    setText(m_textMoveCount, GearCard::truncatedText(row->move()));
    // Each gauge shows the boat's value as a share of a maximum from the common values: a carry of
    // 30 with a maximum of 120 fills 0.25.
    setFill(m_imgCarryGauge, GearCard::gaugeFill(static_cast<float>(row->carry()),
                                                 tables.getCommonFloatValue(eCommon::BoatMaxCarry)));
    setFill(m_imgSpeedGauge, GearCard::gaugeFill(row->speed(), tables.getCommonFloatValue(eCommon::BoatMaxSpeed)));
    setFill(m_imgMoveGauge, GearCard::gaugeFill(row->move(), tables.getCommonFloatValue(eCommon::BoatMaxMove)));

    const UserBoat& boats = User::instance().userBoat();
    // The braces fill Parts by position, so the order must match its fields; the three colours at
    // the end share one type, and swapping them would still compile.
    GearCard::applyState({m_imgBoatIcon, m_objLockImage, m_btnBuy, m_btnEquip, m_defaultBg, m_equippedPanel,
                          m_imgValueBg, m_colorIconLock, m_colorEquippedValueBg, m_colorUnequippedValueBg},
                         boats.isAcquired(m_tableId), m_tableId == boats.equipId());
}

void UIBoatLayoutGroupItem::onEquip() {
    User& user = User::instance();
    // One fish is enough to stop the change: the equipped boat stays as it is and the player only
    // gets the toast.
    if (user.userCarry().count() <= 0) {
        user.userBoat().equip(m_tableId);
        return;
    }
    if (engine::Ref<GameUIManager> ui = GameUIManager::instance())
        ui->openToastWindow(StringHelper::get(eString::MsgFishnetHasFish));
}

void UIBoatLayoutGroupItem::onBuy() {
    auto row = GameTableManager::instance().getRow<BoatRow>(eTable::Boat, m_tableId);
    if (!row) return;
    User& user = User::instance();
    // An owned boat is never sold twice.
    if (user.userBoat().isAcquired(m_tableId)) return;
    const int64_t price = row->price();
    // Last test before anything changes: when it fails, neither gold nor ownership has been
    // touched. The gold taken below is the same price that was tested here, read from the row
    // once.
    if (!GoldPayment::canPayOrOffer(price)) return;
    user.userCurrency().decreaseGold(price);
    user.userBoat().acquire(m_tableId);
    if (engine::Ref<GameUIManager> ui = GameUIManager::instance())
        ui->openToastWindow(StringHelper::get(eString::MsgAcquire, StringHelper::get(eString::Boat)));
}

}  // namespace tidewake
