#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "engine/json/JsonField.h"
#include "framework/serialize/SerializeData.h"
#include "game/data/records/DataSerializerData.h"

namespace tidewake {

// Holder of the "ShopFreeGold" record: the start of the shop's free-gold cool-down as a date text
// (null or empty: no cool-down running).
class UserShopFreeGoldData : public DataSerializerData {
public:
    struct Data : Zelkor::SerializeData {
        std::optional<std::string> startTime;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("startTime", &Data::startTime)};
        }
    };
};

}  // namespace tidewake
