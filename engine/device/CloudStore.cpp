/*
 * Keeps named blobs in memory and answers save and load requests as a script says. Each request is
 * counted and draws its outcome at once, but the blob is written or read only when its answer
 * runs, which deferred mode can delay. Callbacks are called with the state lock released, so they
 * may make further requests.
 */
#include "engine/device/CloudStore.h"

#include <deque>
#include <map>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/core/StateRegistry.h"
#include "engine/device/DeferredAnswers.h"
#include "engine/text/WallClock.h"

namespace engine {

namespace {
struct State {
    std::map<std::string, CloudBlob> blobs;
    std::deque<CloudOutcome> script;
    int saves = 0;
    int loads = 0;
};

Guarded<State>& state() {
    static Guarded<State> s;
    return s;
}
DeferredAnswers& answers() {
    static DeferredAnswers a;
    return a;
}

// The caller must hold the state lock. Saves and loads draw from the same script: with one Failure
// queued, a save followed by a load fails the save and lets the load succeed.
CloudOutcome nextOutcome(State& s) {
    if (s.script.empty()) return CloudOutcome::Success;
    CloudOutcome outcome = s.script.front();
    s.script.pop_front();
    return outcome;
}
}  // namespace

void CloudStore::save(const std::string& name, std::string data, SaveCallback callback) {
    CloudOutcome outcome;
    {
        auto s = state().lock();
        ++s->saves;
        outcome = nextOutcome(*s);
    }
    if (outcome == CloudOutcome::NoAnswer) return;
    // The time is taken at the request, so a deferred save carries the moment it was asked for,
    // not the moment it was answered.
    const std::int64_t now = WallClock::now().ticks();
    answers().answer([name, data = std::move(data), now, outcome, callback = std::move(callback)]() mutable {
        bool success = outcome == CloudOutcome::Success;
        // A failed save leaves an earlier blob of that name untouched.
        if (success) state().lock()->blobs[name] = CloudBlob{std::move(data), now};
        DeferredAnswers::callBack(callback, success);
    });
}

void CloudStore::load(const std::string& name, LoadCallback callback) {
    CloudOutcome outcome;
    {
        auto s = state().lock();
        ++s->loads;
        outcome = nextOutcome(*s);
    }
    if (outcome == CloudOutcome::NoAnswer) return;
    answers().answer([name, outcome, callback = std::move(callback)] {
        std::optional<CloudBlob> blob;
        // Reading at answer time lets a deferred load see a save queued before it. A success with
        // nothing stored reports true, false and an empty blob.
        if (outcome == CloudOutcome::Success) blob = stored(name);
        DeferredAnswers::callBack(callback, outcome == CloudOutcome::Success, blob.has_value(),
                                  blob.value_or(CloudBlob{}));
    });
}

std::optional<CloudBlob> CloudStore::stored(const std::string& name) {
    auto s = state().lock();
    auto it = s->blobs.find(name);
    if (it == s->blobs.end()) return std::nullopt;
    return it->second;
}

int CloudStore::saveCount() { return state().lock()->saves; }

int CloudStore::loadCount() { return state().lock()->loads; }

void CloudStore::queueOutcome(CloudOutcome outcome) { state().lock()->script.push_back(outcome); }

void CloudStore::put(const std::string& name, CloudBlob blob) {
    state().lock()->blobs[name] = std::move(blob);
}

void CloudStore::setDeferred(bool deferred) { answers().setDeferred(deferred); }

std::size_t CloudStore::answerPending() { return answers().answerPending(); }

void CloudStore::reset() {
    *state().lock() = State{};
    answers().reset();
}

namespace {
const StateReset kCloudStoreReset{ResetOrder::kServices, "CloudStore", &CloudStore::reset};
}  // namespace

}  // namespace engine
