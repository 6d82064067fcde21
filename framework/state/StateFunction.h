#pragma once
// An int-keyed state machine whose states are three optional callbacks: begin (with the
// arguments given to setCase), update and end.

#include <cstdint>
#include <functional>
#include <map>

#include "framework/core/Args.h"

namespace Zelkor {

class StateFunctionCase {
public:
    using ArgAction = std::function<void(const Args&)>;
    using Action = std::function<void()>;

    StateFunctionCase() = default;
    // Any of the three may be empty.
    StateFunctionCase(ArgAction _begin, Action _update, Action _end)
        : m_begin(std::move(_begin)), m_update(std::move(_update)), m_end(std::move(_end)) {}

    const ArgAction& begin() const { return m_begin; }
    const Action& update() const { return m_update; }
    const Action& end() const { return m_end; }

private:
    ArgAction m_begin;
    Action m_update;
    Action m_end;
};

class StateFunction {
public:
    StateFunction() = default;
    virtual ~StateFunction() = default;

    // Sets curType to -1.
    virtual void initialize() { m_curType = -1; }
    // Registers a case; a used number keeps its first case and logs an error.
    void addCase(int32_t type, StateFunctionCase stateFunctionCase);
    // Ends the running case (its end callback) and begins the case of type (logged when not
    // registered; no case runs then).
    void setCase(int32_t type, const Args& args = {});
    // Runs the current case's update callback, if both exist.
    virtual void update();

    // Current state number; -1 before the first setCase.
    int32_t curType() const { return m_curType; }

private:
    std::map<int32_t, StateFunctionCase> m_cases;
    const StateFunctionCase* m_curCase = nullptr;
    int32_t m_curType = -1;
};

}  // namespace Zelkor
