#include "engine/device/AdNetwork.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "engine/device/DeferredAnswers.h"
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {
struct State {
    std::set<std::string> loaded;
    std::vector<std::string> loadRequests;
    std::vector<std::string> shows;
    std::map<std::string, std::deque<AdLoadOutcome>> loadScript;
    std::map<std::string, std::deque<AdShowOutcome>> showScript;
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

template <class Outcome>
Outcome next(std::map<std::string, std::deque<Outcome>>& script, const std::string& unitId, Outcome fallback) {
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
        std::lock_guard lock(stateMutex());
        state().loadRequests.push_back(unitId);
        outcome = next(state().loadScript, unitId, AdLoadOutcome::Loaded);
    }
    if (outcome == AdLoadOutcome::NoAnswer) return;
    answers().answer([unitId, outcome, callback = std::move(callback)] {
        bool loaded = outcome == AdLoadOutcome::Loaded;
        {
            std::lock_guard lock(stateMutex());
            if (loaded) state().loaded.insert(unitId);
        }
        DeferredAnswers::callBack(callback, loaded);
    });
}

bool AdNetwork::isLoaded(const std::string& unitId) {
    std::lock_guard lock(stateMutex());
    return state().loaded.contains(unitId);
}

bool AdNetwork::show(const std::string& unitId, EndCallback onEnd) {
    AdShowOutcome outcome;
    {
        std::lock_guard lock(stateMutex());
        if (state().loaded.erase(unitId) == 0) return false;
        state().shows.push_back(unitId);
        outcome = next(state().showScript, unitId, AdShowOutcome::Done);
    }
    if (outcome != AdShowOutcome::NoAnswer)
        answers().answer([outcome, onEnd = std::move(onEnd)] { DeferredAnswers::callBack(onEnd, outcome); });
    return true;
}

std::vector<std::string> AdNetwork::loadRequests() {
    std::lock_guard lock(stateMutex());
    return state().loadRequests;
}

std::vector<std::string> AdNetwork::shows() {
    std::lock_guard lock(stateMutex());
    return state().shows;
}

void AdNetwork::queueLoad(const std::string& unitId, AdLoadOutcome outcome) {
    std::lock_guard lock(stateMutex());
    state().loadScript[unitId].push_back(outcome);
}

void AdNetwork::queueShow(const std::string& unitId, AdShowOutcome outcome) {
    std::lock_guard lock(stateMutex());
    state().showScript[unitId].push_back(outcome);
}

void AdNetwork::setLoaded(const std::string& unitId, bool loaded) {
    std::lock_guard lock(stateMutex());
    if (loaded)
        state().loaded.insert(unitId);
    else
        state().loaded.erase(unitId);
}

void AdNetwork::setDeferred(bool deferred) { answers().setDeferred(deferred); }

std::size_t AdNetwork::answerPending() { return answers().answerPending(); }

void AdNetwork::reset() {
    {
        std::lock_guard lock(stateMutex());
        state() = State{};
    }
    answers().reset();
}

namespace {
const StateReset kAdNetworkReset{ResetOrder::kServices, "AdNetwork", &AdNetwork::reset};
}  // namespace

}  // namespace engine
