/*
 * Shows one option item and runs its purchase. initialize and refreshData both end in refresh,
 * which resets the card and fills it from the table row and the player's count. onBuy makes the
 * first checks, asks a question for a bait grade, and hands over to purchase, which checks again,
 * takes the gold, adds the item and equips it. purchase is static and knows only an id and a
 * price, so it cannot redraw the card.
 */
#include "game/windows/list/UIOptionItemLayoutGroupItem.h"

#include <string>

#include "game/data/enums/eString.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/OptionItemTable.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgYesNoMessageWindow.h"
#include "game/services/resource/ResourceManager.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/GoldPayment.h"
#include "game/windows/list/GearCard.h"

namespace tidewake {

namespace {

// The result can be null, so every caller here tests it before use.
std::shared_ptr<const OptionItemRow> rowOf(int32_t tableId) {
    return GameTableManager::instance().getRow<OptionItemRow>(eTable::OptionItem, tableId);
}

}  // namespace

void UIOptionItemLayoutGroupItem::initialize(UILayoutGroupItemCreateDataPtr createData) {
    UILayoutGroupItem::initialize(createData);
    // A record of another type leaves the id as it was; the card is redrawn either way.
    if (auto data = std::dynamic_pointer_cast<UIOptionItemLayoutGroupItemCreateData>(createData))
        m_tableId = data->tableId;
    refresh();
}

void UIOptionItemLayoutGroupItem::refreshData(int32_t tableId) {
    m_tableId = tableId;
    refresh();
}

void UIOptionItemLayoutGroupItem::refresh() {
    // Start from a neutral look, so a card given a new id does not keep the old equipped state. If
    // an early return follows, the card offers no button, though its old texts and icon stay.
    if (engine::Button* buy = m_btnBuy.get()) buy->sceneObject().setActive(false);
    if (engine::Button* equip = m_btnEquip.get()) equip->sceneObject().setActive(false);
    if (engine::SceneObject* panel = m_objEquippedPanel.get()) panel->setActive(false);
    if (engine::Image* bg = m_imgDefaultPanel.get()) bg->setEnabled(true);
    if (m_tableId <= 0) return;
    auto row = rowOf(m_tableId);
    if (!row) return;
    if (engine::Text* price = m_textPrice.get()) price->setText(ExtensionHelper::intComma(row->price()));
    if (engine::Text* name = m_textName.get()) name->setText(StringHelper::get(row->nameId()));
    if (engine::Text* desc = m_textDesc.get()) {
        const eAbilityType type = row->eAbilityType();
        // Only these two abilities pass their value into the description; the others fetch the
        // text without an argument.
        if (type == eAbilityType::BaitGuard || type == eAbilityType::HideBait)
            desc->setText(StringHelper::get(row->descId(), GearCard::truncatedText(row->abilityValue())));
        else
            desc->setText(StringHelper::get(row->descId()));
    }
    if (engine::Image* icon = m_imgItemIcon.get()) {
        engine::Ref<ResourceManager> resources = ResourceManager::instance();
        icon->setSprite(resources ? resources->getSprite(row->spriteName()) : nullptr);
    }
    const UserOptionItem& items = User::instance().userOptionItem();
    const int32_t count = items.getCount(m_tableId);
    if (engine::Text* text = m_textCount.get()) text->setText(std::to_string(count));
    // The equipped panel needs both a count above 0 and the equip state. An item with a count of 3
    // that is not equipped still shows the buy button.
    if (count > 0 && items.isEquip(m_tableId)) {
        if (engine::SceneObject* panel = m_objEquippedPanel.get()) panel->setActive(true);
        if (engine::Image* bg = m_imgDefaultPanel.get()) bg->setEnabled(false);
    } else if (engine::Button* buy = m_btnBuy.get()) {
        buy->sceneObject().setActive(true);
    }
}

void UIOptionItemLayoutGroupItem::Dispose(bool disposing) { UILayoutGroupItem::Dispose(disposing); }

void UIOptionItemLayoutGroupItem::onEquip() {
    if (auto row = rowOf(m_tableId)) User::instance().userOptionItem().equip(row->eAbilityType(), m_tableId);
}

void UIOptionItemLayoutGroupItem::onUnequip() {
    // Only the ability is passed, not this card's id, so the slot is named by ability alone.
    if (auto row = rowOf(m_tableId)) User::instance().userOptionItem().unequip(row->eAbilityType());
}

void UIOptionItemLayoutGroupItem::onBuy() {
    auto row = rowOf(m_tableId);
    if (!row) return;
    // At the maximum count a purchase would take the gold and add nothing.
    if (User::instance().userOptionItem().isMax(m_tableId)) return;
    const int64_t price = row->price();
    if (!GoldPayment::canPayOrOffer(price)) return;
    // Copied to a local so the lambda captures plain values and not this card, which may be gone
    // when the answer comes.
    const int32_t tableId = m_tableId;
    if (row->eAbilityType() == eAbilityType::BaitGrade) {
        GameMsgManager::post<MsgYesNoMessageWindow>(
            StringHelper::get(eString::ChangeEquipped), [tableId, price] { purchase(tableId, price); }, nullptr,
            nullptr, false, false, 0, 0.0f);
        // The question's callback does the buying, so going on to the call below would buy without
        // an answer.
        return;
    }
    purchase(tableId, price);
}

void UIOptionItemLayoutGroupItem::purchase(int32_t tableId, int64_t price) {
    auto row = rowOf(tableId);
    if (!row) return;
    User& user = User::instance();
    // The count is checked again too, since it may have reached the maximum while the question was
    // open.
    if (user.userOptionItem().isMax(tableId)) return;
    // The gold may have changed while the question was open.
    if (!GoldPayment::canPayOrOffer(price)) return;
    user.userCurrency().decreaseGold(price);
    // Added before it is equipped: refresh shows an item as equipped only when its count is above
    // 0.
    user.userOptionItem().acquire(tableId, 1);
    if (engine::Ref<GameUIManager> ui = GameUIManager::instance())
        ui->openToastWindow(StringHelper::get(eString::MsgEquip, StringHelper::get(row->nameId())));
    user.userOptionItem().equip(row->eAbilityType(), tableId);
}

}  // namespace tidewake
