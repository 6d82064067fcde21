#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/JsonField.h"
#include "framework/serialize/SerializeData.h"
#include "game/data/records/DataSerializerData.h"

namespace tidewake {

// Holder of a status record; the derived status is recomputed, so this has no key and is never stored.
class UserStatusData : public DataSerializerData {
public:
    struct Data : Zelkor::SerializeData {
        int32_t power = 0;
        int32_t length = 0;
        int32_t baitHp = 0;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("power", &Data::power),
                              engine::jsonField("length", &Data::length),
                              engine::jsonField("baitHp", &Data::baitHp)};
        }
    };
};

}  // namespace tidewake
