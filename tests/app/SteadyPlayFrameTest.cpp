// The shipped game past its tutorials, on deck with the rod free, then at sea with the hook
// resting on its line and the bait eaten up (no fish bites, so nothing is made): a window of such
// frames allocates nothing, the headless runner's own work between frames included. The one
// thing that is made in them is the HUD tip bubble's next step every few seconds (a new tip text,
// a fade tween): one allocation in that frame. Counted with a replaced global operator new.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Autoplay.h"
#include "app/ScreenReader.h"
#include "app/TouchInjector.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/player/user/User.h"
#include "game/fishing/map/Fish.h"
#include "game/fishing/rig/FishHook.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/fishing/map/FishingFieldMap.h"
#include "game/fishing/map/MapManager.h"
#include "game/fishing/rig/Player.h"
#include "game/scenes/fishing/FishingStateMachine.h"
#include "game/services/scene/GameSceneManager.h"
#include "game/windows/hud/UITipWordBubble.h"
#include "game/services/names/eScene.h"
#include "game/scenes/play/PlayScene.h"
#include "tests/app/HeadlessPlayFixture.h"
#include "tests/support/AllocationCount.h"

namespace {

using tidewake::ScreenReader;

constexpr int kRestFrames = 60;  // frames the hook must stay where it is before counting
constexpr int kWindow = 60 * 14;  // a whole cycle of the tip bubble (5 + 5 + 3 s and its fades)
constexpr int kSailWarmUp = 60;  // frames of holding before the boat is under way
constexpr int kSailWindow = 60 * 4;  // the boat is still sailing out at the end of it
constexpr int kTankWarmUp = 60 * 3;  // frames in the aquarium before counting (its fade and fish settling in)
constexpr int kTankWindow = 60 * 6;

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

float boatX() {
    engine::Ref<tidewake::PlayScene> play = playScene();
    engine::Ref<tidewake::Player> rig = play ? play->fishingMgr()->player() : engine::Ref<tidewake::Player>();
    return rig ? rig->position().x : 0.0f;
}

// A point on open water to the right of the middle, where a press sails the boat out.
std::optional<engine::Vector2> sailPoint() {
    engine::Ref<engine::SceneObject> panel = ScreenReader::findShown("UIMoveTouchPanel");
    if (!panel) return {};
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    for (float y : {0.55f, 0.45f, 0.62f, 0.38f, 0.7f}) {
        const engine::Vector2 point(w * 0.85f, h * y);
        if (ScreenReader::isHitAt(point, *panel)) return point;
    }
    return {};
}

// Each frame's allocations over a window of frames, the headless runner's steps between them
// included, and what the HUD's tip bubble showed after it. Nothing in it allocates.
struct Window {
    std::array<long, kWindow> perFrame{};
    std::array<int32_t, kWindow> tip{};
    std::array<float, kWindow> tipAlpha{};
    std::array<int64_t, kWindow> gold{};
    int size = kWindow;
    int counted = 0;
    long last = 0;
    engine::Ref<tidewake::UITipWordBubble> bubble;
    engine::Ref<engine::CanvasGroup> bubbleGroup;

