#include "engine/render/Graphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/ui/Screen.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/support/Probe.h"

using engine::BlitRecord;
using engine::Graphics;
using engine::Material;
using engine::RenderTexture;

namespace {

// A box blur as the camera's image effect: reduce, blur a few times, copy back.
class Blur : public engine::Behaviour {
public:
    std::shared_ptr<Material> material;
    int iterations = 2;
    int downRes = 2;
    std::vector<std::string>* trace = nullptr;

    void onRenderImage(RenderTexture* source, RenderTexture* destination) override {
        if (trace) trace->push_back("blur.render");
        const int w = source->width() >> downRes, h = source->height() >> downRes;
        RenderTexture* current = RenderTexture::getTemporary(w, h);
        Graphics::blit(source, current);
        for (int i = 0; i < iterations; ++i) {
            RenderTexture* next = RenderTexture::getTemporary(w, h);
            Graphics::blit(current, next, material);
            RenderTexture::releaseTemporary(current);
            current = next;
        }
        Graphics::blit(current, destination);
        RenderTexture::releaseTemporary(current);
    }
};

// A plain pass through a material; without one it copies nothing.
class Pass : public engine::Behaviour {
public:
    std::shared_ptr<Material> material;
    void onRenderImage(RenderTexture* source, RenderTexture* destination) override {
        if (material) Graphics::blit(source, destination, material);
    }
};

class GraphicsTest : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        engine::Screen::setSize(400, 200);
        engine::Shader::add("Hidden/Blur");
        blurMaterial = std::make_shared<Material>("Hidden/Blur");
        camera = makeCamera(5.0f);
    }
    std::shared_ptr<Material> blurMaterial;
    engine::Ref<engine::Camera> camera;
};

}  // namespace

TEST_F(GraphicsTest, AnImageEffectOnTheCameraRecordsItsCopiesEachFrame) {
    auto blur = camera->sceneObject().addComponent<Blur>();
    blur->material = blurMaterial;
    blur->trace = &trace;
    makeObject("hud")->addComponent<testing_support::Probe>(trace, "hud");
    frames(1);
    const std::vector<BlitRecord> b = Graphics::blits();
    ASSERT_EQ(b.size(), 4u);
    // Reduced to a quarter of the width and of the height, blurred twice, copied to the screen.
    EXPECT_EQ(b[0].sourceId, camera->frameTarget()->id());
    EXPECT_EQ(b[0].sourceWidth, 400);
    EXPECT_EQ(b[0].destinationWidth, 100);
    EXPECT_EQ(b[0].destinationHeight, 50);
    EXPECT_EQ(b[0].materialName, "");
    for (int i : {1, 2}) {
        EXPECT_EQ(b[static_cast<std::size_t>(i)].shaderName, "Hidden/Blur");
        EXPECT_EQ(b[static_cast<std::size_t>(i)].sourceId, b[static_cast<std::size_t>(i - 1)].destinationId);
    }
    EXPECT_EQ(b[3].destinationId, 0u);  // the screen
    EXPECT_EQ(b[3].destinationWidth, 400);
    // Released targets are reused and none stays handed out.
    EXPECT_EQ(b[2].destinationId, b[0].destinationId);
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), 0);
    EXPECT_EQ(RenderTexture::temporaryPoolSize(), 2);
    // The effect runs in the render phase before the onGui calls; records are per frame.
    const std::vector<std::string> frame1{trace.end() - 2, trace.end()};
    EXPECT_EQ(frame1, (std::vector<std::string>{"blur.render", "hud.gui"}));
    frames(1);
    EXPECT_EQ(Graphics::blits().size(), 4u);
    EXPECT_EQ(Graphics::totalBlitCount(), 8u);
    blur->setEnabled(false);
    frames(1);
    EXPECT_TRUE(Graphics::blits().empty());
}

TEST_F(GraphicsTest, EffectsChainAndOnesThatCopyNothingArePassedOver) {
    auto tint = std::make_shared<Material>("Hidden/Blur");
    tint->setName("Tint");
    auto first = camera->sceneObject().addComponent<Pass>();
    auto idle = camera->sceneObject().addComponent<Pass>();  // no material: copies nothing
    auto last = camera->sceneObject().addComponent<Pass>();
    first->material = blurMaterial;
    last->material = tint;
    frames(1);
    ASSERT_EQ(Graphics::blits().size(), 2u);
    const BlitRecord a = Graphics::blits()[0], b = Graphics::blits()[1];
    EXPECT_EQ(a.sourceId, camera->frameTarget()->id());
    EXPECT_EQ(b.sourceId, a.destinationId);  // the idle one was skipped over
    EXPECT_EQ(b.destinationId, 0u);
    EXPECT_EQ(b.materialName, "Tint");
    // When the last effect copies nothing the camera puts the latest image on the screen.
    last->material = nullptr;
    frames(1);
    ASSERT_EQ(Graphics::blits().size(), 2u);
    EXPECT_EQ(Graphics::blits()[1].materialName, "");
    EXPECT_EQ(Graphics::blits()[1].destinationId, 0u);
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), 0);
    (void)idle;
}

TEST_F(GraphicsTest, TemporaryTargetsAreCheckedOnRelease) {
    RenderTexture* t = RenderTexture::getTemporary(0, 8);  // raised to 1 x 8, logged
    EXPECT_EQ(t->width(), 1);
    RenderTexture::releaseTemporary(t);
    RenderTexture::releaseTemporary(t);
    RenderTexture own(4, 4);
    RenderTexture::releaseTemporary(&own);
    RenderTexture::releaseTemporary(nullptr);
    EXPECT_EQ(errors().size(), 3u);
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), 0);
}
