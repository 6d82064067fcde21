#pragma once
// The boat's hold (saved under "Carry"): the fish kept after a catch, in catch order, until they
// are sold or sent to the aquarium. Its capacity is UserStatus::maxCarry.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/records/UserCarryData.h"

namespace tidewake {

class UserCarry {
public:
    struct CarryItem {
        int32_t fishTableId = 0;
    };
    using Items = std::vector<std::shared_ptr<CarryItem>>;

    // A new player's hold is empty.
    void initialize() {}
    // With a record: the hold refilled with the saved fish ids in order, each as it was saved.
    void setData(const std::shared_ptr<UserCarryData::Data>& data);
    void saveData() const;

    int32_t count() const { return static_cast<int32_t>(m_carries.size()); }
    const Items& getEnumerator() const { return m_carries; }
    // Appends a fish (a negative id does nothing); the capacity is the caller's check.
    void addFish(int32_t tableId);
    // Empties the hold (the caller has paid for it).
    void sellFish();
    // Removes that item (the same object).
    void removeFish(const std::shared_ptr<CarryItem>& item);
    // The sum of the fish rows' prices, held at the 32-bit maximum; a fish without its row adds 0.
    int32_t getPrice() const;

private:
    Items m_carries;
};

}  // namespace tidewake