    void open() {
        std::vector<engine::Ref<tidewake::UITipWordBubble>> bubbles = engine::World::findObjectsOfType<tidewake::UITipWordBubble>();
        if (!bubbles.empty()) bubble = bubbles.front();
        if (bubble) bubbleGroup = bubble->sceneObject().getComponent<engine::CanvasGroup>();
        last = testing_support::allocations();
        testing_support::countAllocations(true);
    }
    // Records the frame just run; false once the window is full (counting stops).
    bool record() {
        const long now = testing_support::allocations();
        const auto i = static_cast<std::size_t>(counted);
        perFrame[i] = now - last;
        last = now;
        tip[i] = bubble ? bubble->curIndex() : 0;
        tipAlpha[i] = bubbleGroup ? bubbleGroup->alpha() : 0.0f;
        gold[i] = tidewake::User::instance().userAquarium().getSafeGold(tidewake::User::instance().userInfo().curAquariumId());  // the tank's earnings
        if (++counted < size) return true;
        testing_support::countAllocations(false);
        return false;
    }
    // True when the tip bubble took its next timed step in or just after frame i: a new tip
    // (a new text) or the start of a fade (a new tween). Such a frame makes one thing.
    bool tipStepped(std::size_t i) const {
        auto stepped = [&](std::size_t j) {
            if (j == 0 || j >= tip.size()) return false;
            const bool resting = tipAlpha[j - 1] == 0.0f || tipAlpha[j - 1] == 1.0f;
            return tip[j] != tip[j - 1] || (resting && tipAlpha[j] != tipAlpha[j - 1]);
        };
        return stepped(i) || stepped(i + 1);
    }
    // " frame i: n" for each frame that allocated, but for one allocation where the tip stepped.
    std::string allocating() const {
        std::string text;
        for (std::size_t i = 0; i < static_cast<std::size_t>(counted); ++i)
            if (perFrame[i] != 0 && !(perFrame[i] == 1 && tipStepped(i)))
                text += " frame " + std::to_string(i) + ": " + std::to_string(perFrame[i]);
        return text;
    }
};

// Answers the start-up windows, counts a window on deck once the rod is free, casts once, eats
// the bait up once the hook is in the water, waits until the hook rests (while it sinks, the depth
// label shows a new number now and then), then counts a window at sea.
struct SteadyFinger {
    enum class Step { Ready, OnDeck, Sailing, Tank, Charging, Sinking, Settling, AtSea, Done };
    Step step = Step::Ready;
    int64_t until = 0;
    int shownFish = 0;
    bool stillOnLine = false;
    float restingY = 0.0f;
    int restingFor = 0;
    std::optional<engine::Vector2> sailAt;
    float sailStartX = 0.0f;
    float sailEndX = 0.0f;
    bool sailOnly = false;  // once the rod is free, sail out and count that window instead
    bool tankOnly = false;  // once the rod is free, open the aquarium and count a window there
    int tankFish = 0;
    Window deck, sail, sea, tank;

    bool operator()(int64_t frame, engine::ScriptedInput& input) {
        if (step == Step::OnDeck) {
            if (!deck.record()) step = Step::Ready;
            return true;
        }
        if (step == Step::Sailing) {
            if (restingFor < kSailWarmUp) {
                if (++restingFor == kSailWarmUp) {
                    sailStartX = boatX();
                    sail.size = kSailWindow;
                    sail.open();
                }
                return true;
            }
            if (sail.record()) return true;
            sailEndX = boatX();
            input.pointerUp(*sailAt);
            step = Step::Done;
            return false;
        }
        if (step == Step::Tank) {
            if (engine::SceneManager::activeScene().name != tidewake::eScene::Aquarium) {
                if (frame > 60 * 60) return false;  // the aquarium never opened
                restingFor = 0;
                return true;
            }
            if (restingFor < kTankWarmUp) {
                if (++restingFor == kTankWarmUp) {
                    tankFish = static_cast<int>(engine::World::findObjectsOfType<tidewake::Fish>().size());
                    tank.size = kTankWindow;
                    tank.open();
                }
                return true;
            }
            if (tank.record()) return true;
            step = Step::Done;
            return false;
        }
        if (step == Step::AtSea) {
            if (sea.record()) return true;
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
            if (sailOnly) {
                sailAt = sailPoint();
                if (!sailAt) return false;
                input.pointerDown(*sailAt);
                restingFor = 0;
                step = Step::Sailing;
                return true;
            }
            if (tankOnly) {
                engine::Ref<engine::SceneObject> button = ScreenReader::findHittable("AquariumButton");
                if (!button) return false;
                finger.tap(*button);
                restingFor = 0;
                step = Step::Tank;
                return true;
            }
            if (deck.counted == 0) {
                // The rod is free: a little longer for the boat to come to rest, then the window.
                if (restingFor++ < kRestFrames) return true;
                restingFor = 0;
                step = Step::OnDeck;
                deck.open();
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
            restingFor = std::fabs(y - restingY) < 1e-4f ? restingFor + 1 : 0;  // still, to rounding
            restingY = y;
            if (restingFor < kRestFrames) return true;
            if (engine::Ref<tidewake::PlayScene> play = playScene())
                if (auto map = play->mapMgr()->getFieldMap<tidewake::FishingFieldMap>())
                    for (const auto& fish : map->fishes())
                        if (fish && fish->sceneObject().activeInHierarchy()) ++shownFish;
            step = Step::AtSea;
            sea.open();
            return true;
        }
        case Step::OnDeck:
        case Step::Sailing:
        case Step::Tank:
        case Step::AtSea:
        case Step::Done:
            return false;
        }
        return false;
    }
};

}  // namespace

