#pragma once
// A behaviour that records each engine hook it receives as "label.hook" in a shared trace and
// counts them; an action can be attached to any hook to make it misbehave on purpose.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace testing_support {

class Probe : public engine::Behaviour {
public:
    Probe(std::vector<std::string>& trace, std::string label) : m_trace(&trace), m_label(std::move(label)) {}

    // Times a hook ran ("awake", "enable", "start", "update", ...).
    int count(const std::string& hook) const;
    // Runs f inside the named hook, after it is recorded.
    void on(const std::string& hook, std::function<void(Probe&)> f) { m_actions[hook] = std::move(f); }
    const std::string& label() const { return m_label; }

    void onAwake() override { record("awake"); }
    void onEnable() override { record("enable"); }
    void onDisable() override { record("disable"); }
    void onStart() override { record("start"); }
    void onUpdate() override { record("update"); }
    void onLateUpdate() override { record("late"); }
    void onFixedUpdate() override { record("fixed"); }
    void onDestroy() override { record("destroy"); }
    void onApplicationPause(bool paused) override { record(paused ? "pause" : "resume"); }
    void onApplicationQuit() override { record("quit"); }
    void onGui() override { record("gui"); }

private:
    void record(const std::string& hook);

    std::vector<std::string>* m_trace;
    std::string m_label;
    std::map<std::string, int> m_counts;
    std::map<std::string, std::function<void(Probe&)>> m_actions;
};

// Trace entries that start with a prefix ("a." for one probe), in order.
std::vector<std::string> filtered(const std::vector<std::string>& trace, const std::string& prefix);

}  // namespace testing_support
