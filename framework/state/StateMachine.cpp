/*
 * Runs one registered case at a time: setCase ends the running case, moves the numbers on and
 * begins the next, while update passes the frame to the current case.
 */
#include "framework/state/StateMachine.h"

#include "framework/console/Console.h"

namespace Zelkor {

void StateMachineCase::setCase(int32_t type, const Args& args) { m_stateMachine->setCase(type, args); }

void StateMachine::initialize(const Args& args) {
    (void)args;
    m_curType = -1;
}

void StateMachine::addCase(int32_t type, std::unique_ptr<StateMachineCase> stateMachineCase) {
    if (m_cases.contains(type)) {
        Console::error("Failed addCase(), {0} type is already exist", type);
        return;
    }
    m_cases.emplace(type, std::move(stateMachineCase));
}

void StateMachine::setCase(int32_t type, const Args& args) {
    Console::assert_(type >= 0);
    if (StateMachineCase* running = m_curCase) {
        // Cleared first, so that a setCase from inside end() does not end it again.
        m_curCase = nullptr;
        running->end();
    }
    m_oldType = m_curType;
    m_curType = type;
    auto it = m_cases.find(type);
    // A case registered as null counts as not found; the numbers have already moved on, so curType
    // reports the number asked for.
    if (it == m_cases.end() || !it->second) {
        m_curCase = nullptr;
        Console::error("Failed setCase(), {0} type is not found", type);
        return;
    }
    // Set before begin, which may itself call setCase; cases are never removed, so the object
    // outlives that.
    m_curCase = it->second.get();
    m_curCase->begin(args);
}

void StateMachine::update() {
    if (m_curCase) m_curCase->update();
}

}  // namespace Zelkor
