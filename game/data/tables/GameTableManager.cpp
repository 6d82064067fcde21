/*
 * Registers the game's design tables under their eTable keys and answers common lookups on them.
 * load() empties the registry, runs the typed load once per table and raises m_isLoaded at the
 * end, so the getters have rows to find only after it has run. The getters ask getRow for a typed
 * row and turn a missing one into a neutral value. That spares callers a null check, but hides
 * whether the row was missing or really held that value.
 */
#include "game/data/tables/GameTableManager.h"

#include "game/data/save/GameConstants.h"
#include "game/data/tables/AchievementsTable.h"
#include "game/data/tables/AdsIdTable.h"
#include "game/data/tables/AdsSystemTable.h"
#include "game/data/tables/AquariumSlotTable.h"
#include "game/data/tables/AquariumTable.h"
#include "game/data/tables/BoatTable.h"
#include "game/data/tables/ChestTable.h"
#include "game/data/tables/CommonTable.h"
#include "game/data/tables/CrewTable.h"
#include "game/data/tables/DailyReserveTable.h"
#include "game/data/tables/FishLineTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/InAppTable.h"
#include "game/data/tables/MapTable.h"
#include "game/data/tables/OptionItemTable.h"
#include "game/data/tables/QuestTable.h"
#include "game/data/tables/ReelTable.h"
#include "game/data/tables/ResourceTable.h"
#include "game/data/tables/RewardPackageTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/tables/RodTable.h"
#include "game/data/tables/ShopTable.h"
#include "game/data/tables/StringTable.h"
#include "game/data/tables/TutorialTable.h"

namespace tidewake {

// The body sits in this source file, so only code here can instantiate it; loading a table from
// another source file would need the definition in the header.
template <class T>
void GameTableManager::load(eTable key, std::string_view filename) {
    // The base registry is keyed by int32_t, hence the cast, and it takes the initialisation
    // vector before the key.
    TableManager::load<T>(static_cast<int32_t>(key), filename, GameConstants::AESIv(),
                          GameConstants::AESKey());
}

void GameTableManager::load() {
    // Lowered before anything is dropped, so if a load below throws, isLoaded keeps answering
    // false although some tables may already be registered.
    m_isLoaded = false;
    m_tables.clear();
    // One after another, in this order (Crew ninth although its key is 4); the string table's
    // rows read the language of the settings, which are initialised before.
    load<StringTable>(eTable::String, "Table/StringTable");
    load<FishTable>(eTable::Fish, "Table/FishTable");
    load<MapTable>(eTable::Map, "Table/MapTable");
    load<OptionItemTable>(eTable::OptionItem, "Table/OptionItemTable");
    load<BoatTable>(eTable::Boat, "Table/BoatTable");
    load<ResourceTable>(eTable::Resource, "Table/ResourceTable");
    load<CommonTable>(eTable::Common, "Table/CommonTable");
    load<ChestTable>(eTable::Chest, "Table/ChestTable");
    load<CrewTable>(eTable::Crew, "Table/CrewTable");
    load<QuestTable>(eTable::Quest, "Table/QuestTable");
    load<AdsIdTable>(eTable::AdsId, "Table/AdsIdTable");
    load<AdsSystemTable>(eTable::AdsSystem, "Table/AdsSystemTable");
    load<InAppTable>(eTable::InApp, "Table/InAppTable");
    load<ShopTable>(eTable::Shop, "Table/ShopTable");
    load<RewardTable>(eTable::Reward, "Table/RewardTable");
    load<RewardPackageTable>(eTable::RewardPackage, "Table/RewardPackageTable");
    load<RodTable>(eTable::Rod, "Table/RodTable");
    load<ReelTable>(eTable::Reel, "Table/ReelTable");
    load<FishLineTable>(eTable::FishLine, "Table/FishLineTable");
    load<AquariumTable>(eTable::Aquarium, "Table/AquariumTable");
    load<AquariumSlotTable>(eTable::AquariumSlot, "Table/AquariumSlotTable");
    load<AchievementsTable>(eTable::Achievements, "Table/AchievementsTable");
    load<DailyReserveTable>(eTable::DailyReserve, "Table/DailyReserveTable");
    load<TutorialTable>(eTable::Tutorial, "Table/TutorialTable");
    m_isLoaded = true;
}

// The text is returned by value, so the caller's copy stays valid after a reload has dropped the
// row.
std::string GameTableManager::getResourceFullPath(int32_t resourceId) const {
    const auto row = getRow<ResourceRow>(eTable::Resource, resourceId);
    return row ? row->fullPath() : std::string();
}

std::string GameTableManager::getResourceFileName(int32_t resourceId) const {
    const auto row = getRow<ResourceRow>(eTable::Resource, resourceId);
    return row ? row->fileName() : std::string();
}

// None comes back both for a missing row and for a row whose ability is None.
eAbilityType GameTableManager::getOptionItemType(int32_t tableId) const {
    const auto row = getRow<OptionItemRow>(eTable::OptionItem, tableId);
    return row ? row->eAbilityType() : eAbilityType::None;
}

// The number of the eCommon enumerator is itself the row id, so renumbering the enumeration makes
// this getter and the two below read other rows.
int32_t GameTableManager::getCommonIntValue(eCommon id) const {
    const auto row = getRow<CommonRow>(eTable::Common, static_cast<int32_t>(id));
    return row ? row->intValue() : 0;
}

float GameTableManager::getCommonFloatValue(eCommon id) const {
    const auto row = getRow<CommonRow>(eTable::Common, static_cast<int32_t>(id));
    return row ? row->floatVlaue() : 0.0f;
}

std::string GameTableManager::getCommonStringValue(eCommon id) const {
    const auto row = getRow<CommonRow>(eTable::Common, static_cast<int32_t>(id));
    return row ? row->stringValue() : std::string();
}

}  // namespace tidewake