TEST_F(HeadlessPlayFixture, ASteadyFrameOnDeckAndAtSeaAllocatesNothing) {
    makePlayerPastTutorials();
    tidewake::AppOptions o = options(120.0);
    o.autoplay = false;
    SteadyFinger finger;
    ASSERT_EQ(play(o, std::ref(finger)), 0);
    testing_support::countAllocations(false);

    ASSERT_EQ(finger.step, SteadyFinger::Step::Done) << "the hook never came to rest on its line";
    EXPECT_EQ(finger.deck.counted, kWindow);
    EXPECT_GT(finger.shownFish, 0);  // fish swim in the window at sea
    EXPECT_TRUE(finger.stillOnLine);
    EXPECT_EQ(finger.deck.allocating(), "") << "allocations in steady frames on deck";
    EXPECT_EQ(finger.sea.allocating(), "") << "allocations in steady frames at sea";
}

// Sailing out with a finger held on the water: the held touch and the scheduler's pass allocate
// nothing. What the boat meets on its way (a chest picked up, its save, its sounds) is made in the
// frames it happens in, a handful in the window; every frame allocated before.
TEST_F(HeadlessPlayFixture, ASteadyFrameWhileSailingAllocatesNothing) {
    makePlayerPastTutorials();
    tidewake::AppOptions o = options(60.0);
    o.autoplay = false;
    SteadyFinger finger;
    finger.sailOnly = true;
    ASSERT_EQ(play(o, std::ref(finger)), 0);
    testing_support::countAllocations(false);

    ASSERT_EQ(finger.step, SteadyFinger::Step::Done) << "the boat never sailed";
    EXPECT_EQ(finger.sail.counted, kSailWindow);
    EXPECT_GT(finger.sailEndX, finger.sailStartX);  // still under way through the window
    long allocatingFrames = 0;
    for (int i = 0; i < finger.sail.counted; ++i) allocatingFrames += finger.sail.perFrame[static_cast<std::size_t>(i)] != 0;
    EXPECT_LE(allocatingFrames, kSailWindow / 10) << "allocations while sailing:" << finger.sail.allocating();
}

// The aquarium with fish swimming in it, left alone: the fish patrolling their tank and the scene
// around them allocate nothing. Once a second each fish earns its gold, which is saved: those
// frames are events and make the record they store.
TEST_F(HeadlessPlayFixture, ASteadyFrameInTheAquariumAllocatesNothing) {
    makePlayerPastTutorials();
    {
        tidewake::AppOptions o = options(1.0);
        ASSERT_TRUE(engine::Preferences::open(o.dataFolder));
        tidewake::User& user = tidewake::User::instance();
        const int32_t tank = user.userInfo().curAquariumId();
        for (int32_t fishId : {12, 5, 7}) user.userAquarium().addFish(tank, fishId);
        ASSERT_FALSE(user.userAquarium().isFishEmpty(tank));
        ASSERT_TRUE(engine::Preferences::save());
        engine::Preferences::useMemory();
    }
    tidewake::AppOptions o = options(60.0);
    o.autoplay = false;
    SteadyFinger finger;
    finger.tankOnly = true;
    ASSERT_EQ(play(o, std::ref(finger)), 0);
    testing_support::countAllocations(false);

    ASSERT_EQ(finger.step, SteadyFinger::Step::Done) << "the aquarium never opened";
    EXPECT_EQ(finger.tank.counted, kTankWindow);
    EXPECT_GT(finger.tankFish, 0);
    std::string steadyAllocating;
    int earning = 0;
    for (std::size_t i = 1; i < static_cast<std::size_t>(finger.tank.counted); ++i) {
        const bool earned = finger.tank.gold[i] > finger.tank.gold[i - 1];
        earning += earned;
        if (finger.tank.perFrame[i] != 0 && !earned)
            steadyAllocating += " frame " + std::to_string(i) + ": " + std::to_string(finger.tank.perFrame[i]);
    }
    EXPECT_GT(earning, 0) << "the fish in the tank earned nothing";
    EXPECT_EQ(finger.tank.perFrame[0], 0);
    EXPECT_EQ(steadyAllocating, "") << "allocations in steady frames in the aquarium";
}
