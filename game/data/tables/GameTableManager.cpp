/*
 * Fills the table registry from a fixed list of resource paths and answers typed lookups on it.
 * The parameterless load walks that list and hands each path, with its key and table class, to the
 * templated load, which adds the shared cipher pair and passes it to the base class. The getters
 * then fetch one row by id and read one field, falling back to a neutral value when no row comes
 * back. They read what load registered, so load has to run first.
 */
#include "game/data/tables/GameTableManager.h"

#include <array>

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

namespace {

// The resource path of each table, in the order load reads them.
constexpr std::array<std::string_view, 24> kTableFiles = {
    "Table/StringTable",
    "Table/FishTable",
    "Table/MapTable",
    "Table/OptionItemTable",
    "Table/BoatTable",
    "Table/ResourceTable",
    "Table/CommonTable",
    "Table/ChestTable",
    "Table/CrewTable",
    "Table/QuestTable",
    "Table/AdsIdTable",
    "Table/AdsSystemTable",
    "Table/InAppTable",
    "Table/ShopTable",
    "Table/RewardTable",
    "Table/RewardPackageTable",
    "Table/RodTable",
    "Table/ReelTable",
    "Table/FishLineTable",
    "Table/AquariumTable",
    "Table/AquariumSlotTable",
    "Table/AchievementsTable",
    "Table/DailyReserveTable",
    "Table/TutorialTable",
};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run and can be
// taken before load.
std::span<const std::string_view> GameTableManager::tableFiles() { return kTableFiles; }

// The base registry is keyed by plain integers, hence the cast. The TableManager:: qualifier is
// needed because the load overloads of this class hide the base one.
template <class T>
void GameTableManager::load(eTable key, std::string_view filename) {
    TableManager::load<T>(static_cast<int32_t>(key), filename, GameConstants::AESIv(),
                          GameConstants::AESKey());
}

void GameTableManager::load() {
    // Lowered before the tables are dropped and raised only after the last one, so if a load
    // throws midway the flag stays false over a partly filled registry.
    m_isLoaded = false;
    m_tables.clear();
    // One after another, in this order (Crew ninth although its key is 4); the string table's
    // rows read the language of the settings, which are initialised before.
    load<StringTable>(eTable::String, kTableFiles[0]);
    // Key, table class and path index are matched by hand and the compiler does not check them
    // against each other. A path inserted in the middle of kTableFiles shifts each later index, so
    // the calls below it must move too.
    load<FishTable>(eTable::Fish, kTableFiles[1]);
    load<MapTable>(eTable::Map, kTableFiles[2]);
    load<OptionItemTable>(eTable::OptionItem, kTableFiles[3]);
    load<BoatTable>(eTable::Boat, kTableFiles[4]);
    load<ResourceTable>(eTable::Resource, kTableFiles[5]);
    load<CommonTable>(eTable::Common, kTableFiles[6]);
    load<ChestTable>(eTable::Chest, kTableFiles[7]);
    load<CrewTable>(eTable::Crew, kTableFiles[8]);
    load<QuestTable>(eTable::Quest, kTableFiles[9]);
    load<AdsIdTable>(eTable::AdsId, kTableFiles[10]);
    load<AdsSystemTable>(eTable::AdsSystem, kTableFiles[11]);
    load<InAppTable>(eTable::InApp, kTableFiles[12]);
    load<ShopTable>(eTable::Shop, kTableFiles[13]);
    load<RewardTable>(eTable::Reward, kTableFiles[14]);
    load<RewardPackageTable>(eTable::RewardPackage, kTableFiles[15]);
    load<RodTable>(eTable::Rod, kTableFiles[16]);
    load<ReelTable>(eTable::Reel, kTableFiles[17]);
    load<FishLineTable>(eTable::FishLine, kTableFiles[18]);
    load<AquariumTable>(eTable::Aquarium, kTableFiles[19]);
    load<AquariumSlotTable>(eTable::AquariumSlot, kTableFiles[20]);
    load<AchievementsTable>(eTable::Achievements, kTableFiles[21]);
    load<DailyReserveTable>(eTable::DailyReserve, kTableFiles[22]);
    load<TutorialTable>(eTable::Tutorial, kTableFiles[23]);
    m_isLoaded = true;
}

std::string GameTableManager::getResourceFullPath(int32_t resourceId) const {
    const auto row = getRow<ResourceRow>(eTable::Resource, resourceId);
    return row ? row->fullPath() : std::string();
}

std::string GameTableManager::getResourceFileName(int32_t resourceId) const {
    const auto row = getRow<ResourceRow>(eTable::Resource, resourceId);
    return row ? row->fileName() : std::string();
}

// A None result does not tell a missing row from a row whose own ability is None.
eAbilityType GameTableManager::getOptionItemType(int32_t tableId) const {
    const auto row = getRow<OptionItemRow>(eTable::OptionItem, tableId);
    return row ? row->eAbilityType() : eAbilityType::None;
}

// 0 is also what a row gives when its text is not a whole number: "2.5" fails the integer reading
// in CommonRow::parse, which returns with both numbers still 0.
int32_t GameTableManager::getCommonIntValue(eCommon id) const {
    const auto row = getRow<CommonRow>(eTable::Common, static_cast<int32_t>(id));
    return row ? row->intValue() : 0;
}

float GameTableManager::getCommonFloatValue(eCommon id) const {
    const auto row = getRow<CommonRow>(eTable::Common, static_cast<int32_t>(id));
    return row ? row->floatVlaue() : 0.0f;
}

// Still returns the text where the numeric getters give 0, since parse stores it before trying the
// numbers: "2.5" comes back as "2.5".
std::string GameTableManager::getCommonStringValue(eCommon id) const {
    const auto row = getRow<CommonRow>(eTable::Common, static_cast<int32_t>(id));
    return row ? row->stringValue() : std::string();
}

}  // namespace tidewake
