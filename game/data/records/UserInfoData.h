/*
 * Shapes the player's settings and counters as one flat record, whose member defaults are what a
 * new player starts with.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/JsonField.h"
#include "framework/serialize/SerializeData.h"
#include "game/data/records/DataSerializerData.h"

namespace tidewake {

// Holder of the "Info" record: settings switches and lifetime counters.
class UserInfoData : public DataSerializerData {
public:
    struct Data : Zelkor::SerializeData {
        // The two sound switches start as true while the other flags start as false, so a
        // default-built record has sound on.
        bool isActiveBgm = true;
        bool isActiveSE = true;
        bool isAskReview = false;
        bool isNoAds = false;
        // Being 64-bit, the lifetime count can pass 2,147,483,647, where an int32_t would end.
        int64_t caughtFishCount = 0;
        bool isShowCartoon = false;

        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("isActiveBgm", &Data::isActiveBgm),
                              engine::jsonField("isActiveSE", &Data::isActiveSE),
                              engine::jsonField("isAskReview", &Data::isAskReview),
                              engine::jsonField("isNoAds", &Data::isNoAds),
                              engine::jsonField("caughtFishCount", &Data::caughtFishCount),
                              engine::jsonField("isShowCartoon", &Data::isShowCartoon)};
        }
    };
};

}  // namespace tidewake
