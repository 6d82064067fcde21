#include "engine/device/CloudStore.h"

#include <deque>
#include <map>
#include <mutex>
#include <utility>

#include "engine/text/WallClock.h"
#include "engine/device/DeferredAnswers.h"
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {
struct State {
    std::map<std::string, CloudBlob> blobs;
    std::deque<CloudOutcome> script;
    int saves = 0;
    int loads = 0;
};

std::mutex& stateMutex() {
    static std::mutex m;
    return m;
}
State& state() {
    static State s;
    return s;
}
DeferredAnswers& answers() {
    static DeferredAnswers a;
    return a;
}

// Lock held by the caller.
CloudOutcome nextOutcomeLocked() {
    if (state().script.empty()) return CloudOutcome::Success;
    CloudOutcome outcome = state().script.front();
    state().script.pop_front();
    return outcome;
}
}  // namespace

void CloudStore::save(const std::string& name, std::string data, SaveCallback callback) {
    CloudOutcome outcome;
    {
        std::lock_guard lock(stateMutex());
        ++state().saves;
        outcome = nextOutcomeLocked();
    }
    if (outcome == CloudOutcome::NoAnswer) return;
    const std::int64_t now = WallClock::now().ticks();
    answers().answer([name, data = std::move(data), now, outcome, callback = std::move(callback)]() mutable {
        bool success = outcome == CloudOutcome::Success;
        if (success) {
            std::lock_guard lock(stateMutex());
            state().blobs[name] = CloudBlob{std::move(data), now};
        }
        DeferredAnswers::callBack(callback, success);
    });
}

void CloudStore::load(const std::string& name, LoadCallback callback) {
    CloudOutcome outcome;
    {
        std::lock_guard lock(stateMutex());
        ++state().loads;
        outcome = nextOutcomeLocked();
    }
    if (outcome == CloudOutcome::NoAnswer) return;
    answers().answer([name, outcome, callback = std::move(callback)] {
        std::optional<CloudBlob> blob;
        if (outcome == CloudOutcome::Success) blob = stored(name);
        DeferredAnswers::callBack(callback, outcome == CloudOutcome::Success, blob.has_value(),
                                  blob.value_or(CloudBlob{}));
    });
}

std::optional<CloudBlob> CloudStore::stored(const std::string& name) {
    std::lock_guard lock(stateMutex());
    auto it = state().blobs.find(name);
    if (it == state().blobs.end()) return std::nullopt;
    return it->second;
}

int CloudStore::saveCount() {
    std::lock_guard lock(stateMutex());
    return state().saves;
}

int CloudStore::loadCount() {
    std::lock_guard lock(stateMutex());
    return state().loads;
}

void CloudStore::queueOutcome(CloudOutcome outcome) {
    std::lock_guard lock(stateMutex());
    state().script.push_back(outcome);
}

void CloudStore::put(const std::string& name, CloudBlob blob) {
    std::lock_guard lock(stateMutex());
    state().blobs[name] = std::move(blob);
}

void CloudStore::setDeferred(bool deferred) { answers().setDeferred(deferred); }

std::size_t CloudStore::answerPending() { return answers().answerPending(); }

void CloudStore::reset() {
    {
        std::lock_guard lock(stateMutex());
        state() = State{};
    }
    answers().reset();
}

namespace {
const StateReset kCloudStoreReset{ResetOrder::kServices, "CloudStore", &CloudStore::reset};
}  // namespace

}  // namespace engine
