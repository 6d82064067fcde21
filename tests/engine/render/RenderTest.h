#pragma once
// Fixture of the render tests: the engine fixture plus the render globals reset around each
// test, and a helper that makes a camera object.

#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPass.h"
#include "tests/support/EngineTest.h"

namespace render_test {

class RenderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RenderPass::reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::RenderPass::reset();
    }

    // An orthographic camera of that size at (x, y, -10), tagged "MainCamera" unless a tag is given.
    engine::Ref<engine::Camera> makeCamera(float size, float x = 0.0f, float y = 0.0f,
                                           const std::string& tag = "MainCamera") {
        auto o = makeObject("Camera");
        o->setTag(tag);
        o->transform().setPosition({x, y, -10.0f});
        auto cam = o->addComponent<engine::Camera>();
        cam->setOrthographicSize(size);
        return cam;
    }
};

}  // namespace render_test
