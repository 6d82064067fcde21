#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/JsonField.h"
#include "framework/serialize/SerializeData.h"
#include "game/data/records/DataSerializerData.h"

namespace tidewake {

// Holder of the "Currency" record: the player's gold.
class UserCurrencyData : public DataSerializerData {
public:
    struct Data : Zelkor::SerializeData {
        int64_t gold = 0;

        static constexpr auto jsonFields() { return std::tuple{engine::jsonField("gold", &Data::gold)}; }
    };
};

}  // namespace tidewake
