/*
 * Holds the fish as shared items in one vector and writes the whole list of ids after a change.
 * The items are shared pointers so that two fish of the same kind stay distinct: a caller takes
 * one from getEnumerator() and hands the same pointer to removeFish(). A load builds new items, so
 * pointers taken before setData() no longer match anything.
 */
#include "game/player/user/UserCarry.h"

#include <algorithm>

#include "game/data/tables/FishTable.h"
#include "game/player/user/Saturating.h"
#include "game/player/user/UserSave.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUIRefreshCarry.h"
#include "game/services/messages/MsgUIRefreshFishnetMarker.h"

namespace tidewake {

void UserCarry::setData(const std::shared_ptr<UserCarryData::Data>& data) {
    if (!data) return;
    m_carries.clear();
    // Every saved id comes back as it was added: the hold takes any id addFish took, row or not.
    for (const int32_t fishId : data->carryDatas) m_carries.push_back(std::make_shared<CarryItem>(CarryItem{fishId}));
}

void UserCarry::saveData() const {
    UserCarryData::Data record;
    for (const auto& item : m_carries) record.carryDatas.push_back(item->fishTableId);
    UserSave::write<UserCarryData>(eUserDataKey::Carry, record);
}

void UserCarry::addFish(int32_t tableId) {
    if (tableId < 0) return;
    m_carries.push_back(std::make_shared<CarryItem>(CarryItem{tableId}));
    GameMsgManager::post<MsgUIRefreshCarry>();
    GameMsgManager::post<MsgUIRefreshFishnetMarker>();
    saveData();
}

void UserCarry::sellFish() {
    m_carries.clear();
    GameMsgManager::post<MsgUIRefreshFishnetMarker>();
    saveData();
}

void UserCarry::removeFish(const std::shared_ptr<CarryItem>& item) {
    // Compares pointers, not fish ids: with 5, 5, 7 held, removing the second item leaves the
    // first 5 and the 7.
    const auto it = std::find(m_carries.begin(), m_carries.end(), item);
    if (it != m_carries.end()) m_carries.erase(it);
    GameMsgManager::post<MsgUIRefreshFishnetMarker>();
    saveData();
}

int32_t UserCarry::getPrice() const {
    int32_t sum = 0;
    for (const auto& item : m_carries) {
        const auto row = UserSave::findRow<FishRow, FishTable>(eTable::Fish, item->fishTableId);
        // Two prices of 2,000,000,000 give 2,147,483,647 here instead of wrapping to a negative
        // sum.
        if (row) sum = Saturating::add(sum, row->price());
    }
    return sum;
}

}  // namespace tidewake
