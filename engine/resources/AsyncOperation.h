#pragma once
// Work that finishes in a later frame (a scene load, an asset load, an unload of unused assets).
// Callers hold it by shared_ptr and poll it once a frame, usually from a routine. Only the engine
// advances it; it is never resumed or finished twice.

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    AsyncOperation() = default;
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    // True from the moment the work took effect; stays true.
    bool isDone() const { return m_done; }
    // 0..1; below 1 until done (a scene load rises to 0.9 while it loads), then 1.
    float progress() const { return m_done ? 1.0f : m_progress; }
    // False when the work could not be done at all (an unknown scene); such an operation is done
    // at once so that nobody waits for it for ever.
    bool succeeded() const { return m_succeeded; }

    // A scene load switches only while this is true (the default); while false it stops at 0.9.
    bool allowSceneActivation() const { return m_allowActivation; }
    void setAllowSceneActivation(bool allow) { m_allowActivation = allow; }

    // Calls f once the operation is done (at once when it already is). Exceptions are logged.
    void onCompleted(std::function<void(AsyncOperation&)> f);

    // ---- for the engine ----
    // Sets the progress shown before completion; clamped to [0, 1).
    void setProgress(float progress);
    // Marks the operation done (success or failure) and runs the completion callbacks; a second
    // call does nothing.
    void finish(bool succeeded = true);

private:
    float m_progress = 0.0f;
    bool m_done = false;
    bool m_succeeded = true;
    bool m_allowActivation = true;
    std::vector<std::function<void(AsyncOperation&)>> m_completed;
};

}  // namespace engine
