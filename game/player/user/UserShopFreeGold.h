#pragma once
// The saved start of the shop's free-gold cool-down (saved under "ShopFreeGold"); the cool-down
// itself is the scheduler work AdsShop / 2.

#include <cstdint>
#include <memory>

#include "game/data/records/UserShopFreeGoldData.h"

namespace tidewake {

class UserShopFreeGold {
public:
    // The work's key: the advertisement-system row of the free gold.
    static constexpr int32_t kWorkKey = 2;

    void initialize() {}
    // With a record whose start parses: the work re-created from it with the row's interval;
    // then, record or not, syncScheduler().
    void setData(const std::shared_ptr<UserShopFreeGoldData::Data>& data);
    // Writes the work's start, or an empty text without a work.
    void saveData() const;
    // Catches the work up after time away and re-dates it on its own start.
    void syncScheduler();
};

}  // namespace tidewake
