#pragma once
// An int-keyed state machine whose states are StateMachineCase objects with begin(args), end()
// and update(). Subclasses add their cases in initialize and then set their first state.

#include <cstdint>
#include <map>
#include <memory>

#include "framework/core/Args.h"
#include "framework/time/UpdateTimer.h"

namespace Zelkor {

class StateMachine;

// One state of a StateMachine; owned by its machine.
class StateMachineCase {
public:
    explicit StateMachineCase(StateMachine& stateMachine) : m_stateMachine(&stateMachine) {}
    virtual ~StateMachineCase() = default;
    StateMachineCase(const StateMachineCase&) = delete;
    StateMachineCase& operator=(const StateMachineCase&) = delete;

    // Entered with the arguments given to setCase.
    virtual void begin(const Args& args) { (void)args; }
    // Left (before the next case begins).
    virtual void end() {}
    // Once a frame while current.
    virtual void update() {}

protected:
    // Switches the owning machine (allowed from inside begin and update).
    void setCase(int32_t type, const Args& args = {});
    StateMachine& stateMachine() const { return *m_stateMachine; }

    // For periodic work inside a state; the machine never touches it.
    UpdateTimer m_updateTimer;

private:
    StateMachine* m_stateMachine;
};

class StateMachine {
public:
    StateMachine() = default;
    virtual ~StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Sets curType to -1 (the running case and oldType stay); subclasses add cases here.
    virtual void initialize(const Args& args);
    // Ends the running case, records the numbers and begins the case of type (logged when not
    // registered; no case runs then). Setting the current number again ends and begins it.
    void setCase(int32_t type, const Args& args = {});
    // Updates the running case, if any. The owner calls it once a frame.
    virtual void update();

    // Current state number; -1 before the first setCase.
    int32_t curType() const { return m_curType; }
    // The number before the latest setCase; -1 at first.
    int32_t oldType() const { return m_oldType; }
    // The running case, or nullptr (within a call).
    StateMachineCase* curCase() const { return m_curCase; }

protected:
    // Registers a case; a used number keeps its first case and logs an error.
    void addCase(int32_t type, std::unique_ptr<StateMachineCase> stateMachineCase);

private:
    std::map<int32_t, std::unique_ptr<StateMachineCase>> m_cases;
    StateMachineCase* m_curCase = nullptr;
    int32_t m_curType = -1;
    int32_t m_oldType = -1;
};

}  // namespace Zelkor
