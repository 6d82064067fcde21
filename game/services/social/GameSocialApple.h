#pragma once
// The game service on the other phone platform; kept for it, the game never creates it.
// Screens open after a sign-in when needed; the cloud and report operations do nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/social/SocialApple.h"
#include "game/services/social/eSocialResult.h"

namespace tidewake {

class GameSocialApple : public Zelkor::SocialApple {
public:
    using ResultCallback = std::function<void(eSocialResult result)>;
    using TimeCallback = std::function<void(int64_t ticks)>;

    // Writes "GameSocialApple config"; callback is not called.
    void initialize(InitCallback callback) override;
    std::string getUserImageUrl() override { return ""; }

    bool isLogining() const { return m_isLogining; }
    bool isShowing() const { return m_isShowing; }
    void setIsShowing(bool showing) { m_isShowing = showing; }

    using SocialGoogleApple::showAchievementsUI;
    using SocialGoogleApple::showLeaderboardUI;
    void showAchievementsUI(ResultCallback callback);
    void showLeaderboardUI(ResultCallback callback);

    void setLeaderboard(int64_t caughtFishCount) { (void)caughtFishCount; }
    void setAchievement(const std::string& achievementId, double progress) {
        (void)achievementId;
        (void)progress;
    }
    void saveRestoreToCloud(ResultCallback callback) { (void)callback; }
    void loadRestoreFromCloud(ResultCallback callback) { (void)callback; }
    void saveToCloud(ResultCallback callback) { (void)callback; }
    void loadFromCloud(ResultCallback callback) { (void)callback; }
    void existData(std::function<void(bool exists)> callback) { (void)callback; }
    void getSavedDataTime(TimeCallback callback) { (void)callback; }

private:
    // Opens a screen now when signed in, else after signing in; answers once.
    void showScreen(bool leaderboard, ResultCallback callback);

    bool m_isLogining = false;
    bool m_isShowing = false;
};

}  // namespace tidewake
