/*
 * Tracks for each map row whether it is owned and entered, plus one current map. initialize builds
 * the entries from the map table and must run before setData, which only updates existing entries
 * and skips saved ids without one. setCurMapId, acquire and entry each save the whole record;
 * loading and resetting do not.
 */
#include "game/player/user/UserMap.h"

#include "game/data/tables/MapTable.h"
#include "game/player/user/UserSave.h"

namespace tidewake {

void UserMap::initialize() {
    m_maps.clear();
    for (const auto& [id, row] : UserSave::table<MapTable>(eTable::Map)) m_maps[id] = Map{id == 1, id == 1};
    m_curMapId = 1;
}

void UserMap::setData(const std::shared_ptr<UserMapData::Data>& data) {
    if (!data) return;
    // Clears ownership first, so a map missing from the record ends up not owned, even map 1.
    resetData();
    for (const auto& entry : data->mapDatas) {
        const auto it = m_maps.find(entry.tableId);
        if (it == m_maps.end()) continue;
        it->second.isAcquired = true;
        it->second.isEntry = entry.isEntry;
    }
    // resetData has already made map 1 current, so both early returns leave it so; a saved 0 or
    // less does this without a log.
    if (data->curMapId <= 0) return;
    if (!m_maps.contains(data->curMapId)) {
        Zelkor::Console::error("UserMap setData(), current map {0} is not found, map 1 is used", data->curMapId);
        return;
    }
    m_curMapId = data->curMapId;
}

void UserMap::saveData() const {
    UserMapData::Data record;
    // Only owned maps are written, which lets setData read an entry's mere presence as ownership.
    for (const auto& [id, map] : m_maps)
        if (map.isAcquired) record.mapDatas.push_back({id, map.isEntry});
    record.curMapId = m_curMapId;
    UserSave::write<UserMapData>(eUserDataKey::Map, record);
}

void UserMap::resetData() {
    for (auto& [id, map] : m_maps) map.isAcquired = false;
    m_curMapId = 1;
}

void UserMap::setCurMapId(int32_t value) {
    m_curMapId = value;
    saveData();
}

void UserMap::acquire(int32_t tableId) {
    const auto it = m_maps.find(tableId);
    if (it == m_maps.end()) return;
    it->second.isAcquired = true;
    saveData();
}

bool UserMap::isAcquired(int32_t tableId) const {
    const auto it = m_maps.find(tableId);
    return it != m_maps.end() && it->second.isAcquired;
}

std::vector<int32_t> UserMap::getAcquired() const {
    // Ids come out ascending, as std::map orders its keys; UserQuest::refreshQuest passes this
    // list to its draw.
    std::vector<int32_t> ids;
    for (const auto& [id, map] : m_maps)
        if (map.isAcquired) ids.push_back(id);
    return ids;
}

void UserMap::entry(int32_t tableId) {
    const auto it = m_maps.find(tableId);
    if (it == m_maps.end()) return;
    it->second.isEntry = true;
    saveData();
}

bool UserMap::isEntry(int32_t tableId) const {
    const auto it = m_maps.find(tableId);
    return it != m_maps.end() && it->second.isEntry;
}

}  // namespace tidewake
