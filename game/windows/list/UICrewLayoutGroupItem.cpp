/*
 * Draws one crew card from its table row and the player's crew data, and carries out the card's
 * two actions. The create record supplies only a table id; refresh looks up everything else each
 * time, so the card keeps no copy of price or ownership. onEquip and onBuy change the player's
 * data without redrawing the card themselves, so the new state shows at the next refresh.
 */
#include "game/windows/list/UICrewLayoutGroupItem.h"

#include <string>

#include "framework/console/Console.h"
#include "game/data/enums/eString.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/CrewTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/services/resource/ResourceManager.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/GoldPayment.h"
#include "game/windows/list/GearCard.h"

namespace tidewake {

void UICrewLayoutGroupItem::initialize(UILayoutGroupItemCreateDataPtr createData) {
    UILayoutGroupItem::initialize(createData);
    using Zelkor::Console;
    Console::assert_(m_btnEquip.isValid() && m_btnBuy.isValid(), "a button is null");
    // Only these five parts are required here; refresh tests the icon, the texts and the rate
    // background itself before it writes to them.
    Console::assert_(m_equippedPanel.isValid() && m_defaultBg.isValid() && m_objLockImage.isValid(),
                     "a panel or the lock image is null");
    refreshData(createData);
}

void UICrewLayoutGroupItem::refreshData(UILayoutGroupItemCreateDataPtr createData) {
    // A null record, or one of another type, keeps the old id, and the card is still redrawn with
    // it.
    if (auto data = std::dynamic_pointer_cast<UICrewLayoutGroupItemCreateData>(createData)) m_tableId = data->tableId;
    refresh();
}

void UICrewLayoutGroupItem::refresh() {
    if (m_tableId <= 0) {
        Zelkor::Console::error("Unmatched table Id : {0}", m_tableId);
        return;
    }
    auto row = GameTableManager::instance().getRow<CrewRow>(eTable::Crew, m_tableId);
    if (!row) return;
    if (engine::Image* icon = m_imgCrewIcon.get()) {
        engine::Ref<ResourceManager> resources = ResourceManager::instance();
        // The sprite is set before the native size, since that size is taken from the sprite.
        icon->setSprite(resources ? resources->getSprite(row->spriteName()) : nullptr);
        icon->setNativeSize();
    }
    if (engine::Text* name = m_textName.get()) name->setText(StringHelper::get(row->nameId()));
    if (engine::Text* price = m_textPrice.get()) price->setText(ExtensionHelper::intComma(row->price()));
    // The rate is a fraction: 0.15 is shown as 15. Zero or less gives an empty text and hides the
    // background.
    const bool hasRate = row->goldBonusRate() > 0.0f;
    if (engine::Text* rate = m_textRate.get())
        rate->setText(hasRate ? StringHelper::get(eString::GoldRate, row->goldBonusRate() * 100.0f) : std::string());
    if (engine::Image* rateBg = m_imgRateBg.get()) rateBg->sceneObject().setActive(hasRate);

    const UserCrew& crews = User::instance().userCrew();
    // The braces fill the parts by position and neighbours share a type, so swapping m_btnBuy and
    // m_btnEquip would still compile.
    GearCard::applyState({m_imgCrewIcon, m_objLockImage, m_btnBuy, m_btnEquip, m_defaultBg, m_equippedPanel,
                          m_imgRateBg, m_colorIconLock, m_colorEquippedRateBg, m_colorUnequippedRateBg},
                         crews.isAcquired(m_tableId), m_tableId == crews.equipId());
}

void UICrewLayoutGroupItem::onEquip() { User::instance().userCrew().equip(m_tableId); }

void UICrewLayoutGroupItem::onBuy() {
    auto row = GameTableManager::instance().getRow<CrewRow>(eTable::Crew, m_tableId);
    if (!row) return;
    User& user = User::instance();
    // An owned crew member is never sold twice.
    if (user.userCrew().isAcquired(m_tableId)) return;
    const int64_t price = row->price();
    // Tested before any gold is taken, so a refusal adds no crew member.
    if (!GoldPayment::canPayOrOffer(price)) return;
    user.userCurrency().decreaseGold(price);
    user.userCrew().acquire(m_tableId);
    if (engine::Ref<GameUIManager> ui = GameUIManager::instance())
        ui->openToastWindow(StringHelper::get(eString::MsgAcquire, StringHelper::get(eString::Costume)));
}

}  // namespace tidewake
