#pragma once
// The restore record: plain (not enciphered) JSON of the crew, boat, map, aquarium and info
// records. Every member starts as an empty record; null stands for an absent one.

#include <optional>
#include <tuple>

#include "engine/json/JsonField.h"
#include "game/data/records/UserAquariumData.h"
#include "game/data/records/UserBoatData.h"
#include "game/data/records/UserCrewData.h"
#include "game/data/records/UserInfoData.h"
#include "game/data/records/UserMapData.h"

namespace tidewake {

struct RestoreData {
    std::optional<UserCrewData::Data> userCrewData = UserCrewData::Data{};
    std::optional<UserBoatData::Data> userBoatData = UserBoatData::Data{};
    std::optional<UserMapData::Data> userMapData = UserMapData::Data{};
    std::optional<UserAquariumData::Data> userAquariumData = UserAquariumData::Data{};
    std::optional<UserInfoData::Data> userInfoData = UserInfoData::Data{};

    static constexpr auto jsonFields() {
        return std::tuple{engine::jsonField("userCrewData", &RestoreData::userCrewData),
                          engine::jsonField("userBoatData", &RestoreData::userBoatData),
                          engine::jsonField("userMapData", &RestoreData::userMapData),
                          engine::jsonField("userAquariumData", &RestoreData::userAquariumData),
                          engine::jsonField("userInfoData", &RestoreData::userInfoData)};
    }
};

}  // namespace tidewake
