/*
 * Simulates a game platform's sign-in, friends, player images and reports in one guarded state.
 * Requests with a callback pass through the answer queue, and their effect on the state happens
 * when the answer runs, just before the callback. Signing in matters to the rest: friends load
 * only for a signed-in player, and unscripted reports succeed only then. Callbacks run after the
 * state lock is released, so they can call the service again.
 */
#include "engine/device/GameService.h"

#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/core/StateRegistry.h"
#include "engine/device/DeferredAnswers.h"

namespace engine {

namespace {
// The error is passed on only for a failed sign-in. With noAnswer set, the request is counted but
// its callback is never called.
struct AuthResult {
    bool success;
    std::string error;
    bool noAnswer = false;
};

struct State {
    bool authenticated = false;
    GamePlayer player{"local-player", "Angler"};
    // What setFriends() supplies stays here until a successful loadFriends() copies it to
    // loadedFriends, the list that friends() returns.
    std::vector<GamePlayer> availableFriends;
    std::vector<GamePlayer> loadedFriends;
    std::map<std::string, std::shared_ptr<Texture2D>> images;
    std::vector<std::string> screens;
    std::vector<AchievementReport> achievements;
    std::vector<ScoreReport> scores;
    int authenticateCount = 0;
    std::deque<AuthResult> authResults;
    std::deque<bool> reportResults;
};

Guarded<State>& state() {
    static Guarded<State> s;
    return s;
}

DeferredAnswers& answers() {
    static DeferredAnswers a;
    return a;
}

// The scripted outcome of a report, else whether the player is signed in.
bool nextReportResult(State& s) {
    // A scripted result wins over the sign-in state, so a report can succeed while signed out. The
    // caller must hold the state lock, since this takes an entry off the shared queue.
    if (s.reportResults.empty()) return s.authenticated;
    bool result = s.reportResults.front();
    s.reportResults.pop_front();
    return result;
}
}  // namespace

void GameService::authenticate(AuthenticateCallback callback) {
    std::optional<AuthResult> scripted;
    {
        auto s = state().lock();
        ++s->authenticateCount;
        if (!s->authResults.empty()) {
            // The scripted result is taken at the request, so sign-ins match the script in the
            // order they were asked for, even when their answers are deferred.
            scripted = std::move(s->authResults.front());
            s->authResults.pop_front();
        }
    }
    // Leaving here keeps the sign-in state as it was, and nothing is held for answerPending().
    if (scripted && scripted->noAnswer) return;
    answers().answer([scripted = std::move(scripted), callback = std::move(callback)] {
        // Without a script the sign-in succeeds. A failed one also signs out a player who was
        // signed in before, because the flag is overwritten either way.
        AuthResult result = scripted.value_or(AuthResult{true, ""});
        state().lock()->authenticated = result.success;
        DeferredAnswers::callBack(callback, result.success, result.success ? std::string() : result.error);
    });
}

bool GameService::isAuthenticated() { return state().lock()->authenticated; }

std::string GameService::localPlayerId() { return state().lock()->player.id; }

std::string GameService::localPlayerName() { return state().lock()->player.name; }

void GameService::loadFriends(ResultCallback callback) {
    answers().answer([callback = std::move(callback)] {
        bool success = false;
        {
            auto s = state().lock();
            // Sign-in is checked when the answer runs, so a deferred sign-in queued earlier
            // already counts. On failure the list loaded before is kept.
            success = s->authenticated;
            if (success) s->loadedFriends = s->availableFriends;
        }
        DeferredAnswers::callBack(callback, success);
    });
}

std::vector<GamePlayer> GameService::friends() { return state().lock()->loadedFriends; }

std::shared_ptr<Texture2D> GameService::playerImage(const std::string& playerId) {
    // An unknown player gives a null image. The pointer is shared, so a caller's image outlives
    // its removal from the map.
    auto s = state().lock();
    auto it = s->images.find(playerId);
    return it == s->images.end() ? nullptr : it->second;
}

void GameService::setPlayerImage(const std::string& playerId, std::shared_ptr<Texture2D> image) {
    auto s = state().lock();
    if (image)
        s->images[playerId] = std::move(image);
    else
        s->images.erase(playerId);
}

void GameService::showLeaderboardUI() { state().lock()->screens.emplace_back("leaderboard"); }

void GameService::showAchievementsUI() { state().lock()->screens.emplace_back("achievements"); }

std::vector<std::string> GameService::screensShown() { return state().lock()->screens; }

void GameService::reportProgress(const std::string& achievementId, double percent, ResultCallback callback) {
    answers().answer([achievementId, percent, callback = std::move(callback)] {
        bool success = false;
        {
            auto s = state().lock();
            // The result is drawn when the answer runs, unlike a sign-in's. Achievements and
            // scores share one script: with false then true queued, an achievement followed by a
            // score records a failure and then a success. Failed reports are recorded too.
            success = nextReportResult(*s);
            s->achievements.push_back({achievementId, percent, success});
        }
        DeferredAnswers::callBack(callback, success);
    });
}

void GameService::reportScore(std::int64_t score, const std::string& leaderboardId, ResultCallback callback) {
    answers().answer([score, leaderboardId, callback = std::move(callback)] {
        bool success = false;
        {
            auto s = state().lock();
            success = nextReportResult(*s);
            s->scores.push_back({score, leaderboardId, success});
        }
        DeferredAnswers::callBack(callback, success);
    });
}

std::vector<AchievementReport> GameService::achievementReports() { return state().lock()->achievements; }

std::vector<ScoreReport> GameService::scoreReports() { return state().lock()->scores; }

int GameService::authenticateCount() { return state().lock()->authenticateCount; }

void GameService::setLocalPlayer(std::string id, std::string name) {
    // Changing the player leaves the sign-in state and the loaded friends alone.
    state().lock()->player = {std::move(id), std::move(name)};
}

void GameService::setFriends(std::vector<GamePlayer> friends) {
    state().lock()->availableFriends = std::move(friends);
}

void GameService::queueAuthenticateResult(bool success, std::string error) {
    state().lock()->authResults.push_back({success, std::move(error)});
}

void GameService::queueAuthenticateNoAnswer() { state().lock()->authResults.push_back({false, "", true}); }

void GameService::queueReportResult(bool success) { state().lock()->reportResults.push_back(success); }

void GameService::setDeferred(bool deferred) { answers().setDeferred(deferred); }

std::size_t GameService::answerPending() { return answers().answerPending(); }

void GameService::reset() {
    *state().lock() = State{};
    // Answers still held are dropped without their callbacks being called, so none of them can
    // change the fresh state later.
    answers().reset();
}

namespace {
const StateReset kGameServiceReset{ResetOrder::kServices, "GameService", &GameService::reset};
}  // namespace

}  // namespace engine
