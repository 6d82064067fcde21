/*
 * Shapes the option item save: a flat list of entries that carry the amount, the equipped state
 * and the new mark side by side.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/JsonField.h"
#include "framework/serialize/SerializeData.h"
#include "game/data/records/DataSerializerData.h"

namespace tidewake {

// Holder of the "OptionItem" record: one entry per option item of the table.
class UserOptionItemData : public DataSerializerData {
public:
    struct OptionItemData {
        int32_t tableId = 0;
        // Since items have an entry whether or not one is held, 0 is an ordinary value here; test
        // the count and not just the presence of an entry.
        int32_t count = 0;
        bool isEquip = false;
        bool isNewAcquired = false;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("tableId", &OptionItemData::tableId),
                              engine::jsonField("count", &OptionItemData::count),
                              engine::jsonField("isEquip", &OptionItemData::isEquip),
                              engine::jsonField("isNewAcquired", &OptionItemData::isNewAcquired)};
        }
    };

    struct Data : Zelkor::SerializeData {
        std::vector<OptionItemData> items;

        static constexpr auto jsonFields() { return std::tuple{engine::jsonField("items", &Data::items)}; }
    };
};

}  // namespace tidewake
