#pragma once
// The player's switches and lifetime counter (saved under "Info"), and run values other parts
// keep here between scenes without saving them.

#include <cstdint>
#include <memory>

#include "game/data/records/UserInfoData.h"

namespace tidewake {

class UserInfo {
public:
    // Current aquarium 1, music and sound effects on.
    void initialize();
    // With a record: the switches (each passed to the sound manager at once), then review asked,
    // no-ads, caught-fish count and cartoon shown; without one: nothing.
    void setData(const std::shared_ptr<UserInfoData::Data>& data);
    // Writes the saved switches and the count under "Info".
    void saveData() const;
    // One more fish caught in the player's lifetime (reported to the leaderboard), saved; at the
    // 64-bit maximum nothing happens.
    void addCaughtFishCount();

    bool isActiveBgm() const { return m_isActiveBgm; }
    bool isActiveSE() const { return m_isActiveSE; }
    bool isAskReview() const { return m_isAskReview; }
    bool isNoAds() const { return m_isNoAds; }
    bool isShowCartoon() const { return m_isShowCartoon; }
    int64_t caughtFishCount() const { return m_caughtFishCount; }
    // Each of these stores, passes music and effect switches to the sound manager, and saves.
    void setIsActiveBgm(bool value);
    void setIsActiveSE(bool value);
    void setIsAskReview(bool value);
    void setIsNoAds(bool value);
    void setIsShowCartoon(bool value);

    // Run values, not saved.
    int32_t curAquariumId() const { return m_curAquariumId; }
    void setCurAquariumId(int32_t value) { m_curAquariumId = value; }
    float curPlayerPosX() const { return m_curPlayerPosX; }
    void setCurPlayerPosX(float value) { m_curPlayerPosX = value; }
    float curDayEvaluate() const { return m_curDayEvaluate; }
    void setCurDayEvaluate(float value) { m_curDayEvaluate = value; }
    // Catches since the last catch advertisement.
    int32_t fishingSuccessCount = 0;
    // The last failure was for lack of rod power.
    bool fishingFailedByPower = false;
    // Failures for lack of rod power in a row.
    int32_t fishingFailedCountByPower = 0;
    // The last cast failed: a fish ate the bait.
    bool fishingFailed = false;

private:
    bool m_isActiveBgm = false;
    bool m_isActiveSE = false;
    bool m_isAskReview = false;
    bool m_isNoAds = false;
    bool m_isShowCartoon = false;
    int64_t m_caughtFishCount = 0;
    int32_t m_curAquariumId = 0;
    float m_curPlayerPosX = 0.0f;
    float m_curDayEvaluate = 0.0f;
};

}  // namespace tidewake
