/*
 * Shapes the chest save as a list of small entries, each listing its members in jsonFields for the
 * JSON layer, while the inherited holder keeps the whole record.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/JsonField.h"
#include "framework/serialize/SerializeData.h"
#include "game/data/records/DataSerializerData.h"

namespace tidewake {

// Holder of the "Chest" record: the chests held and not yet emptied (their uids are not saved).
class UserChestData : public DataSerializerData {
public:
    // No field here is unique, so two chests of the same kind can give equal entries; only their
    // place in chestDatas then tells them apart, and reordering the list loses that.
    struct ChestData {
        int32_t tableId = 0;
        int32_t itemId = 0;
        int32_t rewardCount = 0;
        bool isOpened = false;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("tableId", &ChestData::tableId),
                              engine::jsonField("itemId", &ChestData::itemId),
                              engine::jsonField("rewardCount", &ChestData::rewardCount),
                              engine::jsonField("isOpened", &ChestData::isOpened)};
        }
    };

    struct Data : Zelkor::SerializeData {
        std::vector<ChestData> chestDatas;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("chestDatas", &Data::chestDatas)};
        }
    };
};

}  // namespace tidewake
