#pragma once
// A component with an enabled flag, the engine's hooks and routines. The hooks are distinct
// from the game's own methods (initialize, update, Dispose) and are called by the engine only:
// onAwake and onEnable when the object first becomes active in the hierarchy (inside
// addComponent or instantiate when it is), onStart once before the first fixed step or update,
// then each frame's onFixedUpdate/onUpdate/onLateUpdate/onGui while active and enabled.

#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

// Defined by the physics and render facilities.
class Collider;
struct Collision;
class RenderTexture;

// The per-frame passes a behaviour may take part in; it is listed only in those whose hook it
// overrides, so a pass costs it nothing otherwise.
enum class BehaviourPass : uint8_t { FixedUpdate, Update, LateUpdate, Gui };
inline constexpr std::size_t kBehaviourPassCount = 4;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return m_enabled; }
    // Runs onEnable/onDisable at once when the object is active and the component awake.
    void setEnabled(bool enabled);
    // Enabled, awake and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return m_enabled && m_awake && sceneObject().activeInHierarchy(); }
    // True once onStart has run.
    bool hasStarted() const { return m_started; }
    // Started and active and enabled: the frame's passes call this behaviour's hooks.
    bool takesPart() const { return m_runs; }

    // Runs the routine's first step at once and returns its handle. On an object inactive in
    // the hierarchy it logs an engine error, runs nothing and returns an empty handle.
    RoutineHandle startRoutine(Routine routine);
    // Stops one routine of this behaviour (no effect when it has ended or is not this one's).
    void stopRoutine(RoutineHandle handle);
    // Stops every routine of this behaviour.
    void stopAllRoutines();
    // Number of running routines of this behaviour.
    std::size_t routineCount() const;

    // ---- engine hooks ----
    virtual void onAwake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onFixedUpdate() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool paused) { (void)paused; }
    virtual void onApplicationQuit() {}
    virtual void onGui() {}
    virtual void onTriggerEnter(Collider& other) { (void)other; }
    virtual void onTriggerExit(Collider& other) { (void)other; }
    virtual void onCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void onCollisionExit(const Collision& collision) { (void)collision; }
    virtual void onRenderImage(RenderTexture* source, RenderTexture* destination) {
        (void)source;
        (void)destination;
    }

    // Bit i set: T overrides the hook of BehaviourPass i. A hook T hides from this check (not
    // public) counts as overridden.
    template <class T>
    static constexpr uint8_t passesOf();

protected:
    Behaviour() = default;

private:
    static constexpr uint8_t kAllPasses = (1u << kBehaviourPassCount) - 1;
    // Recomputes m_runs; a change is copied to this behaviour's entries in the pass lists.
    void refreshRuns();
    friend class World;
    friend class Player;
    friend class SceneObject;
    // Started, enabled, awake and on an object active in the hierarchy. Kept by every change of
    // those four (refreshRuns), which copies it next to the pointer in each pass list: the passes
    // test it there without touching the object.
    bool m_runs = false;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_enabledActive = false;  // onEnable ran without a matching onDisable
    bool m_started = false;
    std::size_t m_registryIndex = SIZE_MAX;
    uint8_t m_passes = kAllPasses;  // set by addComponent from the type
    std::array<uint32_t, kBehaviourPassCount> m_passIndex{};
    uint32_t m_unstartedIndex = UINT32_MAX;
    std::vector<RoutineHandle> m_routines;  // started here; ended ones are pruned lazily
};

template <class T>
constexpr uint8_t Behaviour::passesOf() {
    uint8_t mask = 0;
    auto mark = [&mask](BehaviourPass pass, bool overridden) {
        if (overridden) mask |= static_cast<uint8_t>(1u << static_cast<unsigned>(pass));
    };
    if constexpr (requires { &T::onFixedUpdate; })
        mark(BehaviourPass::FixedUpdate, !std::is_same_v<decltype(&T::onFixedUpdate), void (Behaviour::*)()>);
    else
        mark(BehaviourPass::FixedUpdate, true);
    if constexpr (requires { &T::onUpdate; })
        mark(BehaviourPass::Update, !std::is_same_v<decltype(&T::onUpdate), void (Behaviour::*)()>);
    else
        mark(BehaviourPass::Update, true);
    if constexpr (requires { &T::onLateUpdate; })
        mark(BehaviourPass::LateUpdate, !std::is_same_v<decltype(&T::onLateUpdate), void (Behaviour::*)()>);
    else
        mark(BehaviourPass::LateUpdate, true);
    if constexpr (requires { &T::onGui; })
        mark(BehaviourPass::Gui, !std::is_same_v<decltype(&T::onGui), void (Behaviour::*)()>);
    else
        mark(BehaviourPass::Gui, true);
    return mask;
}

}  // namespace engine
