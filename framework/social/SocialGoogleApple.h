#pragma once
// A platform over the device's game service: sign-in of the local player, friends, the
// leaderboard and achievement screens, achievement progress and score reports.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/social/SocialPlatform.h"

namespace Zelkor {

class SocialGoogleApple : public SocialPlatform {
public:
    using ResultCallback = std::function<void(bool success)>;

    bool isLoggedIn() const override;
    // Does nothing; callback is not called (the service needs no set-up).
    void initialize(InitCallback callback) override;
    // Signs the local player in; on success sets the user and answers once its photo step ended.
    void login(LoginCallback callback) override;
    void getFriends(int32_t limitCount, FriendsCallback callback) override;
    // No download on this platform: callback(null, 1, 1, 1) at once.
    void downloadFriendProfilePhotos(Caller caller, int32_t downloadCount, PhotoCallback callback) override;
    virtual void setPlatformUser();
    virtual std::string getUserImageUrl() { return ""; }

    void showLeaderboardUI();
    void showAchievementsUI();
    // Reports progress (percent) of an achievement; callback may be empty.
    void setAchievement(const std::string& achievementId, double progress, ResultCallback callback);
    void setLeaderboard(int64_t score, const std::string& board, ResultCallback callback);
};

}  // namespace Zelkor
