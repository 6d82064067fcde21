// The game service: sign-in, achievements, leaderboards, cloud saves.
#include "game/services/social/GameSocialApple.h"

#include "engine/device/Application.h"
#include "engine/device/GameService.h"
#include "framework/console/Console.h"

namespace tidewake {

void GameSocialApple::initialize(InitCallback callback) {
    (void)callback;
    Zelkor::Console::trace("GameSocialApple config");
}

void GameSocialApple::showAchievementsUI(ResultCallback callback) { showScreen(false, std::move(callback)); }

void GameSocialApple::showLeaderboardUI(ResultCallback callback) { showScreen(true, std::move(callback)); }

void GameSocialApple::showScreen(bool leaderboard, ResultCallback callback) {
    // Shared by both paths so that m_isShowing is raised only after the screen was asked for.
    auto open = [this, leaderboard] {
        if (leaderboard)
            SocialGoogleApple::showLeaderboardUI();
        else
            SocialGoogleApple::showAchievementsUI();
        m_isShowing = true;
    };
    // InternetReachable is the answer given when there is no connection.
    if (engine::Application::internetReachability() == engine::Reachability::NotReachable) {
        if (callback) callback(eSocialResult::InternetReachable);
        return;
    }
    if (isLoggedIn()) {
        open();
        if (callback) callback(eSocialResult::Success);
        return;
    }
    m_isLogining = true;
    // Sign-in answers later, when this object may be gone. open holds a plain this, so self is
    // tested before it runs; with self gone, the callback is not called either.
    engine::Ref<GameSocialApple> self(this);
    engine::GameService::authenticate([self, open, callback](bool success, const std::string&) {
        if (!self) return;
        if (success) open();
        // Lowered after a failed sign-in too, and before the callback, which therefore sees the
        // request as finished.
        self->m_isLogining = false;
        if (callback) callback(success ? eSocialResult::Success : eSocialResult::Fail);
    });
}

}  // namespace tidewake
