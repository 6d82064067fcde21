#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/JsonField.h"
#include "framework/serialize/SerializeData.h"
#include "game/data/records/DataSerializerData.h"

namespace tidewake {

// Holder of the "Tutorial" record: which tutorial steps are cleared.
class UserTutorialData : public DataSerializerData {
public:
    struct TutorialData {
        int32_t tableId = 0;
        bool isClear = false;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("tableId", &TutorialData::tableId),
                              engine::jsonField("isClear", &TutorialData::isClear)};
        }
    };

    struct Data : Zelkor::SerializeData {
        // Kept for the record's shape; nothing sets or reads it.
        bool isDoneReelTutorial = false;
        std::vector<TutorialData> tutorialDatas;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("isDoneReelTutorial", &Data::isDoneReelTutorial),
                              engine::jsonField("tutorialDatas", &Data::tutorialDatas)};
        }
    };
};

}  // namespace tidewake
