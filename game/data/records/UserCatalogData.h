#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/JsonField.h"
#include "framework/serialize/SerializeData.h"
#include "game/data/records/DataSerializerData.h"

namespace tidewake {

// Holder of the "Catalog" record: the fish book's fish ids in order.
class UserCatalogData : public DataSerializerData {
public:
    struct Data : Zelkor::SerializeData {
        std::vector<int32_t> fishIds;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("fishIds", &Data::fishIds)};
        }
    };
};

}  // namespace tidewake
