/*
 * Builds a fresh engine around each test and takes it down again. The log capture is made first
 * and dropped last, so it covers both resets, and the closing reset runs while the player still
 * exists.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/Input.h"
#include "engine/scene/SceneServices.h"
#include "tests/support/EngineReset.h"

namespace testing_support {

void EngineTest::SetUp() {
    m_log = std::make_unique<LogCapture>();
    resetEngine();
    m_player = std::make_unique<engine::Player>();
    m_player->setFrameTime(kFrameTime);
    engine::SceneServices::attach(*m_player);
    m_input = std::make_shared<engine::ScriptedInput>();
    // Comes after the reset, which would undo it.
    engine::Input::setSource(m_input);
}

void EngineTest::TearDown() {
    resetEngine();
    m_player.reset();
    m_input.reset();
    m_log.reset();
}

engine::Ref<engine::SceneObject> EngineTest::makeObject(const std::string& name,
                                                        engine::Ref<engine::SceneObject> parent) {
    return engine::World::createObject(name, parent ? &parent->transform() : nullptr);
}

}  // namespace testing_support
