#pragma once
// The game's platform on the device's game service: sign-in with a time-out, achievement
// reports from the Achievements table, the screen requests and the cloud save and load of the
// player's state (the cloud blob) over the device's cloud store.
// Only one sign-in or cloud request runs at a time (isLogining); each one that was given a
// callback answers it exactly once, also when the service never answers (after the time-out).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/device/CloudStore.h"
#include "engine/routine/Routine.h"
#include "framework/social/SocialGoogle.h"
#include "game/services/social/eSocialResult.h"

namespace tidewake {

class GameSocialGoogle : public Zelkor::SocialGoogle {
public:
    using ResultCallback = std::function<void(eSocialResult result)>;
    using TimeCallback = std::function<void(int64_t ticks)>;

    // Seconds of real time a sign-in or cloud request may take before it counts as failed.
    static constexpr float kRequestTimeoutSeconds = 30;
    // The cloud store's name of the player's save.
    static constexpr const char* kCloudSaveName = "tidewake.cloud.save";
    // How the restore dialog shows the saved time.
    static constexpr const char* kSavedTimeFormat = "MMM dd, yyyy(H:mm:ss)";

    // Writes the service's set-up trace lines; callback is not called.
    void initialize(InitCallback callback) override;

    bool isLogining() const { return m_isLogining; }
    bool isShowing() const { return m_isShowing; }

    void setLeaderboard(int64_t caughtFishCount) { (void)caughtFishCount; }
    using CountSource = int64_t (*)();

    // Reports 100 for every CaughtFishCount row whose value the lifetime count has reached (0
    // while the player's state has registered no count).
    void setAchievementCaughtFishCount();
    // The player's state registers where the lifetime caught-fish count is read.
    static void setCaughtFishCountSource(CountSource source) { s_caughtFishCount = source; }
    // Reports 100 for every CaughtFish row whose value is this fish's table id.
    void setAchievementCaughtFish(int32_t fishId);

    using SocialGoogleApple::showAchievementsUI;
    using SocialGoogleApple::showLeaderboardUI;
    void showLeaderboardUI(ResultCallback callback);
    void showAchievementsUI(ResultCallback callback);

    // Stores the cloud blob of the player's state; answers once.
    void saveToCloud(ResultCallback callback);
    // Offers to load the cloud save (the restore dialog); answers NoCloudData, Fail or nothing
    // until the dialog is answered.
    void loadFromCloud(ResultCallback callback);
    void loadWork(ResultCallback callback);
    // Whether a cloud save exists (its saved time is not 0).
    void existData(std::function<void(bool exists)> callback);
    // The saved time of the cloud save in ticks, 0 for none, offline, signed out or a failure.
    void getSavedDataTime(TimeCallback callback);

    // Text 2044 with the saved time in the dialog's format.
    static std::string restoreDialogText(int64_t savedTicks);
    // True while the restore dialog (posted by loadWork) waits for its answer.
    bool hasPendingRestore() const { return static_cast<bool>(m_pendingRestore); }
    // The waiting dialog's text, empty when none waits.
    const std::string& pendingRestoreText() const { return m_pendingRestoreText; }
    // The restore dialog's answer: yes loads the cloud save (checked whole first, then the
    // player's state is read from it again); no and close change nothing.
    void answerRestore(bool yes);

protected:
    // Signs in with the time-out; done(success) runs once. Sets isLogining; the caller clears it.
    void signIn(std::function<void(bool success)> done);
    // Starts a request's time-out: onTimeout runs unless the flag is claimed first (by the
    // service's answer). Claim it once the answer came.
    std::shared_ptr<bool> beginRequest(std::function<void()> onTimeout);
    void saveWork(ResultCallback callback);
    // Reads the cloud save with the time-out; done(ok, found, blob) runs once.
    void readCloud(std::function<void(bool ok, bool found, const engine::CloudBlob& blob)> done);
    void showScreen(ResultCallback callback);
    void loadCloudBlob(const std::string& data, const ResultCallback& callback);

private:
    static inline CountSource s_caughtFishCount = nullptr;

    engine::Routine coTimeout(std::shared_ptr<bool> answered, std::function<void()> onTimeout);
    static bool isReachable();
    static void answer(const ResultCallback& callback, eSocialResult result);

    bool m_isLogining = false;
    bool m_isShowing = false;
    ResultCallback m_callback;  // kept as the service keeps it; read by nothing
    std::function<void(bool yes)> m_pendingRestore;
    std::string m_pendingRestoreText;
};

}  // namespace tidewake
