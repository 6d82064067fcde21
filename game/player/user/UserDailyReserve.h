#pragma once
// The chain of daily gifts (saved under "DailyReserve"): the current gift, the local time at which
// the reserved gift becomes available (a date text; empty: none reserved) and whether it was taken.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/text/DateTime.h"
#include "game/data/records/UserDailyReserveData.h"

namespace tidewake {

class UserDailyReserve {
public:
    // Current gift 1.
    void initialize();
    // With a record: the gift (1 or less, or without its row, becomes 1), end time and taken
    // flag; an end time that does not parse counts as none; more than 48 hours past it the
    // chain restarts at gift 1 with no end time.
    void setData(const std::shared_ptr<UserDailyReserveData::Data>& data);
    void saveData() const;

    int32_t curTableId() const { return m_curTableId; }
    const std::string& reserveEndTime() const { return m_reserveEndTime; }
    bool isGetReward() const { return m_isGetReward; }
    // Each stores and saves.
    void setReserveEndTime(const std::string& value);
    void setIsGetReward(bool value);
    // The end time has come; true without one.
    bool isDoneReserve() const;
    // Moves to the next gift of the chain and reserves it for the gift minute.
    void reserve();
    // The end time := the next Common DailyReserveTime minute of the day (today when it is not
    // past, else tomorrow); saved.
    void reserveNotify();
    // The end time, while the chain runs and it is set, ahead and readable.
    std::optional<engine::DateTime> getNotifyTime() const;

private:
    int32_t m_curTableId = 0;
    std::string m_reserveEndTime;
    bool m_isGetReward = false;
};

}  // namespace tidewake
