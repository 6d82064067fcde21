#include "engine/device/GameService.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {
struct AuthResult {
    bool success;
    std::string error;
    bool noAnswer = false;
};

struct State {
    bool authenticated = false;
    GamePlayer player{"local-player", "Angler"};
    std::vector<GamePlayer> availableFriends;
    std::vector<GamePlayer> loadedFriends;
    std::map<std::string, std::shared_ptr<Texture2D>> images;
    std::vector<std::string> screens;
    std::vector<AchievementReport> achievements;
    std::vector<ScoreReport> scores;
    int authenticateCount = 0;
    std::deque<AuthResult> authResults;
    std::deque<bool> reportResults;
    bool deferred = false;
    std::deque<std::function<void()>> pending;
};

std::mutex& stateMutex() {
    static std::mutex m;
    return m;
}
State& state() {
    static State s;
    return s;
}

// Runs an answer now, or keeps it for answerPending() in deferred mode. The caller holds no lock.
void answer(std::function<void()> work) {
    {
        std::lock_guard lock(stateMutex());
        if (state().deferred) {
            state().pending.push_back(std::move(work));
            return;
        }
    }
    work();
}

template <typename Callback, typename... Args>
void callBack(const Callback& callback, Args&&... args) {
    if (!callback) return;
    try {
        callback(std::forward<Args>(args)...);
    } catch (...) {
        Log::exception(std::current_exception());
    }
}

// The scripted outcome of a report, else whether the player is signed in. Lock held by the caller.
bool nextReportResultLocked() {
    if (state().reportResults.empty()) return state().authenticated;
    bool result = state().reportResults.front();
    state().reportResults.pop_front();
    return result;
}
}  // namespace

void GameService::authenticate(AuthenticateCallback callback) {
    std::optional<AuthResult> scripted;
    {
        std::lock_guard lock(stateMutex());
        ++state().authenticateCount;
        if (!state().authResults.empty()) {
            scripted = std::move(state().authResults.front());
            state().authResults.pop_front();
        }
    }
    if (scripted && scripted->noAnswer) return;
    answer([scripted = std::move(scripted), callback = std::move(callback)] {
        AuthResult result = scripted.value_or(AuthResult{true, ""});
        {
            std::lock_guard lock(stateMutex());
            state().authenticated = result.success;
        }
        callBack(callback, result.success, result.success ? std::string() : result.error);
    });
}

bool GameService::isAuthenticated() {
    std::lock_guard lock(stateMutex());
    return state().authenticated;
}

std::string GameService::localPlayerId() {
    std::lock_guard lock(stateMutex());
    return state().player.id;
}

std::string GameService::localPlayerName() {
    std::lock_guard lock(stateMutex());
    return state().player.name;
}

void GameService::loadFriends(ResultCallback callback) {
    answer([callback = std::move(callback)] {
        bool success = false;
        {
            std::lock_guard lock(stateMutex());
            success = state().authenticated;
            if (success) state().loadedFriends = state().availableFriends;
        }
        callBack(callback, success);
    });
}

std::vector<GamePlayer> GameService::friends() {
    std::lock_guard lock(stateMutex());
    return state().loadedFriends;
}

std::shared_ptr<Texture2D> GameService::playerImage(const std::string& playerId) {
    std::lock_guard lock(stateMutex());
    auto it = state().images.find(playerId);
    return it == state().images.end() ? nullptr : it->second;
}

void GameService::setPlayerImage(const std::string& playerId, std::shared_ptr<Texture2D> image) {
    std::lock_guard lock(stateMutex());
    if (image)
        state().images[playerId] = std::move(image);
    else
        state().images.erase(playerId);
}

void GameService::showLeaderboardUI() {
    std::lock_guard lock(stateMutex());
    state().screens.emplace_back("leaderboard");
}

void GameService::showAchievementsUI() {
    std::lock_guard lock(stateMutex());
    state().screens.emplace_back("achievements");
}

std::vector<std::string> GameService::screensShown() {
    std::lock_guard lock(stateMutex());
    return state().screens;
}

void GameService::reportProgress(const std::string& achievementId, double percent, ResultCallback callback) {
    answer([achievementId, percent, callback = std::move(callback)] {
        bool success = false;
        {
            std::lock_guard lock(stateMutex());
            success = nextReportResultLocked();
            state().achievements.push_back({achievementId, percent, success});
        }
        callBack(callback, success);
    });
}

void GameService::reportScore(std::int64_t score, const std::string& leaderboardId, ResultCallback callback) {
    answer([score, leaderboardId, callback = std::move(callback)] {
        bool success = false;
        {
            std::lock_guard lock(stateMutex());
            success = nextReportResultLocked();
            state().scores.push_back({score, leaderboardId, success});
        }
        callBack(callback, success);
    });
}

std::vector<AchievementReport> GameService::achievementReports() {
    std::lock_guard lock(stateMutex());
    return state().achievements;
}

std::vector<ScoreReport> GameService::scoreReports() {
    std::lock_guard lock(stateMutex());
    return state().scores;
}

int GameService::authenticateCount() {
    std::lock_guard lock(stateMutex());
    return state().authenticateCount;
}

void GameService::setLocalPlayer(std::string id, std::string name) {
    std::lock_guard lock(stateMutex());
    state().player = {std::move(id), std::move(name)};
}

void GameService::setFriends(std::vector<GamePlayer> friends) {
    std::lock_guard lock(stateMutex());
    state().availableFriends = std::move(friends);
}

void GameService::queueAuthenticateResult(bool success, std::string error) {
    std::lock_guard lock(stateMutex());
    state().authResults.push_back({success, std::move(error)});
}

void GameService::queueAuthenticateNoAnswer() {
    std::lock_guard lock(stateMutex());
    state().authResults.push_back({false, "", true});
}

void GameService::queueReportResult(bool success) {
    std::lock_guard lock(stateMutex());
    state().reportResults.push_back(success);
}

void GameService::setDeferred(bool deferred) {
    std::lock_guard lock(stateMutex());
    state().deferred = deferred;
}

std::size_t GameService::answerPending() {
    std::size_t count = 0;
    {
        std::lock_guard lock(stateMutex());
        count = state().pending.size();  // answers caused by these answers wait for the next call
    }
    std::size_t answered = 0;
    for (; answered < count; ++answered) {
        std::function<void()> work;
        {
            std::lock_guard lock(stateMutex());
            if (state().pending.empty()) break;
            work = std::move(state().pending.front());
            state().pending.pop_front();
        }
        work();
    }
    return answered;
}

void GameService::reset() {
    std::lock_guard lock(stateMutex());
    state() = State{};
}

namespace {
const StateReset kGameServiceReset{ResetOrder::kServices, "GameService", &GameService::reset};
}  // namespace

}  // namespace engine
