// The shipped game at sea, past its tutorials, with the hook resting on its line and the bait eaten
// up (no fish bites, so nothing is made): a window of such frames allocates nothing, the headless
// runner's own work between frames included. Counted with a replaced global operator new.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "app/Autoplay.h"
#include "app/ScreenReader.h"
#include "app/TouchInjector.h"
#include "game/data/user/User.h"
#include "game/fishing/fish/Fish.h"
#include "game/fishing/hook/FishHook.h"
#include "game/fishing/manager/FishingManager.h"
#include "game/fishing/map/FishingFieldMap.h"
#include "game/fishing/map/MapManager.h"
#include "game/fishing/rig/Player.h"
#include "game/fishing/state/FishingStateMachine.h"
#include "game/shell/scene/GameSceneManager.h"
#include "game/shell/scene/PlayScene.h"
#include "tests/app/HeadlessPlayFixture.h"
#include "tests/support/AllocationCount.h"

namespace {

using tidewake::ScreenReader;

constexpr int kRestFrames = 60;  // frames the hook must stay where it is before counting
constexpr int kWindow = 180;

engine::Ref<tidewake::PlayScene> playScene() {
    engine::Ref<tidewake::GameSceneManager> scenes = tidewake::GameSceneManager::instance();
    engine::Ref<tidewake::PlayScene> play;
    if (!scenes || scenes->isLoading() || !scenes->tryGetCurrentScene("Play", play) || !play->fishingMgr()) return {};
    return play;
}

bool faceShown(std::string_view face) {
    engine::Ref<engine::SceneObject> button = ScreenReader::findHittable("UIPlayFishingButton");
    engine::Ref<engine::SceneObject> part = button ? button->find(face) : engine::Ref<engine::SceneObject>();
    return part && part->activeInHierarchy();
}

engine::Ref<tidewake::FishHook> sunkHook() {
    engine::Ref<tidewake::PlayScene> play = playScene();
    if (!play || play->fishingMgr()->getCurStateCase() != static_cast<int32_t>(tidewake::FishingStateMachine::eCase::Reeling))
        return {};
    engine::Ref<tidewake::Player> rig = play->fishingMgr()->player();
    return rig ? rig->fishHook() : engine::Ref<tidewake::FishHook>();
}

// Answers the start-up windows, casts once, eats the bait up once the hook is in the water, waits
// until the hook rests (while it sinks, the depth label shows a new number now and then), then
// counts each frame's allocations over the window.
struct SteadyFinger {
    enum class Step { Ready, Charging, Sinking, Settling, Counting, Done };
    Step step = Step::Ready;
    int64_t until = 0;
    int shownFish = 0;
    bool stillOnLine = false;
    float restingY = 0.0f;
    int restingFor = 0;
    int counted = 0;
    long last = 0;
    std::array<long, kWindow> perFrame{};

    bool operator()(int64_t frame, engine::ScriptedInput& input) {
        if (step == Step::Counting) {
            // Nothing here allocates: the window holds the game's frames and the runner's steps.
            const long now = testing_support::allocations();
            perFrame[static_cast<std::size_t>(counted)] = now - last;
            last = now;
            if (++counted < kWindow) return true;
            testing_support::countAllocations(false);
            stillOnLine = static_cast<bool>(sunkHook());
            step = Step::Done;
            return false;
        }
        if (frame < until) return true;
        tidewake::TouchInjector finger(input);
        switch (step) {
        case Step::Ready:
            if (!faceShown("Casting")) {
                for (const std::string& name : tidewake::Autoplay::windowButtons())
                    if (engine::Ref<engine::SceneObject> button = ScreenReader::findHittable(name)) {
                        finger.tap(*button);
                        until = frame + 20;
                        return true;
                    }
                until = frame + 6;
                return true;
            }
            finger.hold(*ScreenReader::findHittable("UIPlayFishingButton"));
            step = Step::Charging;
            until = frame + 36;  // about 0.7 of the gauge
            return true;
        case Step::Charging:
            if (const auto at = ScreenReader::centerOf(*ScreenReader::findShown("UIPlayFishingButton")))
                input.pointerUp(*at);
            step = Step::Sinking;
            return true;
        case Step::Sinking:
            if (frame > 60 * 60) return false;  // the hook never reached the water
            if (!sunkHook()) return true;
            for (tidewake::UserStatus& status = tidewake::User::instance().userStatus(); status.curBaitHp() > 0;)
                status.setDamage();
            step = Step::Settling;
            return true;
        case Step::Settling: {
            if (frame > 60 * 100) return false;  // the hook never came to rest
            engine::Ref<tidewake::FishHook> hook = sunkHook();
            if (!hook) return false;
            const float y = hook->position().y;
            restingFor = y == restingY ? restingFor + 1 : 0;
            restingY = y;
            if (restingFor < kRestFrames) return true;
            if (engine::Ref<tidewake::PlayScene> play = playScene())
                if (auto map = play->mapMgr()->getFieldMap<tidewake::FishingFieldMap>())
                    for (const auto& fish : map->fishes())
                        if (fish && fish->sceneObject().activeInHierarchy()) ++shownFish;
            step = Step::Counting;
            last = testing_support::allocations();
            testing_support::countAllocations(true);
            return true;
        }
        case Step::Counting:
        case Step::Done:
            return false;
        }
        return false;
    }
};

}  // namespace

TEST_F(HeadlessPlayFixture, ASteadyFrameAtSeaAllocatesNothing) {
    makePlayerPastTutorials();
    tidewake::AppOptions o = options(120.0);
    o.autoplay = false;
    SteadyFinger finger;
    ASSERT_EQ(play(o, std::ref(finger)), 0);
    testing_support::countAllocations(false);

    ASSERT_EQ(finger.step, SteadyFinger::Step::Done) << "the hook never came to rest on its line";
    EXPECT_GT(finger.shownFish, 0);  // fish swim in the window
    EXPECT_TRUE(finger.stillOnLine);
    std::string allocating;
    for (int i = 0; i < kWindow; ++i)
        if (finger.perFrame[static_cast<std::size_t>(i)] != 0)
            allocating += " frame " + std::to_string(i) + ": " + std::to_string(finger.perFrame[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(allocating.empty()) << "allocations in steady frames:" << allocating;
}
