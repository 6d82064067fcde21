/*
 * Shapes the quest save as a list with one entry per slot, each holding its quest row and its
 * progress.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/JsonField.h"
#include "framework/serialize/SerializeData.h"
#include "game/data/enums/eQuestSlot.h"
#include "game/data/records/DataSerializerData.h"

namespace tidewake {

// Holder of the "Quest" record: one entry per quest slot with the fish credited so far.
class UserQuestData : public DataSerializerData {
public:
    struct QuestData {
        int32_t tableId = 0;
        // The enum has no None, so a default-built entry already claims the Normal slot; the slot
        // alone cannot show that an entry was filled.
        eQuestSlot questSlot = eQuestSlot::Normal;
        // A vector keeps order and repeats, so one fish id can stand here more than once.
        std::vector<int32_t> completeFishIds;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("tableId", &QuestData::tableId),
                              engine::jsonField("questSlot", &QuestData::questSlot),
                              engine::jsonField("completeFishIds", &QuestData::completeFishIds)};
        }
    };

    struct Data : Zelkor::SerializeData {
        std::vector<QuestData> quests;

        static constexpr auto jsonFields() { return std::tuple{engine::jsonField("quests", &Data::quests)}; }
    };
};

}  // namespace tidewake
