#pragma once
// The fishing values derived from the equipment and the Common constants: rod power, line reach,
// reel speeds, bait hit points, the boat's speed, move and hold, and the bait's size class.
// Recomputed by calculate after every change of gear and after loading; never saved.

#include <cstdint>
#include <memory>

#include "game/data/enums/eSizeType.h"
#include "game/data/records/UserStatusData.h"

namespace tidewake {

class UserStatus {
public:
    // Kind of the rising text that shows the bait's remaining hit points.
    static constexpr int32_t kDamageTextType = 1;

    // Nothing is stored: these do nothing.
    void initialize() {}
    void setData(const std::shared_ptr<UserStatusData::Data>& data) { (void)data; }
    void saveData() {}

    // Recomputes every value; also refills the bait's hit points.
    void calculate();
    // One bite on the bait: a hit point off (never below 0), the bite sound, the remaining points
    // shown while some are left.
    void setDamage();
    // The bait's size back to None (the colour message is posted even when it already was None).
    void resetBaitSize();
    // The bait back to full hit points.
    void resetBaitHp() { m_curBaitHp = m_baitHp; }

    float power() const { return m_power; }
    float length() const { return m_length; }
    float reelSpeed() const { return m_reelSpeed; }
    float hangedReelSpeed() const { return m_hangedReelSpeed; }
    int32_t baitHp() const { return m_baitHp; }
    int32_t curBaitHp() const { return m_curBaitHp; }
    float boatSpeed() const { return m_boatSpeed; }
    float boatMove() const { return m_boatMove; }
    int32_t maxCarry() const { return m_maxCarry; }
    tidewake::eSizeType eBaitSize() const { return m_eBaitSize; }
    // Stores the size class and posts MsgRefreshBaitColor with it.
    void setEBaitSize(tidewake::eSizeType value);
    // Debug overrides, kept until the next calculate.
    void setCheatPower(float value) { m_power = value; }
    void setCheatLength(float value) { m_length = value; }

private:
    float m_power = 0.0f;
    float m_length = 0.0f;
    float m_reelSpeed = 0.0f;
    float m_hangedReelSpeed = 0.0f;
    int32_t m_baitHp = 0;
    int32_t m_curBaitHp = 0;
    float m_boatSpeed = 0.0f;
    float m_boatMove = 0.0f;
    int32_t m_maxCarry = 0;
    tidewake::eSizeType m_eBaitSize = tidewake::eSizeType::None;
};

}  // namespace tidewake
