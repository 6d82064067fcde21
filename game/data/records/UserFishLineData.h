#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/JsonField.h"
#include "framework/serialize/SerializeData.h"
#include "game/data/records/DataSerializerData.h"

namespace tidewake {

// Holder of the "FishLine" record: the current fishing-line row.
class UserFishLineData : public DataSerializerData {
public:
    struct Data : Zelkor::SerializeData {
        int32_t tableId = 0;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("tableId", &Data::tableId)};
        }
    };
};

}  // namespace tidewake
