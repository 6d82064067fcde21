#pragma once
// The player's gold (saved under "Currency"), the only place where gold changes: every change
// rolls the gold counter, re-tests the shop markers, plays the coin sound and saves.

#include <cstdint>
#include <memory>

#include "game/data/records/UserCurrencyData.h"

namespace tidewake {

class UserCurrency {
public:
    // Gold := Common DefaultGold.
    void initialize();
    // With a record: gold from it.
    void setData(const std::shared_ptr<UserCurrencyData::Data>& data);
    void saveData() const;

    int64_t gold() const { return m_gold; }
    // Counter, gold, marker message, coin sound, save; held at the 64-bit limits. A negative
    // amount moves the gold the other way.
    void increaseGold(int64_t gold);
    // The same, taking gold; the balance is not checked (callers ask canDecreaseGold).
    void decreaseGold(int64_t gold);
    // The current gold minus gold is not negative.
    bool canDecreaseGold(int64_t gold) const;

private:
    void changeGold(int64_t newGold);

    int64_t m_gold = 0;
};

}  // namespace tidewake
