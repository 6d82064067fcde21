#pragma once
// The game's social service: signs the player in to the device's game service, reports
// achievements as fish are caught, and forwards the screen and cloud requests to the one
// platform it creates (Google). Lives across scene loads; the start scene initialises it once.

#include <cstdint>
#include <vector>

#include "framework/social/SocialManager.h"
#include "game/services/social/GameSocialGoogle.h"
#include "game/services/social/eSocialResult.h"

namespace tidewake {

class GameSocialManager : public Zelkor::SocialManager<GameSocialManager> {
public:
    // Lists Google (creating its platform) and then FaceBook (without one). Once: a second call
    // is logged and changes nothing.
    void initialize();
    bool isInitialized() const { return m_isInitialized; }

    const std::vector<ePlatform>& activePlatforms() const { return m_activePlatforms; }
    // The active platforms signed in, in list order.
    std::vector<ePlatform> getLoggedInPlatforms() const;
    int32_t getLoggedInCount() const { return static_cast<int32_t>(getLoggedInPlatforms().size()); }
    bool isAllLoggedIn() const { return getLoggedInCount() == static_cast<int32_t>(m_activePlatforms.size()); }
    // True while any active platform has a sign-in or cloud request under way.
    bool isLogining() const;
    bool isLogining(ePlatform platform) const;

    // The Google platform, empty before initialize.
    engine::Ref<GameSocialGoogle> google() const { return getPlatform<GameSocialGoogle>(ePlatform::Google); }

    void setLeaderboard(int64_t caughtFishCount);
    void setAchievementCaughtFishCount();
    void setAchievementCaughtFish(int32_t fishId);
    // The Google screen requests; a missing network shows toast 2065.
    void showLeaderboardUI();
    void showAchievementsUI();

private:
    static void toastResult(eSocialResult result);

    std::vector<ePlatform> m_activePlatforms;
    bool m_isInitialized = false;
};

}  // namespace tidewake
