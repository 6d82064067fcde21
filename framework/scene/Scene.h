#pragma once
// The root component of a scene: initialises its UI root (and the state machine a subclass
// makes) on the scene's first frame and updates them every frame; an exception from either is
// logged through Console and the next frame goes on.

#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"
#include "framework/console/Console.h"
#include "framework/core/Args.h"
#include "framework/singleton/DisposableBehaviour.h"
#include "framework/state/StateMachine.h"
#include "framework/ui/UIScene.h"

namespace Zelkor {

class Scene : public DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;
    // Disposes the UI root (not the state machine).
    void Dispose(bool disposing) override;

    // The authored UI root (a scene builder sets it; may be absent).
    void setUI(engine::Ref<UIScene> ui) { m_ui = ui; }
    // The UI root as U, or empty when absent or of another type.
    template <class U>
    engine::Ref<U> getUI() const {
        return m_ui.template as<U>();
    }

    // Switches the state machine (logged and skipped before initStateMachine).
    void setStateMachineCase(int32_t type, const Args& args = {});
    // The machine's curType / oldType; -1 (logged) before initStateMachine.
    int32_t getCurStateMachineCase() const;
    int32_t getOldStateMachineCase() const;

protected:
    // Initialises the UI root when present; subclasses call the base first.
    virtual void initialize();
    // Updates the state machine when present.
    virtual void update();

    // Makes an S, initialises it with args and sets its first case.
    template <class S>
    void initStateMachine(int32_t defaultType, const Args& args = {}) {
        static_assert(std::is_base_of_v<StateMachine, S>, "initStateMachine needs a StateMachine");
        m_stateMachine = std::make_unique<S>();
        m_stateMachine->initialize(args);
        setStateMachineCase(defaultType, Args{});
    }
    StateMachine* stateMachine() const { return m_stateMachine.get(); }

    // Engine hooks: the first frame initialises, every frame updates.
    void onStart() override;
    void onUpdate() override;

private:
    engine::Ref<UIScene> m_ui;
    std::unique_ptr<StateMachine> m_stateMachine;
};

}  // namespace Zelkor
