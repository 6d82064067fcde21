/*
 * Writes each hook call to the shared trace and counts it, then runs the action registered for
 * that hook, if there is one.
 */
#include "tests/support/Probe.h"

namespace testing_support {

int Probe::count(const std::string& hook) const {
    auto it = m_counts.find(hook);
    return it == m_counts.end() ? 0 : it->second;
}

void Probe::record(const std::string& hook) {
    m_trace->push_back(m_label + "." + hook);
    // Counted before the action runs, so count(hook) already includes the current call there.
    ++m_counts[hook];
    auto it = m_actions.find(hook);
    if (it != m_actions.end()) {
        auto action = it->second;  // the action may replace itself
        action(*this);
    }
}

std::vector<std::string> filtered(const std::vector<std::string>& trace, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& t : trace)
        if (t.rfind(prefix, 0) == 0) out.push_back(t);
    return out;
}

}  // namespace testing_support
