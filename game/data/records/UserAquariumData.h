#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonField.h"
#include "framework/serialize/SerializeData.h"
#include "game/data/records/DataSerializerData.h"

namespace tidewake {

// Holder of the "Aquarium" record: per aquarium its bought slots, safe and the start times of
// its works, so that they can be rebuilt and caught up after a restart. Times are date texts
// (see DateText); null or empty means no such work.
class UserAquariumData : public DataSerializerData {
public:
    struct AquariumFishData {
        int32_t fishId = 0;
        std::optional<std::string> fishEndStartSchedulerTime;
        std::optional<std::string> fishCollectFinalSchedulerTime;

        static constexpr auto jsonFields() {
            return std::tuple{
                engine::jsonField("fishId", &AquariumFishData::fishId),
                engine::jsonField("fishEndStartSchedulerTime", &AquariumFishData::fishEndStartSchedulerTime),
                engine::jsonField("fishCollectFinalSchedulerTime",
                                  &AquariumFishData::fishCollectFinalSchedulerTime)};
        }
    };

    struct AquariumData {
        int32_t tableId = 0;
        int32_t slotCount = 0;
        int64_t safeGold = 0;
        std::optional<std::string> feedSchedulerTime;
        std::vector<AquariumFishData> fishDatas;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("tableId", &AquariumData::tableId),
                              engine::jsonField("slotCount", &AquariumData::slotCount),
                              engine::jsonField("safeGold", &AquariumData::safeGold),
                              engine::jsonField("feedSchedulerTime", &AquariumData::feedSchedulerTime),
                              engine::jsonField("fishDatas", &AquariumData::fishDatas)};
        }
    };

    struct Data : Zelkor::SerializeData {
        std::vector<AquariumData> aquariumDatas;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("aquariumDatas", &Data::aquariumDatas)};
        }
    };
};

}  // namespace tidewake
