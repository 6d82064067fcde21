/*
 * Shapes the crew save in the same way as the boat save: owned members by table id, plus the
 * equipped id.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/JsonField.h"
#include "framework/serialize/SerializeData.h"
#include "game/data/records/DataSerializerData.h"

namespace tidewake {

// Holder of the "Crew" record: the equipped crew member and the owned ones.
class UserCrewData : public DataSerializerData {
public:
    struct CrewData {
        int32_t tableId = 0;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("tableId", &CrewData::tableId)};
        }
    };

    struct Data : Zelkor::SerializeData {
        int32_t m_equipId = 0;
        std::vector<CrewData> crewDatas;

        static constexpr auto jsonFields() {
            // The m_ prefix is part of the JSON name as well, unlike equipId in the boat record;
            // tidying the string would stop it matching saves already written.
            return std::tuple{engine::jsonField("m_equipId", &Data::m_equipId),
                              engine::jsonField("crewDatas", &Data::crewDatas)};
        }
    };
};

}  // namespace tidewake
