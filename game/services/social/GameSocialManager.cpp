/*
 * Keeps the list of active platforms and passes each request on to the platform object behind it.
 * Nothing reaches the Google platform until initialize has created it: google() is empty before
 * that, so the forwarding calls do nothing and show no message. The sign-in questions go through
 * the active list instead and find nothing in it before initialize.
 */
#include "game/services/social/GameSocialManager.h"

#include "framework/console/Console.h"
#include "game/services/social/GameSocialApple.h"
#include "game/services/messages/ToastNotice.h"

namespace tidewake {

namespace {
constexpr int32_t kNoNetworkTextId = 2065;
}  // namespace

void GameSocialManager::initialize() {
    if (m_isInitialized) {
        Zelkor::Console::warning("GameSocialManager is already initialized");
        return;
    }
    // Set before the platform is created, so a second call stops at the check above and can't list
    // a platform twice.
    m_isInitialized = true;
    m_activePlatforms.push_back(ePlatform::Google);
    createPlatform<GameSocialGoogle>([](bool, bool) {});
    m_activePlatforms.push_back(ePlatform::FaceBook);
}

std::vector<GameSocialManager::ePlatform> GameSocialManager::getLoggedInPlatforms() const {
    std::vector<ePlatform> platforms;
    for (ePlatform platform : m_activePlatforms)
        if (isLoggedIn(platform)) platforms.push_back(platform);
    return platforms;
}

bool GameSocialManager::isLogining() const {
    for (ePlatform platform : m_activePlatforms)
        if (isLogining(platform)) return true;
    return false;
}

bool GameSocialManager::isLogining(ePlatform platform) const {
    switch (platform) {
        case ePlatform::Apple: {
            engine::Ref<GameSocialApple> apple = getPlatform<GameSocialApple>(ePlatform::Apple);
            return apple && apple->isLogining();
        }
        case ePlatform::Google: {
            engine::Ref<GameSocialGoogle> platformGoogle = google();
            return platformGoogle && platformGoogle->isLogining();
        }
        // FaceBook ends up here: it is listed without a platform object, so it never counts as
        // busy and can't hold isLogining() at true.
        default:
            return false;
    }
}

void GameSocialManager::setLeaderboard(int64_t caughtFishCount) {
    if (engine::Ref<GameSocialGoogle> platform = google()) platform->setLeaderboard(caughtFishCount);
}

void GameSocialManager::setAchievementCaughtFishCount() {
    if (engine::Ref<GameSocialGoogle> platform = google()) platform->setAchievementCaughtFishCount();
}

void GameSocialManager::setAchievementCaughtFish(int32_t fishId) {
    if (engine::Ref<GameSocialGoogle> platform = google()) platform->setAchievementCaughtFish(fishId);
}

void GameSocialManager::showLeaderboardUI() {
    if (engine::Ref<GameSocialGoogle> platform = google()) platform->showLeaderboardUI(toastResult);
}

void GameSocialManager::showAchievementsUI() {
    if (engine::Ref<GameSocialGoogle> platform = google()) platform->showAchievementsUI(toastResult);
}

// Serves both screen requests as their callback. Only InternetReachable, which means no network
// despite its name, shows a toast; Success, Fail and the rest pass silently.
void GameSocialManager::toastResult(eSocialResult result) {
    if (result != eSocialResult::InternetReachable) return;
    ToastNotice::show(kNoNetworkTextId);
}

}  // namespace tidewake
