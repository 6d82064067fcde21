/*
 * Checks the camera's image effects by calling onRenderImage by hand and reading the blits that
 * Graphics records, so no pixels are compared. BoxBlur is judged by the count, size and material
 * of its copies and by the temporary targets still in use, CustomImageEffect by whether it copies
 * with and without a material. The last test ties the AudioSource beside a BoxBlur to the user's
 * music setting.
 */
#include "game/fishing/camera/BoxBlur.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Graphics.h"
#include "game/player/user/User.h"
#include "engine/render/RenderTexture.h"
#include "game/fishing/camera/CustomImageEffect.h"
#include "tests/support/EngineTest.h"

namespace {

class BoxBlurTest : public testing_support::EngineTest {};

// The image is reduced by DownRes bits, blurred once per iteration at that size and copied back;
// every temporary target goes back to the pool.
TEST_F(BoxBlurTest, BlursAtTheReducedSize) {
    struct Case {
        int32_t iterations, downRes;
    };
    for (const Case c : {Case{3, 2}, Case{0, 2}, Case{1, 0}, Case{-1, 1}}) {
        engine::RenderTexture source(1080, 1920);
        engine::RenderTexture destination(1080, 1920);
        auto o = makeObject("Cam");
        auto blur = o->addComponent<tidewake::BoxBlur>();
        blur->BlurMaterial = std::make_shared<engine::Material>("Blur");
        blur->BlurMaterial->setName("Blur");
        blur->Iterations = c.iterations;
        blur->DownRes = c.downRes;
        // The blit record is static, so entries from the previous case would spoil the count
        // below.
        engine::Graphics::clearBlits();
        blur->onRenderImage(&source, &destination);
        const auto& blits = engine::Graphics::blits();
        const int32_t passes = c.iterations > 0 ? c.iterations : 0;
        // The two extra blits are the reducing copy and the copy back: 3 iterations give 5 blits,
        // while 0 and -1 both give 2.
        ASSERT_EQ(blits.size(), static_cast<std::size_t>(passes + 2));
        // With DownRes 2 a 1080 x 1920 image shrinks to 270 x 480; with 0 it keeps its size.
        EXPECT_EQ(blits.front().destinationWidth, 1080 >> c.downRes);
        EXPECT_EQ(blits.front().destinationHeight, 1920 >> c.downRes);
        for (int32_t i = 1; i <= passes; ++i) EXPECT_EQ(blits[static_cast<std::size_t>(i)].materialName, "Blur");
        EXPECT_EQ(blits.back().destinationId, destination.id());
        EXPECT_EQ(blits.back().materialName, "");
        EXPECT_EQ(engine::RenderTexture::temporaryInUseCount(), 0);
    }
}

TEST_F(BoxBlurTest, CustomEffectCopiesOnlyThroughItsMaterial) {
    engine::RenderTexture source(64, 64);
    auto effect = makeObject("Cam")->addComponent<tidewake::CustomImageEffect>();
    engine::Graphics::clearBlits();
    effect->onRenderImage(&source, nullptr);
    // Without a material nothing is drawn, not even a plain copy.
    EXPECT_TRUE(engine::Graphics::blits().empty());
    effect->EffectMaterial = std::make_shared<engine::Material>("Fx");
    effect->EffectMaterial->setName("Fx");
    effect->onRenderImage(&source, nullptr);
    ASSERT_EQ(engine::Graphics::blits().size(), 1u);
    EXPECT_EQ(engine::Graphics::blits()[0].materialName, "Fx");
}

// The camera object's music source follows the player's music switch.
TEST_F(BoxBlurTest, SourceFollowsTheMusicSwitch) {
    auto o = makeObject("Cam");
    auto source = o->addComponent<engine::AudioSource>();
    auto blur = o->addComponent<tidewake::BoxBlur>();
    for (bool on : {true, false, true}) {
        tidewake::User::instance().userInfo().setIsActiveBgm(on);
        blur->OnOffSource();
        EXPECT_EQ(source->enabled(), on);
    }
    makeObject("Bare")->addComponent<tidewake::BoxBlur>()->OnOffSource();  // no source: nothing
}

}  // namespace
