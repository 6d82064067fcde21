#pragma once
// Stand-in for the device's game service: sign-in of the local player, friends, the leaderboard
// and achievement screens, achievement progress and score reports.
// Scriptable: tests queue the next sign-in and report results. Unscripted, sign-in succeeds and a
// report succeeds exactly when the player is signed in. Answers come at once by default; in
// deferred mode they wait until answerPending() (the player or a test calls it on the main thread).
// Callbacks may be empty; one that throws is logged and the service goes on.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

struct GamePlayer {
    std::string id;
    std::string name;
};

struct AchievementReport {
    std::string achievementId;
    double percent = 0;  // 0..100
    bool succeeded = false;
};

struct ScoreReport {
    std::int64_t score = 0;
    std::string leaderboardId;
    bool succeeded = false;
};

class GameService {
public:
    using AuthenticateCallback = std::function<void(bool success, const std::string& error)>;
    using ResultCallback = std::function<void(bool success)>;

    // Signs the local player in; the callback gets the outcome and, on failure, an error text.
    static void authenticate(AuthenticateCallback callback);
    static bool isAuthenticated();
    // The local player; "local-player" / "Angler" unless set.
    static std::string localPlayerId();
    static std::string localPlayerName();

    // Loads the local player's friends; succeeds when signed in. friends() holds them after.
    static void loadFriends(ResultCallback callback);
    static std::vector<GamePlayer> friends();
    // A player's picture by player id; null when the service has none.
    static std::shared_ptr<Texture2D> playerImage(const std::string& playerId);

    // Opens the service's leaderboard or achievement screen (recorded).
    static void showLeaderboardUI();
    static void showAchievementsUI();
    // Screens opened, in order: "leaderboard" or "achievements".
    static std::vector<std::string> screensShown();

    // Reports progress (percent, 0..100) of an achievement.
    static void reportProgress(const std::string& achievementId, double percent, ResultCallback callback);
    // Reports a score to a leaderboard.
    static void reportScore(std::int64_t score, const std::string& leaderboardId, ResultCallback callback);
    static std::vector<AchievementReport> achievementReports();
    static std::vector<ScoreReport> scoreReports();
    // How many sign-ins were asked for.
    static int authenticateCount();

    // --- scripting ---
    static void setLocalPlayer(std::string id, std::string name);
    static void setFriends(std::vector<GamePlayer> friends);
    static void setPlayerImage(const std::string& playerId, std::shared_ptr<Texture2D> image);
    // The outcome of the next unanswered sign-in (queued, first in first out).
    static void queueAuthenticateResult(bool success, std::string error = "authentication failed");
    // The next unanswered sign-in never answers (counted, no callback ever).
    static void queueAuthenticateNoAnswer();
    // The outcome of the next report (progress or score; queued).
    static void queueReportResult(bool success);
    // Holds answers back until answerPending().
    static void setDeferred(bool deferred);
    // Delivers the answers held so far, in order; returns how many.
    static std::size_t answerPending();

    // Signed out, defaults, nothing recorded or scripted, answers at once (for the test harness).
    static void reset();
};

}  // namespace engine
