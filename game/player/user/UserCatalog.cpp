/*
 * Keeps the caught kinds as a list of ids, to which addFish() appends only when containFish()
 * finds no match. A new kind is stored and saved first, and then the maps that wait for it are
 * acquired through the player's map state.
 */
#include "game/player/user/UserCatalog.h"

#include <algorithm>

#include "game/data/tables/FishTable.h"
#include "game/data/tables/MapTable.h"
#include "game/player/user/User.h"
#include "game/player/user/UserSave.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUIRefreshMap.h"
#include "game/services/social/GameSocialManager.h"

namespace tidewake {

void UserCatalog::setData(const std::shared_ptr<UserCatalogData::Data>& data) {
    if (!data) return;
    m_fishIds = data->fishIds;
}

void UserCatalog::saveData() const {
    UserCatalogData::Data record;
    record.fishIds = m_fishIds;
    UserSave::write<UserCatalogData>(eUserDataKey::Catalog, record);
}

int32_t UserCatalog::maxCount() const { return UserSave::table<FishTable>(eTable::Fish).activeRowCount(); }

void UserCatalog::addFish(int32_t fishId) {
    if (!containFish(fishId)) {
        m_fishIds.push_back(fishId);
        saveData();
        openMapsOf(fishId);
    }
    // Without a social manager the catch is still recorded, just not reported.
    if (engine::Ref<GameSocialManager> social = GameSocialManager::instance()) social->setAchievementCaughtFish(fishId);
}

bool UserCatalog::containFish(int32_t fishId) const {
    return std::find(m_fishIds.begin(), m_fishIds.end(), fishId) != m_fishIds.end();
}

void UserCatalog::openMapsOf(int32_t fishId) {
    UserMap& maps = User::instance().userMap();
    bool opened = false;
    for (const auto& [id, row] : UserSave::table<MapTable>(eTable::Map)) {
        // Owned maps are skipped: if a fish opens maps 2 and 3 and 2 is already owned, only 3 is
        // acquired.
        if (row->openConditionFishId() != fishId || maps.isAcquired(id)) continue;
        maps.acquire(id);
        opened = true;
    }
    // One message after the loop covers all maps opened by this catch.
    if (opened) GameMsgManager::post<MsgUIRefreshMap>();
}

}  // namespace tidewake
