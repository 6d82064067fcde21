#pragma once
// Test fixture: a fresh engine world and Player stepping 1/60 s frames (scene switches, asset
// requests and host messages attached to it), a scripted input source,
// the shared random source seeded, the engine log captured, and a trace for probe behaviours.
// Every engine global is reset before and after each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Player.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptedInput.h"
#include "engine/core/World.h"
#include "tests/support/LogCapture.h"

namespace testing_support {

using Trace = std::vector<std::string>;

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    engine::Player& player() { return *m_player; }
    engine::ScriptedInput& input() { return *m_input; }
    LogCapture& log() { return *m_log; }
    // Runs n frames of 1/60 s.
    void frames(int n = 1) { m_player->runFrames(n); }
    // A new root object (or a child of parent).
    engine::Ref<engine::SceneObject> makeObject(const std::string& name,
                                                engine::Ref<engine::SceneObject> parent = {});
    // Exception-log lines so far.
    std::vector<std::string> exceptions() const { return m_log->of(engine::LogType::Exception); }
    std::vector<std::string> errors() const { return m_log->of(engine::LogType::Error); }

public:
    // Shared by probes and routines of a test ("label.hook" entries).
    Trace trace;

private:
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<engine::Player> m_player;
    std::shared_ptr<engine::ScriptedInput> m_input;
};

}  // namespace testing_support
