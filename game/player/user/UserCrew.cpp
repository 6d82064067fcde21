/*
 * Tracks ownership with a flag per crew row, next to the id of the one equipped. initialize()
 * creates the entries that later calls look up, so it has to run before setData() or acquire().
 * Owning and equipping are separate steps: acquire() leaves the equipped id alone. Both recompute
 * the status and save the whole record.
 */
#include "game/player/user/UserCrew.h"

#include "game/data/tables/CrewTable.h"
#include "game/player/user/User.h"
#include "game/player/user/UserSave.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgChangeCrew.h"
#include "game/services/messages/MsgUIRefreshCrew.h"

namespace tidewake {

void UserCrew::initialize() {
    m_crews.clear();
    for (const auto& [id, row] : UserSave::table<CrewTable>(eTable::Crew)) m_crews[id] = Crew{id == 1};
    m_equipId = 1;
}

void UserCrew::setData(const std::shared_ptr<UserCrewData::Data>& data) {
    if (!data) return;
    // Also drops crew member 1, which initialize() marked as owned; it returns only if the record
    // lists it.
    resetData();
    for (const auto& entry : data->crewDatas) {
        const auto it = m_crews.find(entry.tableId);
        if (it != m_crews.end()) it->second.isAcquired = true;
    }
    m_equipId = data->m_equipId;
    if (!UserSave::hasRow<CrewTable>(eTable::Crew, m_equipId)) {
        Zelkor::Console::error("UserCrew setData(), equipped crew {0} is not found, crew 1 is used", m_equipId);
        m_equipId = 1;
    }
}

void UserCrew::saveData() const {
    UserCrewData::Data record;
    record.m_equipId = m_equipId;
    for (const auto& [id, crew] : m_crews)
        if (crew.isAcquired) record.crewDatas.push_back({id});
    UserSave::write<UserCrewData>(eUserDataKey::Crew, record);
}

void UserCrew::resetData() {
    for (auto& [id, crew] : m_crews) crew.isAcquired = false;
}

void UserCrew::acquire(int32_t tableId) {
    // Uses find() because m_crews[tableId] would create an entry for an id that has no row, and
    // saveData() would then write it.
    const auto it = m_crews.find(tableId);
    if (it == m_crews.end()) return;
    it->second.isAcquired = true;
    GameMsgManager::post<MsgUIRefreshCrew>();
    User::instance().userStatus().calculate();
    saveData();
}

bool UserCrew::isAcquired(int32_t tableId) const {
    const auto it = m_crews.find(tableId);
    return it != m_crews.end() && it->second.isAcquired;
}

void UserCrew::equip(int32_t tableId) {
    m_equipId = tableId;
    GameMsgManager::post<MsgUIRefreshCrew>();
    GameMsgManager::post<MsgChangeCrew>();
    User::instance().userStatus().calculate();
    saveData();
}

}  // namespace tidewake
