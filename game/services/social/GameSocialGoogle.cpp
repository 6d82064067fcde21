/*
 * Carries out sign-in, cloud saves and cloud restores as asynchronous requests that end by an
 * answer or by a time-out. beginRequest hands out a flag shared by the service's callback and the
 * timer, and whichever claims it first decides the outcome. m_isLogining marks a sign-in, save or
 * load in progress, so a path that raises it has to lower it at its end. A restore goes from
 * loadFromCloud through readCloud to a yes/no window, then answerRestore and loadCloudBlob, which
 * checks the blob and hands it to the "LoadData" scene.
 */
#include "game/services/social/GameSocialGoogle.h"

#include <memory>
#include <utility>

#include "engine/device/Application.h"
#include "engine/json/Json.h"
#include "engine/routine/Wait.h"
#include "engine/text/DateTime.h"
#include "framework/console/Console.h"
#include "framework/crypto/AES.h"
#include "framework/table/KeyNotFound.h"
#include "game/data/save/CloudData.h"
#include "game/data/save/GameConstants.h"
#include "game/data/save/UserDataSerializer.h"
#include "game/data/tables/AchievementsTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/StringHelper.h"
#include "game/services/loading/GameLoadingContainer.h"
#include "game/services/loading/GameLoadingItem.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgYesNoMessageWindow.h"
#include "game/services/scene/LoadDataLoadSceneData.h"
#include "game/services/loading/SceneLoads.h"

