/*
 * Simulates an ad service in memory: requests are recorded, outcomes come from a queue per unit,
 * and callbacks go through DeferredAnswers. A load that succeeds marks its unit as loaded, and a
 * show uses up that mark. The shared state is reached through a lock, which is released before an
 * answer is handed over.
 */
#include "engine/device/AdNetwork.h"

#include <deque>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/core/StateRegistry.h"
#include "engine/device/DeferredAnswers.h"

namespace engine {

namespace {
struct State {
    std::set<std::string> loaded;
    std::vector<std::string> loadRequests;
    std::vector<std::string> shows;
    std::map<std::string, std::deque<AdLoadOutcome>> loadScript;
    std::map<std::string, std::deque<AdShowOutcome>> showScript;
};

// A function-local static is built on first use, so it doesn't depend on the initialisation order
// of other files.
Guarded<State>& state() {
    static Guarded<State> s;
    return s;
}
DeferredAnswers& answers() {
    static DeferredAnswers a;
    return a;
}

// Consumes one scripted outcome per call and returns the fallback once the queue is empty or was
// never filled, so unscripted loads and shows succeed.
template <class Outcome>
Outcome next(std::map<std::string, std::deque<Outcome>>& script, const std::string& unitId,
             Outcome fallback) {
    auto it = script.find(unitId);
    if (it == script.end() || it->second.empty()) return fallback;
    Outcome outcome = it->second.front();
    it->second.pop_front();
    return outcome;
}
}  // namespace

void AdNetwork::load(const std::string& unitId, LoadCallback callback) {
    AdLoadOutcome outcome;
    {
        // The inner scope ends the lock before answers() is called, because the lambda below locks
        // the same state again.
        auto s = state().lock();
        s->loadRequests.push_back(unitId);
        outcome = next(s->loadScript, unitId, AdLoadOutcome::Loaded);
    }
    // The request is already logged and its scripted outcome used up, but the callback will never
    // run.
    if (outcome == AdLoadOutcome::NoAnswer) return;
    answers().answer([unitId, outcome, callback = std::move(callback)] {
        bool loaded = outcome == AdLoadOutcome::Loaded;
        // The mark is set when the answer runs, not when load is called, and before the callback,
        // so the callback can already show the unit.
        if (loaded) state().lock()->loaded.insert(unitId);
        DeferredAnswers::callBack(callback, loaded);
    });
}

bool AdNetwork::isLoaded(const std::string& unitId) { return state().lock()->loaded.contains(unitId); }

bool AdNetwork::show(const std::string& unitId, EndCallback onEnd) {
    AdShowOutcome outcome;
    {
        auto s = state().lock();
        // Erasing tests and consumes the mark in one step: a second show without a new load
        // returns false, with no record and no callback.
        if (s->loaded.erase(unitId) == 0) return false;
        s->shows.push_back(unitId);
        outcome = next(s->showScript, unitId, AdShowOutcome::Done);
    }
    // With NoAnswer the show still counts as started and returns true, but onEnd is never called.
    if (outcome != AdShowOutcome::NoAnswer)
        answers().answer([outcome, onEnd = std::move(onEnd)] { DeferredAnswers::callBack(onEnd, outcome); });
    return true;
}

std::vector<std::string> AdNetwork::loadRequests() { return state().lock()->loadRequests; }

std::vector<std::string> AdNetwork::shows() { return state().lock()->shows; }

void AdNetwork::queueLoad(const std::string& unitId, AdLoadOutcome outcome) {
    state().lock()->loadScript[unitId].push_back(outcome);
}

void AdNetwork::queueShow(const std::string& unitId, AdShowOutcome outcome) {
    state().lock()->showScript[unitId].push_back(outcome);
}

// Sets the mark directly, without logging a request, using a scripted outcome or calling back.
void AdNetwork::setLoaded(const std::string& unitId, bool loaded) {
    auto s = state().lock();
    if (loaded)
        s->loaded.insert(unitId);
    else
        s->loaded.erase(unitId);
}

void AdNetwork::setDeferred(bool deferred) { answers().setDeferred(deferred); }

std::size_t AdNetwork::answerPending() { return answers().answerPending(); }

// Clears marks, logs and scripts alike; the state lock is released before answers() is reset.
void AdNetwork::reset() {
    *state().lock() = State{};
    answers().reset();
}

namespace {
const StateReset kAdNetworkReset{ResetOrder::kServices, "AdNetwork", &AdNetwork::reset};
}  // namespace

}  // namespace engine
