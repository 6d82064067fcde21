#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/JsonField.h"
#include "framework/serialize/SerializeData.h"
#include "game/data/records/DataSerializerData.h"

namespace tidewake {

// Holder of the "Map" record: the owned sea maps, whether each was entered, and the current one.
class UserMapData : public DataSerializerData {
public:
    struct MapData {
        int32_t tableId = 0;
        bool isEntry = false;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("tableId", &MapData::tableId),
                              engine::jsonField("isEntry", &MapData::isEntry)};
        }
    };

    struct Data : Zelkor::SerializeData {
        std::vector<MapData> mapDatas;
        int32_t curMapId = 0;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("mapDatas", &Data::mapDatas),
                              engine::jsonField("curMapId", &Data::curMapId)};
        }
    };
};

}  // namespace tidewake
