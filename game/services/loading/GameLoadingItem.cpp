/*
 * A wait step whose state lives apart from the item: run stores the progress callback and counts a
 * load, done marks the end, and one coroutine on the scene manager waits for both in either order
 * before it closes the count.
 */
#include "game/services/loading/GameLoadingItem.h"

#include "engine/routine/Wait.h"
#include "game/services/scene/GameSceneManager.h"

namespace tidewake {

GameLoadingItem::GameLoadingItem() : m_state(std::make_shared<State>()) {}

void GameLoadingItem::run(ProgressCallback callback) {
    // A null progress callback would keep the wait open for ever: report into nothing instead.
    m_state->m_callback = callback ? std::move(callback) : [](float) {};
    if (!m_state->m_counted && !m_state->m_finished) {
        if (engine::Ref<GameSceneManager> scenes = GameSceneManager::instance()) scenes->beginLoading();
        m_state->m_counted = true;
    }
}

void GameLoadingItem::done(DoneCallback doneCallback) {
    m_state->m_doneCallback = std::move(doneCallback);
    m_state->m_isDone = true;
    // One waiting routine is enough: a second done before the finish only swaps the callback that
    // it will run.
    if (m_state->m_waiting || m_state->m_finished) return;
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    if (!scenes) return;
    m_state->m_waiting = true;
    // The routine shares the state, not the item, so it can finish after the item is gone.
    scenes->startRoutine(coDone(m_state));
}

engine::Routine GameLoadingItem::coDone(std::shared_ptr<State> state) {
    while (!(state->m_callback && state->m_isDone)) co_await engine::nextFrame();
    state->m_waiting = false;
    state->m_finished = true;
    state->m_callback(1.0f);
    state->m_isDone = false;
    if (state->m_counted) {
        state->m_counted = false;
        if (engine::Ref<GameSceneManager> scenes = GameSceneManager::instance()) scenes->endLoading();
    }
    // Moved out first, so a done made inside the callback cannot overwrite the function while it
    // runs.
    DoneCallback doneCallback = std::move(state->m_doneCallback);
    if (doneCallback) doneCallback();
}

}  // namespace tidewake