namespace tidewake {

namespace {

constexpr int32_t kRestoreTextId = 2044;
constexpr double kUnlocked = 100;

// Calls back for every Achievements row of the type; nothing (logged) without the table.
template <class F>
void forEachAchievement(eAchievementType type, F&& callback) {
    const AchievementsTable* table = nullptr;
    try {
        table = GameTableManager::instance().getTable<AchievementsTable>(eTable::Achievements);
    } catch (const Zelkor::KeyNotFound& e) {
        Zelkor::Console::error(e.what());
    }
    if (!table) return;
    for (const auto& [id, row] : *table) {
        auto achievement = std::dynamic_pointer_cast<const AchievementsRow>(row);
        if (achievement && achievement->achievementType() == type) callback(*achievement);
    }
}

// Marks a request answered; false when it already was (by the service or the time-out).
bool claim(const std::shared_ptr<bool>& answered) {
    // A plain bool without a lock, so the service's callback and the time-out have to run on the
    // same thread.
    if (*answered) return false;
    *answered = true;
    return true;
}

}  // namespace

void GameSocialGoogle::initialize(InitCallback callback) {
    (void)callback;
    Zelkor::Console::trace("GameSocialGoogle config");
    Zelkor::Console::trace("GameSocialGoogle InitializeInstance");
    Zelkor::Console::trace("GameSocialGoogle DebugLogEnabled");
    Zelkor::Console::trace("GameSocialGoogle Activate");
}

bool GameSocialGoogle::isReachable() {
    return engine::Application::internetReachability() != engine::Reachability::NotReachable;
}

void GameSocialGoogle::answer(const ResultCallback& callback, eSocialResult result) {
    if (callback) callback(result);
}

void GameSocialGoogle::setAchievementCaughtFishCount() {
    // Without a registered counter the count is 0. Each row at or below it is reported again on
    // each call: with 60 caught, rows of 10 and 50 unlock and one of 100 does not.
    const int64_t caught = s_caughtFishCount ? s_caughtFishCount() : 0;
    forEachAchievement(eAchievementType::CaughtFishCount, [&](const AchievementsRow& row) {
        if (row.value() <= caught) setAchievement(row.achievementId(), kUnlocked, {});
    });
}

void GameSocialGoogle::setAchievementCaughtFish(int32_t fishId) {
    forEachAchievement(eAchievementType::CaughtFish, [&](const AchievementsRow& row) {
        // Here value is a fish id to match, not a threshold.
        if (row.value() == fishId) setAchievement(row.achievementId(), kUnlocked, {});
    });
}

std::shared_ptr<bool> GameSocialGoogle::beginRequest(std::function<void()> onTimeout) {
    // Held by both the timer and the request's callback, so it outlives whichever comes first. The
    // timer is not stopped by an answer; it wakes, finds the flag claimed and ends.
    auto answered = std::make_shared<bool>(false);
    startRoutine(coTimeout(answered, std::move(onTimeout)));
    return answered;
}

// Parameters are taken by value because the coroutine resumes long after the caller's arguments
// are gone.
engine::Routine GameSocialGoogle::coTimeout(std::shared_ptr<bool> answered, std::function<void()> onTimeout) {
    // Real time: the request must end also while the game is paused (time scale 0).
    co_await engine::realtimeSeconds(kRequestTimeoutSeconds);
    if (!claim(answered)) co_return;
    Zelkor::Console::warning("GameSocialGoogle request timed out after {0} s", kRequestTimeoutSeconds);
    if (onTimeout) onTimeout();
}

// Raises m_isLogining but leaves lowering it to done, since saveToCloud keeps it raised into the
// save that follows. done runs at most once, with false on a time-out.
void GameSocialGoogle::signIn(std::function<void(bool success)> done) {
    m_isLogining = true;
    std::shared_ptr<bool> answered = beginRequest([done] { done(false); });
    engine::Ref<GameSocialGoogle> self(this);
    login([self, answered, done](bool success, const std::string&) {
        if (!self || !claim(answered)) return;  // timed out already, or the platform is gone
        done(success);
    });
}

void GameSocialGoogle::showLeaderboardUI(ResultCallback callback) { showScreen(std::move(callback)); }

void GameSocialGoogle::showAchievementsUI(ResultCallback callback) { showScreen(std::move(callback)); }

void GameSocialGoogle::showScreen(ResultCallback callback) {
    if (!isReachable()) return answer(callback, eSocialResult::InternetReachable);
    if (isLoggedIn()) {
        m_isShowing = true;
        return answer(callback, eSocialResult::Success);
    }
    if (m_isLogining) return;
    auto container = std::make_shared<GameLoadingContainer>();
    auto item = std::make_shared<GameLoadingItem>();
    container->add(item);
    container->start();
    signIn([this, item, callback](bool success) {
        // Runs on success, failure and time-out alike, so the loading item is finished in each
        // case.
        item->done({});
        m_isLogining = false;
        if (success) m_isShowing = true;
        answer(callback, success ? eSocialResult::Success : eSocialResult::Fail);
    });
}

void GameSocialGoogle::saveToCloud(ResultCallback callback) {
    if (!isReachable()) return answer(callback, eSocialResult::InternetReachable);
    if (m_isLogining) {
        // One request at a time; the caller still gets its one answer.
        return answer(callback, eSocialResult::Fail);
    }
    if (!isLoggedIn()) {
        signIn([this, callback](bool success) {
            if (!success) {
                m_isLogining = false;
                return answer(callback, eSocialResult::Fail);
            }
            // m_isLogining is still raised from signIn, as saveWork expects.
            saveWork(callback);
        });
        return;
    }
    m_isLogining = true;
    saveWork(std::move(callback));
}

// Called with m_isLogining raised; each way out lowers it before answering.
void GameSocialGoogle::saveWork(ResultCallback callback) {
    UserDataSerializer serializer;
    serializer.readAllData();
    const Zelkor::Bytes blob = serializer.getParseCloudDataToByte();
    // Handled before beginRequest, so no timer is left running for a save that was not started.
    if (blob.empty()) {
        m_isLogining = false;
        return answer(callback, eSocialResult::Fail);
    }
    // Fail after a time-out does not prove that nothing was stored: a later answer from the store
    // is ignored.
    std::shared_ptr<bool> answered = beginRequest([this, callback] {
        m_isLogining = false;
        answer(callback, eSocialResult::Fail);
    });
    engine::Ref<GameSocialGoogle> self(this);
    engine::CloudStore::save(kCloudSaveName, std::string(blob.begin(), blob.end()),
                             [self, answered, callback](bool success) {
                                 if (!self || !claim(answered)) return;
                                 self->m_isLogining = false;
                                 answer(callback, success ? eSocialResult::Success : eSocialResult::Fail);
                             });
}

// Leaves m_isLogining to its callers, so getSavedDataTime can read without marking a request. A
// time-out arrives as ok false with an empty blob.
void GameSocialGoogle::readCloud(std::function<void(bool ok, bool found, const engine::CloudBlob& blob)> done) {
    std::shared_ptr<bool> answered = beginRequest([done] { done(false, false, engine::CloudBlob{}); });
    engine::Ref<GameSocialGoogle> self(this);
    engine::CloudStore::load(kCloudSaveName,
                             [self, answered, done](bool ok, bool found, const engine::CloudBlob& blob) {
                                 if (!self || !claim(answered)) return;
                                 done(ok, found, blob);
                             });
}

void GameSocialGoogle::loadFromCloud(ResultCallback callback) {
    if (!isReachable()) return answer(callback, eSocialResult::InternetReachable);
    if (m_isLogining) return;
    if (isLoggedIn()) return loadWork(std::move(callback));
    signIn([this, callback](bool success) {
        // Has to come before loadWork, which returns at once while the flag is up.
        m_isLogining = false;
        if (!success) return answer(callback, eSocialResult::Fail);
        loadWork(callback);
    });
}

void GameSocialGoogle::loadWork(ResultCallback callback) {
    if (m_isLogining) return;
    m_isLogining = true;
    readCloud([this, callback](bool ok, bool found, const engine::CloudBlob& blob) {
        // Lowered before the question is shown, so an open window does not block other requests.
        m_isLogining = false;
        if (!ok) return answer(callback, eSocialResult::Fail);
        // A read that worked but found no save, a zero save time or an empty blob is told apart
        // from a failed read.
        if (!found || blob.savedTicks == 0 || blob.data.empty()) return answer(callback, eSocialResult::NoCloudData);
        m_pendingRestoreText = restoreDialogText(blob.savedTicks);
        // Copies the data, since blob is only a reference lent to this callback. Only a yes goes
        // on to loadCloudBlob.
        m_pendingRestore = [this, callback, data = blob.data](bool yes) {
            if (yes) loadCloudBlob(data, callback);
        };
        engine::Ref<GameSocialGoogle> self(this);
        auto answerWith = [self](bool yes) {
            return [self, yes] {
                if (self) self->answerRestore(yes);
            };
        };
        GameMsgManager::post<MsgYesNoMessageWindow>(m_pendingRestoreText, answerWith(true), answerWith(false),
                                                    answerWith(false), true, false, 0, 0.0f);
    });
}

void GameSocialGoogle::answerRestore(bool yes) {
    // Moved out and cleared before it runs, so a second answer finds nothing and a restore
    // question raised by the callback is not wiped afterwards.
    std::function<void(bool)> pending = std::move(m_pendingRestore);
    m_pendingRestore = nullptr;
    m_pendingRestoreText.clear();
    if (pending) pending(yes);
}

void GameSocialGoogle::loadCloudBlob(const std::string& data, const ResultCallback& callback) {
    // The whole blob is checked before the data scene writes any entry from it.
    const std::string json = Zelkor::AES::Decode(data, GameConstants::AESIv(), GameConstants::AESKey());
    // Filled only to prove that the text parses; the scene is given the enciphered bytes and not
    // this object.
    CloudData cloud;
    const engine::JsonReadResult read = json.empty() ? engine::JsonReadResult::failure("does not decipher")
                                                     : engine::fromJson(json, cloud);
    if (!read.ok()) {
        Zelkor::Console::error("Failed load cloud data, {0}", read.isNull() ? std::string("null") : read.error);
        return answer(callback, eSocialResult::Fail);
    }
    auto loadData = std::make_shared<LoadDataLoadSceneData>();
    loadData->data = Zelkor::Bytes(data.begin(), data.end());
    // Success means that the blob was accepted; the scene load is only requested after it.
    answer(callback, eSocialResult::Success);
    SceneLoads::loadBehindOverlay("LoadData", loadData);
}

void GameSocialGoogle::existData(std::function<void(bool exists)> callback) {
    if (!callback) return;
    // 0 also stands for offline, signed out, failed and timed-out reads, so false does not prove
    // that the cloud is empty.
    getSavedDataTime([callback](int64_t ticks) { callback(ticks != 0); });
}

void GameSocialGoogle::getSavedDataTime(TimeCallback callback) {
    if (!callback) return;
    if (!isReachable() || !isLoggedIn()) return callback(0);
    readCloud([callback](bool ok, bool found, const engine::CloudBlob& blob) {
        callback(ok && found ? blob.savedTicks : 0);
    });
}

std::string GameSocialGoogle::restoreDialogText(int64_t savedTicks) {
    std::string date;
    try {
        // A tick count outside the DateTime range throws; the question is then still asked, with
        // an empty date.
        date = engine::DateTime(savedTicks).toString(kSavedTimeFormat);
    } catch (const std::out_of_range&) {
        date = "";
    }
    return StringHelper::get(kRestoreTextId, Zelkor::Args{date});
}

}  // namespace tidewake
