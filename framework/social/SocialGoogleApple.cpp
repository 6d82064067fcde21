/*
 * Forwards sign-in, friends, scores and achievements to engine::GameService and turns its answers
 * into SocialUser objects held by the base class. A login passes through authenticate,
 * setPlatformUser and the base's photo routine before the caller hears of success. The sign-in and
 * friends answers can arrive after the platform is gone, so those callbacks hold a Ref and test it
 * before touching the object.
 */
#include "framework/social/SocialGoogleApple.h"

#include <memory>
#include <utility>

#include "engine/device/GameService.h"
#include "framework/console/Console.h"
#include "framework/social/SocialUser.h"

namespace Zelkor {

bool SocialGoogleApple::isLoggedIn() const { return engine::GameService::isAuthenticated(); }

void SocialGoogleApple::initialize(InitCallback callback) { (void)callback; }

void SocialGoogleApple::login(LoginCallback callback) {
    Console::trace("Social Authenticate");
    engine::Ref<SocialGoogleApple> self(this);
    engine::GameService::authenticate([self, callback = std::move(callback)](bool success, const std::string& error) {
        Console::trace("Social Authenticate success {0}", success);
        if (!self) return;  // the platform went away meanwhile
        if (!success) {
            if (callback) callback(false, error);
            return;
        }
        // Must come before the photo routine starts, because self->user() is handed to that
        // routine.
        self->setPlatformUser();
        // The photo step always ends with a report of count 1: answer then, once.
        auto answered = std::make_shared<bool>(false);
        // The 1, 1 passed here comes back as curCount and maxCount in the routine's closing
        // report.
        self->startRoutine(self->coDownloadProfilePhoto(
            self->user(), Caller(self), 1, 1,
            [answered, callback](UserPtr, int32_t curCount, int32_t, float) {
                // Download progress arrives with curCount 0 and must not count as the answer.
                if (curCount == 0 || *answered) return;
                *answered = true;
                // Success even when the photo failed: with an empty image address the routine
                // reports a null user with count 1, and login still answers true.
                if (callback) callback(true, "");
            }));
    });
}

void SocialGoogleApple::setPlatformUser() {
    // type() is virtual, so the user carries the kind of the concrete platform, Apple or Google.
    setUser(std::make_shared<SocialUser>(type(), engine::GameService::localPlayerId(),
                                         engine::GameService::localPlayerName(), getUserImageUrl(), false));
}

void SocialGoogleApple::getFriends(int32_t limitCount, FriendsCallback callback) {
    (void)limitCount;
    engine::Ref<SocialGoogleApple> self(this);
    engine::GameService::loadFriends([self, callback = std::move(callback)](bool ok) {
        if (!self) return;
        if (ok) {
            std::vector<UserPtr> friends;
            std::vector<std::string> names;
            // Both vectors grow in the same order, so an index found among the names also fits the
            // friends.
            for (const engine::GamePlayer& player : engine::GameService::friends()) {
                auto user = std::make_shared<SocialUser>(self->type(), player.id, player.name, std::string(), false);
                // The picture comes straight from the service, which is why the user is made with
                // an empty image address.
                user->setProfilePhotoTexture2D(engine::GameService::playerImage(player.id));
                friends.push_back(std::move(user));
                names.push_back(player.name);
            }
            self->setFriends(std::move(friends), std::move(names));
        }
        // Also reached when loading failed; the stored lists are then left as they were.
        if (callback) callback(ok);
    });
}

void SocialGoogleApple::downloadFriendProfilePhotos(Caller caller, int32_t downloadCount, PhotoCallback callback) {
    (void)caller;
    (void)downloadCount;
    // Answers before returning, so there is no wait during which the caller could vanish.
    if (callback) callback(nullptr, 1, 1, 1);
}

void SocialGoogleApple::showLeaderboardUI() { engine::GameService::showLeaderboardUI(); }

void SocialGoogleApple::showAchievementsUI() { engine::GameService::showAchievementsUI(); }

void SocialGoogleApple::setAchievement(const std::string& achievementId, double progress, ResultCallback callback) {
    engine::GameService::reportProgress(achievementId, progress, std::move(callback));
}

void SocialGoogleApple::setLeaderboard(int64_t score, const std::string& board, ResultCallback callback) {
    engine::GameService::reportScore(score, board, std::move(callback));
}

}  // namespace Zelkor
