#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/JsonField.h"
#include "framework/serialize/SerializeData.h"
#include "game/data/records/DataSerializerData.h"

namespace tidewake {

// Holder of the "Carry" record: the fish ids on board in catch order.
class UserCarryData : public DataSerializerData {
public:
    struct Data : Zelkor::SerializeData {
        std::vector<int32_t> carryDatas;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("carryDatas", &Data::carryDatas)};
        }
    };
};

}  // namespace tidewake
