/*
 * Keeps the units held of each option item and which item fills each ability slot. initialize
 * creates the keys of both maps, and later calls only change the values under them, so an ability
 * without a slot cannot gain one. Filling or emptying a slot also posts refresh messages,
 * recalculates the player's status and saves; a replacement runs through unequip first. Prices are
 * only compared with the gold here, never charged.
 */
#include "game/player/user/UserOptionItem.h"

#include "game/data/tables/OptionItemTable.h"
#include "game/player/user/Saturating.h"
#include "game/player/user/User.h"
#include "game/player/user/UserSave.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgSetActiveHookEffect.h"
#include "game/services/messages/MsgUIRefreshEquippedOptionItem.h"
#include "game/services/messages/MsgUIRefreshOptionItem.h"
#include "game/services/messages/MsgUIRefreshOptionItems.h"

namespace tidewake {
namespace {

// The abilities that get a slot. An item of another ability can be held, but equip returns false
// for that ability and a saved equip mark for it is ignored.
constexpr eAbilityType kSlots[] = {eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::BaitGrade,
                                   eAbilityType::Fish};

std::shared_ptr<const OptionItemRow> itemRow(int32_t tableId) {
    return UserSave::findRow<OptionItemRow, OptionItemTable>(eTable::OptionItem, tableId);
}

}  // namespace

void UserOptionItem::initialize() {
    m_items.clear();
    // maxCount is copied from the row, so acquire, canAcquire and isMax work without a table
    // lookup; resetData leaves it in place.
    for (const auto& [id, row] : UserSave::table<OptionItemTable>(eTable::OptionItem))
        m_items.insert_or_assign(id, Item{false, 0, row->maxCount()});
    m_equips.clear();
    for (eAbilityType type : kSlots) m_equips[type] = 0;
}

void UserOptionItem::setData(const std::shared_ptr<UserOptionItemData::Data>& data) {
    if (!data) return;
    // Items absent from the record must end at zero units, not keep what was in memory.
    resetData();
    for (const auto& entry : data->items) {
        const auto it = m_items.find(entry.tableId);
        if (it == m_items.end()) continue;
        it->second.isNewAcquired = entry.isNewAcquired;
        it->second.count = entry.count;
        // An equip mark counts only with units held: an entry with count 0 and isEquip true does
        // not touch the slot.
        if (entry.count <= 0 || !entry.isEquip) continue;
        // The entry is saved without its ability, so the slot is found through the item's row.
        const auto row = itemRow(entry.tableId);
        if (!row) continue;
        const auto slot = m_equips.find(row->eAbilityType());
        if (slot != m_equips.end()) slot->second = entry.tableId;
    }
}

void UserOptionItem::saveData() const {
    UserOptionItemData::Data record;
    for (const auto& [id, item] : m_items)
        record.items.push_back({id, item.count, isEquip(id), item.isNewAcquired});
    UserSave::write<UserOptionItemData>(eUserDataKey::OptionItem, record);
}

void UserOptionItem::resetData() {
    // Sets the values to 0 and keeps the keys, because equip and unequip look a slot up and do not
    // create one.
    for (auto& [type, id] : m_equips) id = 0;
    for (auto& [id, item] : m_items) {
        item.count = 0;
        item.isNewAcquired = false;
    }
}

int32_t UserOptionItem::equippedId(eAbilityType type) const {
    const auto it = m_equips.find(type);
    return it == m_equips.end() ? 0 : it->second;
}

bool UserOptionItem::tryGetEquipAbilityValue(eAbilityType type, float& value) const {
    // Written before any return, so a caller that ignores the result reads -1 and not an old
    // value.
    value = -1.0f;
    const int32_t id = equippedId(type);
    if (id <= 0) return false;
    const auto row = itemRow(id);
    if (!row) return false;
    value = row->abilityValue();
    return true;
}

bool UserOptionItem::isEquip(eAbilityType type) const { return equippedId(type) > 0; }

bool UserOptionItem::isEquip(int32_t tableId) const {
    // Empty slots hold 0, so the id > 0 test keeps an id of 0 from matching them.
    for (const auto& [type, id] : m_equips)
        if (id == tableId && id > 0) return true;
    return false;
}

bool UserOptionItem::equip(eAbilityType type, int32_t tableId) {
    const auto slot = m_equips.find(type);
    if (slot == m_equips.end()) return false;
    // The old item leaves through unequip, which saves once with the slot empty and posts the hook
    // effect message with false, ahead of the true below.
    if (slot->second > 0) unequip(type);
    m_equips[type] = tableId;
    // Comes after the slot is set, so tryGetEquipAbilityValue already answers for the new item
    // while the status is calculated.
    User::instance().userStatus().calculate();
    GameMsgManager::post<MsgUIRefreshOptionItems>(type);
    GameMsgManager::post<MsgUIRefreshEquippedOptionItem>();
    GameMsgManager::post<MsgSetActiveHookEffect>(type, true);
    saveData();
    return true;
}

void UserOptionItem::unequip(eAbilityType type) {
    const auto slot = m_equips.find(type);
    if (slot == m_equips.end() || slot->second <= 0) return;
    // Kept because the slot is cleared first, while the unit reset and the refresh message still
    // need the item's id.
    const int32_t oldId = slot->second;
    slot->second = 0;
    const auto it = m_items.find(oldId);
    if (it != m_items.end() && it->second.count > 0) it->second.count = 0;
    GameMsgManager::post<MsgUIRefreshOptionItem>(type, oldId);
    GameMsgManager::post<MsgUIRefreshEquippedOptionItem>();
    GameMsgManager::post<MsgSetActiveHookEffect>(type, false);
    User::instance().userStatus().calculate();
    saveData();
}

void UserOptionItem::useItem(eAbilityType type) {
    const int32_t id = equippedId(type);
    if (id <= 0) return;
    const auto it = m_items.find(id);
    // With no units left it returns here, before unequip, and the slot keeps its item.
    if (it == m_items.end() || it->second.count <= 0) return;
    it->second.count = 0;
    unequip(type);
    GameMsgManager::post<MsgUIRefreshEquippedOptionItem>();
    saveData();
}

void UserOptionItem::acquire(int32_t tableId, int32_t count) {
    const auto it = m_items.find(tableId);
    if (it == m_items.end()) return;
    it->second.isNewAcquired = true;
    // Units over the limit are dropped: with 3 held, maxCount 5 and count 4, raised is 7 and 5 is
    // stored.
    const int32_t raised = Saturating::add(it->second.count, count);
    it->second.count = raised < it->second.maxCount ? raised : it->second.maxCount;
    GameMsgManager::post<MsgUIRefreshEquippedOptionItem>();
    saveData();
}

bool UserOptionItem::canAcquire(int32_t tableId, int32_t count) const {
    const auto it = m_items.find(tableId);
    // All or nothing, unlike acquire: with 3 held and maxCount 5, a count of 2 fits, while 4 gives
    // 7 and is refused.
    return it != m_items.end() && it->second.maxCount >= Saturating::add(it->second.count, count);
}

bool UserOptionItem::canAcquires() const {
    const int64_t gold = User::instance().userCurrency().gold();
    for (const auto& [id, item] : m_items) {
        const auto row = itemRow(id);
        if (!row) continue;
        if (isEquip(row->eAbilityType())) continue;
        if (row->price() <= gold) return true;
    }
    return false;
}

bool UserOptionItem::isMax(int32_t tableId) const {
    const auto it = m_items.find(tableId);
    // An unknown id counts as full, in line with canAcquire, which refuses it.
    return it == m_items.end() || it->second.count >= it->second.maxCount;
}

int32_t UserOptionItem::getCount(int32_t tableId) const {
    const auto it = m_items.find(tableId);
    return it == m_items.end() ? 0 : it->second.count;
}

bool UserOptionItem::isNewAcquired(int32_t tableId) const {
    const auto it = m_items.find(tableId);
    return it != m_items.end() && it->second.isNewAcquired;
}

void UserOptionItem::disableNewAcquired(int32_t tableId) {
    const auto it = m_items.find(tableId);
    if (it != m_items.end()) it->second.isNewAcquired = false;
}

}  // namespace tidewake
