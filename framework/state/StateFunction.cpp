#include "framework/state/StateFunction.h"

#include "framework/console/Console.h"

namespace Zelkor {

void StateFunction::addCase(int32_t type, StateFunctionCase stateFunctionCase) {
    if (m_cases.contains(type)) {
        Console::error("Failed addCase(), {0} type is already exist", type);
        return;
    }
    m_cases.emplace(type, std::move(stateFunctionCase));
}

void StateFunction::setCase(int32_t type, const Args& args) {
    Console::assert_(type >= 0);
    if (const StateFunctionCase* running = m_curCase) {
        // Cleared first, so that a setCase from inside the end callback does not end it again.
        m_curCase = nullptr;
        if (running->end()) running->end()();
    }
    m_curType = type;
    auto it = m_cases.find(type);
    if (it == m_cases.end()) {
        m_curCase = nullptr;
        Console::error("Failed setCase(), {0} type is not found", type);
        return;
    }
    m_curCase = &it->second;
    // Map nodes are stable and cases are never removed, so the callback outlives a nested setCase.
    if (m_curCase->begin()) m_curCase->begin()(args);
}

void StateFunction::update() {
    if (m_curCase && m_curCase->update()) m_curCase->update()();
}

}  // namespace Zelkor
