#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "engine/json/JsonField.h"
#include "framework/serialize/SerializeData.h"
#include "game/data/records/DataSerializerData.h"

namespace tidewake {

// Holder of the "DailyReserve" record: the current gift of the daily chain, when the reserved
// gift comes (a date text; null or empty: none reserved) and whether it was taken.
class UserDailyReserveData : public DataSerializerData {
public:
    struct Data : Zelkor::SerializeData {
        int32_t curTableId = 0;
        std::optional<std::string> reserveEndTime;
        bool isGetReward = false;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("curTableId", &Data::curTableId),
                              engine::jsonField("reserveEndTime", &Data::reserveEndTime),
                              engine::jsonField("isGetReward", &Data::isGetReward)};
        }
    };
};

}  // namespace tidewake
