/*
 * Holds the player's switches and lifetime catch count in memory and writes them out as one whole
 * record. setData copies a saved record in; each setter changes one value and saves, and the music
 * and effects switches also go to the sound manager. The run values, such as the current aquarium,
 * never enter the record.
 */
#include "game/player/user/UserInfo.h"

#include <limits>

#include "game/player/user/UserSave.h"
#include "game/services/sound/SoundManager.h"
#include "game/services/social/GameSocialManager.h"

namespace tidewake {

void UserInfo::initialize() {
    m_curAquariumId = 1;
    m_isActiveBgm = true;
    m_isActiveSE = true;
}

void UserInfo::setData(const std::shared_ptr<UserInfoData::Data>& data) {
    // Without a record the values from initialize stay, and the sound manager is not told of them
    // here.
    if (!data) return;
    m_isActiveBgm = data->isActiveBgm;
    SoundManager::instance()->setActiveBgm(m_isActiveBgm);
    m_isActiveSE = data->isActiveSE;
    SoundManager::instance()->setActiveSE(m_isActiveSE);
    m_isAskReview = data->isAskReview;
    m_isNoAds = data->isNoAds;
    m_caughtFishCount = data->caughtFishCount;
    m_isShowCartoon = data->isShowCartoon;
}

void UserInfo::saveData() const {
    UserInfoData::Data record;
    record.isActiveBgm = m_isActiveBgm;
    record.isActiveSE = m_isActiveSE;
    record.isAskReview = m_isAskReview;
    record.isNoAds = m_isNoAds;
    record.caughtFishCount = m_caughtFishCount;
    record.isShowCartoon = m_isShowCartoon;
    UserSave::write<UserInfoData>(eUserDataKey::Info, record);
}

void UserInfo::addCaughtFishCount() {
    // Stops before an increment that would overflow a signed integer; the leaderboard report and
    // the save are skipped too.
    if (m_caughtFishCount == std::numeric_limits<int64_t>::max()) return;
    ++m_caughtFishCount;
    // Sends the new total, not a step of one; without a manager only the report is dropped and the
    // count is still saved.
    if (engine::Ref<GameSocialManager> social = GameSocialManager::instance()) social->setLeaderboard(m_caughtFishCount);
    saveData();
}

void UserInfo::setIsActiveBgm(bool value) {
    m_isActiveBgm = value;
    SoundManager::instance()->setActiveBgm(value);
    saveData();
}

void UserInfo::setIsActiveSE(bool value) {
    m_isActiveSE = value;
    SoundManager::instance()->setActiveSE(value);
    saveData();
}

void UserInfo::setIsAskReview(bool value) {
    m_isAskReview = value;
    saveData();
}

void UserInfo::setIsNoAds(bool value) {
    m_isNoAds = value;
    saveData();
}

void UserInfo::setIsShowCartoon(bool value) {
    m_isShowCartoon = value;
    saveData();
}

}  // namespace tidewake
