// The save store: records to text and back, dates, the cloud blob.
#pragma once
// All 17 stored records in one JSON object, members in key order; the cloud blob is the UTF-8
// bytes of its AES text. Every member starts as an empty record; null stands for an absent one.

#include <optional>
#include <tuple>

#include "engine/json/JsonField.h"
#include "game/data/records/UserAquariumData.h"
#include "game/data/records/UserBoatData.h"
#include "game/data/records/UserCarryData.h"
#include "game/data/records/UserCatalogData.h"
#include "game/data/records/UserChestData.h"
#include "game/data/records/UserCrewData.h"
#include "game/data/records/UserCurrencyData.h"
#include "game/data/records/UserDailyReserveData.h"
#include "game/data/records/UserFishLineData.h"
#include "game/data/records/UserInfoData.h"
#include "game/data/records/UserMapData.h"
#include "game/data/records/UserOptionItemData.h"
#include "game/data/records/UserQuestData.h"
#include "game/data/records/UserReelData.h"
#include "game/data/records/UserRodData.h"
#include "game/data/records/UserShopFreeGoldData.h"
#include "game/data/records/UserTutorialData.h"

namespace tidewake {

// Gathers the player's saved records into one value that the JSON layer can write or read as a
// whole. Each member holds its record by value, so changing a CloudData leaves the records in a
// DataSerializer's holders untouched until they are set there. The types are the nested Data
// records, not the holder classes around them, and UserStatusData has no place here because its
// values are recomputed. jsonFields ties every member to its JSON name, so the two lists have to
// change together.
struct CloudData {
    std::optional<UserInfoData::Data> userInfoData = UserInfoData::Data{};
    // A present record with gold 0 and an empty optional are different states: the first is a
    // player with no gold, the second means no record and is null in the JSON. Code that means "no
    // record" has to reset the member, since default construction leaves it filled.
    std::optional<UserCurrencyData::Data> userCurrencyData = UserCurrencyData::Data{};
    std::optional<UserOptionItemData::Data> userOptionItemData = UserOptionItemData::Data{};
    std::optional<UserChestData::Data> userChestData = UserChestData::Data{};
    std::optional<UserCrewData::Data> userCrewData = UserCrewData::Data{};
    std::optional<UserBoatData::Data> userBoatData = UserBoatData::Data{};
    std::optional<UserCarryData::Data> userCarryData = UserCarryData::Data{};
    std::optional<UserQuestData::Data> userQuestData = UserQuestData::Data{};
    std::optional<UserRodData::Data> userRodData = UserRodData::Data{};
    std::optional<UserReelData::Data> userReelData = UserReelData::Data{};
    std::optional<UserFishLineData::Data> userFishLineData = UserFishLineData::Data{};
    std::optional<UserAquariumData::Data> userAquariumData = UserAquariumData::Data{};
    std::optional<UserCatalogData::Data> userCatalogData = UserCatalogData::Data{};
    std::optional<UserMapData::Data> userMapData = UserMapData::Data{};
    std::optional<UserDailyReserveData::Data> userDailyReserveData = UserDailyReserveData::Data{};
    std::optional<UserTutorialData::Data> userTutorialData = UserTutorialData::Data{};
    // Both the member and its JSON name lack the Data suffix that the other sixteen carry. The
    // name is part of the blob's format, so changing the string would stop blobs already written
    // from matching this field.
    std::optional<UserShopFreeGoldData::Data> userShopFreeGold = UserShopFreeGoldData::Data{};

    // A member added above without an entry here still compiles but is neither written nor read.
    // The names are separate strings, so a C++ member can be renamed without changing the format
    // as long as its string stays.
    static constexpr auto jsonFields() {
        return std::tuple{engine::jsonField("userInfoData", &CloudData::userInfoData),
                          engine::jsonField("userCurrencyData", &CloudData::userCurrencyData),
                          engine::jsonField("userOptionItemData", &CloudData::userOptionItemData),
                          engine::jsonField("userChestData", &CloudData::userChestData),
                          engine::jsonField("userCrewData", &CloudData::userCrewData),
                          engine::jsonField("userBoatData", &CloudData::userBoatData),
                          engine::jsonField("userCarryData", &CloudData::userCarryData),
                          engine::jsonField("userQuestData", &CloudData::userQuestData),
                          engine::jsonField("userRodData", &CloudData::userRodData),
                          engine::jsonField("userReelData", &CloudData::userReelData),
                          engine::jsonField("userFishLineData", &CloudData::userFishLineData),
                          engine::jsonField("userAquariumData", &CloudData::userAquariumData),
                          engine::jsonField("userCatalogData", &CloudData::userCatalogData),
                          engine::jsonField("userMapData", &CloudData::userMapData),
                          engine::jsonField("userDailyReserveData", &CloudData::userDailyReserveData),
                          engine::jsonField("userTutorialData", &CloudData::userTutorialData),
                          engine::jsonField("userShopFreeGold", &CloudData::userShopFreeGold)};
    }
};

}  // namespace tidewake
