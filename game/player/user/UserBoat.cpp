/*
 * Keeps one ownership flag per boat row and the id of the equipped boat, and saves both in one
 * record. initialize() has to build the map first, because setData() and acquire() only set flags
 * on entries that already exist and skip any other id. Later changes go through acquire() and
 * equip(), which recompute the player's status, post refresh messages and save.
 */
#include "game/player/user/UserBoat.h"

#include "game/data/tables/BoatTable.h"
#include "game/player/user/User.h"
#include "game/player/user/UserSave.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgChangeBoat.h"
#include "game/services/messages/MsgRefreshMoveEndAreaTrigger.h"
#include "game/services/messages/MsgUIRefreshBoat.h"
#include "game/services/messages/MsgUIRefreshCarry.h"

namespace tidewake {

void UserBoat::initialize() {
    m_boats.clear();
    for (const auto& [id, row] : UserSave::table<BoatTable>(eTable::Boat)) m_boats[id] = Boat{id == 1};
    m_equipId = 1;
}

void UserBoat::setData(const std::shared_ptr<UserBoatData::Data>& data) {
    if (!data) return;
    // Clears the default ownership of boat 1 as well, so after a load the record alone decides
    // what is owned.
    resetData();
    for (const auto& entry : data->boatDatas) {
        const auto it = m_boats.find(entry.tableId);
        if (it != m_boats.end()) it->second.isAcquired = true;
    }
    m_equipId = data->equipId;
    // The replacement happens in memory only; the record keeps the old id until the next save.
    if (!UserSave::hasRow<BoatTable>(eTable::Boat, m_equipId)) {
        Zelkor::Console::error("UserBoat setData(), equipped boat {0} is not found, boat 1 is used", m_equipId);
        m_equipId = 1;
    }
}

void UserBoat::saveData() const {
    UserBoatData::Data record;
    record.equipId = m_equipId;
    // Only owned ids are written, so a row added to the table later starts as a boat not owned.
    for (const auto& [id, boat] : m_boats)
        if (boat.isAcquired) record.boatDatas.push_back({id});
    UserSave::write<UserBoatData>(eUserDataKey::Boat, record);
}

void UserBoat::resetData() {
    for (auto& [id, boat] : m_boats) boat.isAcquired = false;
}

void UserBoat::acquire(int32_t tableId) {
    const auto it = m_boats.find(tableId);
    if (it == m_boats.end()) return;
    it->second.isAcquired = true;
    GameMsgManager::post<MsgUIRefreshBoat>();
    User::instance().userStatus().calculate();
    saveData();
}

bool UserBoat::isAcquired(int32_t tableId) const {
    const auto it = m_boats.find(tableId);
    return it != m_boats.end() && it->second.isAcquired;
}

void UserBoat::equip(int32_t tableId) {
    if (tableId < 0) return;
    m_equipId = tableId;
    User::instance().userStatus().calculate();
    GameMsgManager::post<MsgUIRefreshBoat>();
    GameMsgManager::post<MsgRefreshMoveEndAreaTrigger>();
    GameMsgManager::post<MsgUIRefreshCarry>();
    GameMsgManager::post<MsgChangeBoat>();
    saveData();
}

bool UserBoat::canAcquires() const {
    const int64_t gold = User::instance().userCurrency().gold();
    for (const auto& [id, boat] : m_boats) {
        if (boat.isAcquired) continue;
        const auto row = UserSave::findRow<BoatRow, BoatTable>(eTable::Boat, id);
        // An exact match counts: with 500 gold a boat at 500 gives true and one at 501 does not. A
        // boat without a row is passed over.
        if (row && row->price() <= gold) return true;
    }
    return false;
}

}  // namespace tidewake
