/*
 * Shapes the boat save: a list of owned boats plus the equipped one's id, serialized through each
 * struct's jsonFields and kept in the holder inherited from DataSerializerData.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/JsonField.h"
#include "framework/serialize/SerializeData.h"
#include "game/data/records/DataSerializerData.h"

namespace tidewake {

// Holder of the "Boat" record: the equipped boat and the owned ones.
class UserBoatData : public DataSerializerData {
public:
    struct BoatData {
        int32_t tableId = 0;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("tableId", &BoatData::tableId)};
        }
    };

    struct Data : Zelkor::SerializeData {
        // Starts at 0. The record does not tie it to an entry of boatDatas, so code that changes
        // one must look after the other.
        int32_t equipId = 0;
        std::vector<BoatData> boatDatas;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("equipId", &Data::equipId),
                              engine::jsonField("boatDatas", &Data::boatDatas)};
        }
    };
};

}  // namespace tidewake
