/*
 * Holds the scene builders and at most one waiting load, and turns that load into a scene switch.
 * The load calls only check the name or index and record a request; objects are destroyed and
 * built later, when applyPendingSwitch() finds the request due. That call empties the waiting slot
 * first, then runs switchTo(), finishes the operations and last calls the listeners. All of it
 * works on one State that has no lock, so calls must not overlap between threads.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneServices.h"
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {

constexpr int32_t kDefaultAsyncFrames = 2;
// Where an asynchronous load stands while it waits for its switch.
constexpr float kLoadedProgress = 0.9f;

struct BuildEntry {
    std::string name;
    SceneManager::SceneBuilder builder;
};

struct PendingLoad {
    int32_t buildIndex = -1;
    std::shared_ptr<AsyncOperation> operation;  // nullptr for a synchronous load
    int32_t passes = 0;                         // phase-12 passes seen so far
};

struct State {
    std::vector<BuildEntry> buildList;
    std::optional<PendingLoad> pending;
    // Operations of loads a later request replaced; done with the switch that replaced them.
    std::vector<std::shared_ptr<AsyncOperation>> superseded;
    // Build index, or -1 for no scene; getSceneByBuildIndex() turns the -1 into an invalid
    // SceneInfo.
    int32_t active = -1;
    int32_t asyncFrames = kDefaultAsyncFrames;
    std::vector<std::pair<SceneManager::ListenerId, SceneManager::SceneLoadedListener>> listeners;
    // Counts up and is left alone by reset(), so an id kept from before a reset cannot remove a
    // listener added after it.
    SceneManager::ListenerId nextListener = 1;
};

// Built on first use, so a call made during static initialisation already finds it complete.
State& state() {
    static State s;
    return s;
}

int32_t indexOf(std::string_view name) {
    const auto& list = state().buildList;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

// Also rejects the -1 that indexOf() and an unset active scene give, so callers may pass those
// straight in.
bool validIndex(int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < state().buildList.size();
}

void unknownName(std::string_view name) {
    Log::error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
}

void unknownIndex(int32_t index) {
    Log::error("Scene with build index " + std::to_string(index) +
               " couldn't be loaded because it is not in the build list");
}

// Finished before the caller gets it, so code that polls it does not wait for a switch that will
// not come.
std::shared_ptr<AsyncOperation> failedOperation() {
    auto op = std::make_shared<AsyncOperation>();
    op->finish(false);
    return op;
}

}  // namespace

// ---- build list ----

int32_t SceneManager::addToBuildList(std::string name, SceneBuilder builder) {
    State& s = state();
    if (indexOf(name) >= 0) {
        Log::error("The scene '" + name + "' is already in the build list");
        return -1;
    }
    // Entries are only appended, or removed all together, so an index keeps its meaning until
    // clearBuildList().
    s.buildList.push_back({std::move(name), std::move(builder)});
    return static_cast<int32_t>(s.buildList.size() - 1);
}

int32_t SceneManager::sceneCountInBuildSettings() { return static_cast<int32_t>(state().buildList.size()); }

SceneInfo SceneManager::getSceneByBuildIndex(int32_t buildIndex) {
    if (!validIndex(buildIndex)) return {};
    return {state().buildList[static_cast<std::size_t>(buildIndex)].name, buildIndex};
}

SceneInfo SceneManager::getSceneByName(std::string_view name) { return getSceneByBuildIndex(indexOf(name)); }

void SceneManager::clearBuildList() {
    State& s = state();
    s.buildList.clear();
    // A pending load refers to the list by index.
    s.pending.reset();
    // Once the list is filled again, the old index could name a different scene.
    s.active = -1;
}

// ---- loads ----

void SceneManager::request(int32_t buildIndex, std::shared_ptr<AsyncOperation> operation) {
    State& s = state();
    // Without the hooks nothing would call applyPendingSwitch() and the request would stay
    // waiting.
    SceneServices::ensureAttached();
    // Only asynchronous loads have an operation to keep. If async A is followed by a plain load of
    // B before the switch, A's operation waits here and is finished, not succeeded, once B is
    // built. The new request starts at 0 passes, whatever the old one had reached.
    if (s.pending && s.pending->operation) s.superseded.push_back(std::move(s.pending->operation));
    s.pending = PendingLoad{buildIndex, std::move(operation), 0};
}

void SceneManager::loadScene(std::string_view name) {
    const int32_t index = indexOf(name);
    if (index < 0) return unknownName(name);
    request(index, nullptr);
}

void SceneManager::loadScene(int32_t buildIndex) {
    if (!validIndex(buildIndex)) return unknownIndex(buildIndex);
    request(buildIndex, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
    const int32_t index = indexOf(name);
    if (index < 0) {
        unknownName(name);
        return failedOperation();
    }
    // Shared between the caller, who may hold back activation through it, and the pending load,
    // which reports progress on it.
    auto op = std::make_shared<AsyncOperation>();
    request(index, op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int32_t buildIndex) {
    if (!validIndex(buildIndex)) {
        unknownIndex(buildIndex);
        return failedOperation();
    }
    auto op = std::make_shared<AsyncOperation>();
    request(buildIndex, op);
    return op;
}

SceneInfo SceneManager::activeScene() { return getSceneByBuildIndex(state().active); }
bool SceneManager::isSwitchPending() { return state().pending.has_value(); }

void SceneManager::setAsyncLoadFrames(int32_t frames) {
    // A value below 1 is refused and the earlier setting stays.
    if (frames < 1) {
        Log::error("An asynchronous scene load takes at least one frame, not " + std::to_string(frames));
        return;
    }
    state().asyncFrames = frames;
}

int32_t SceneManager::asyncLoadFrames() { return state().asyncFrames; }

SceneManager::ListenerId SceneManager::addSceneLoadedListener(SceneLoadedListener listener) {
    State& s = state();
    const ListenerId id = s.nextListener++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::removeSceneLoadedListener(ListenerId id) {
    std::erase_if(state().listeners, [id](const auto& l) { return l.first == id; });
}

// ---- the switch ----

void SceneManager::applyPendingSwitch() {
    State& s = state();
    if (!s.pending) return;
    PendingLoad& p = *s.pending;
    // A plain load has no operation, so it skips the pacing and switches on the first pass.
    if (p.operation) {
        // Read on each pass, so a changed setting also affects a load already under way.
        const int32_t frames = s.asyncFrames;
        ++p.passes;
        // With 4 frames the passes report 0.3, 0.6 and 0.9, and the fourth switches if activation
        // is allowed; while it is not, progress stays at 0.9. With 1 frame the first pass already
        // counts as loaded, so the division by frames - 1 is not reached with zero.
        if (p.passes < frames || !p.operation->allowSceneActivation()) {
            // 0.9 once loaded (waiting for activation), else rising towards it.
            const float progress = p.passes >= frames ? kLoadedProgress
                                                      : kLoadedProgress * static_cast<float>(p.passes) /
                                                            static_cast<float>(frames - 1);
            p.operation->setProgress(progress);
            return;
        }
    }
    // Taken out first: what the switch asks for (a builder or listener loading again) waits for
    // the next phase 12.
    PendingLoad due = std::move(*s.pending);
    // Moving the value out leaves the optional engaged; without this reset the same load would
    // come up again.
    s.pending.reset();
    // Taken before the switch too, so an operation replaced while the builder runs is finished
    // with its own later switch.
    auto replaced = std::move(s.superseded);
    s.superseded.clear();
    if (!validIndex(due.buildIndex)) return;
    switchTo(due.buildIndex);
    // Their scenes were never loaded: done, so that nobody waits for ever, but not succeeded.
    for (auto& op : replaced) op->finish(false);
    // Comes after switchTo(), so whoever sees the operation done finds the new scene built.
    if (due.operation) due.operation->finish();
    const SceneInfo loaded = activeScene();
    // A copy, because a listener may add or remove listeners while the loop runs. Such changes
    // count from the next switch: one removed by an earlier listener is still called this time.
    auto listeners = state().listeners;
    for (auto& [id, fn] : listeners)
        if (fn) guarded([&] { fn(loaded); });
}

void SceneManager::switchTo(int32_t buildIndex) {
    World::destroyNonKeepAlive();
    State& s = state();
    // Set before the builder runs, so activeScene() called from inside it names the new scene.
    s.active = buildIndex;
    // Copied because the builder may add to the build list, and a growing vector would destroy the
    // function while it runs.
    SceneBuilder builder = s.buildList[static_cast<std::size_t>(buildIndex)].builder;
    // Must stay in scope until the builder has returned; it is released at the end of this
    // function.
    World::WakeHold hold;
    // A builder that throws leaves the objects it made; they wake like the rest.
    if (builder) guarded(builder);
}

void SceneManager::reset() {
    State& s = state();
    s.pending.reset();
    s.superseded.clear();
    s.active = -1;
    s.asyncFrames = kDefaultAsyncFrames;
    s.listeners.clear();
}

namespace {
const StateReset kSceneManagerReset{ResetOrder::kScene, "SceneManager", &SceneManager::reset};
}  // namespace

}  // namespace engine
