/*
 * Hands out uids from a queue and keeps the held chests in a map under them. initialize() must run
 * before setData() or acquireChest(), since the limit starts at 0 and would refuse every chest.
 * addChest() inserts for both loading and catching but does not save, so a load writes nothing
 * back and acquireChest() saves once.
 */
#include "game/player/user/UserChest.h"

#include <string>

#include "game/data/enums/eCommon.h"
#include "game/data/tables/ChestTable.h"
#include "game/player/user/UserSave.h"

namespace tidewake {

void UserChest::initialize() {
    m_maxChest = GameTableManager::instance().getCommonIntValue(eCommon::MaxChest);
    // The limit may not exceed the number of uids: a MaxChest of 25 becomes 20.
    if (m_maxChest > PoolSize) {
        Zelkor::Console::error("UserChest initialize(), MaxChest {0} is above the uid pool, {1} is used", m_maxChest,
                               PoolSize);
        m_maxChest = PoolSize;
    }
    initializeUIdPool();
}

void UserChest::initializeUIdPool() {
    m_uidPool.clear();
    for (int32_t uid = 1; uid <= PoolSize; ++uid) m_uidPool.push_back(uid);
}

void UserChest::setData(const std::shared_ptr<UserChestData::Data>& data) {
    if (!data) return;
    // Refilling the queue goes together with clearing the map; with chests still held, it would
    // give out uids already used as keys.
    initializeUIdPool();
    m_chests.clear();
    for (const auto& entry : data->chestDatas) {
        // Counts the chests kept, not the entries read, so a dropped entry takes no place.
        if (static_cast<int32_t>(m_chests.size()) >= m_maxChest) break;
        if (!UserSave::hasRow<ChestTable>(eTable::Chest, entry.tableId)) {
            Zelkor::Console::error("UserChest setData(), chest {0} is not found, it is dropped", entry.tableId);
            continue;
        }
        addChest(entry.tableId, entry.itemId, entry.rewardCount, entry.isOpened);
    }
}

void UserChest::saveData() const {
    UserChestData::Data record;
    // The uid is not saved. Chests are written in uid order, so held uids 3 and 7 come back as 1
    // and 2.
    for (const auto& [uid, chest] : m_chests)
        record.chestDatas.push_back({chest.tableId, chest.itemId, chest.rewardCount, chest.isOpened});
    UserSave::write<UserChestData>(eUserDataKey::Chest, record);
}

int32_t UserChest::addChest(int32_t tableId, int32_t itemId, int32_t rewardCount, bool isOpened) {
    if (m_uidPool.empty()) {
        Zelkor::Console::error("UserChest, the chest uid pool is empty");
        return 0;
    }
    // Uids leave at the front and return at the back, so a freed one is reused only after those
    // already waiting.
    const int32_t uid = m_uidPool.front();
    m_uidPool.pop_front();
    m_chests[uid] = Chest{tableId, uid, itemId, rewardCount, isOpened};
    return uid;
}

bool UserChest::acquireChest(int32_t tableId, int32_t& uid, int32_t itemId, int32_t rewardCount) {
    uid = 0;
    if (static_cast<int32_t>(m_chests.size()) >= m_maxChest) return false;
    uid = addChest(tableId, itemId, rewardCount, false);
    if (uid == 0) return false;
    Zelkor::Console::trace("Create Chest UID" + std::to_string(uid));
    saveData();
    return true;
}

void UserChest::removeChest(int32_t uid) {
    Zelkor::Console::assert_(uid > 0, "removeChest uid {0}", uid);
    if (uid <= 0) return;
    Zelkor::Console::trace("Remove Chest UID" + std::to_string(uid));
    // A uid not held is not given back: the pool would hand it out twice.
    if (m_chests.erase(uid) > 0) m_uidPool.push_back(uid);
    // Runs after the erase, so getChest() already gives nullptr for this uid inside the listener.
    if (s_removedListener) s_removedListener(uid);
    saveData();
}

const UserChest::Chest* UserChest::getChest(int32_t uid) const {
    const auto it = m_chests.find(uid);
    // The pointer leads into the map and stays valid until that chest is removed or the chests are
    // reloaded.
    return it == m_chests.end() ? nullptr : &it->second;
}

int32_t UserChest::getTableId(int32_t uid) const {
    const Chest* chest = getChest(uid);
    return chest ? chest->tableId : 0;
}

bool UserChest::isOpened(int32_t uid) const {
    const Chest* chest = getChest(uid);
    return chest && chest->isOpened;
}

void UserChest::setOpened(int32_t uid, bool isOpen) {
    const auto it = m_chests.find(uid);
    if (it == m_chests.end()) return;
    it->second.isOpened = isOpen;
    saveData();
}

}  // namespace tidewake
