// The one catch through the real game and its store: sail, cast, reel, land a fish, keep it from
// the catch window (every step saved at once), then a new run on the same data folder finds the
// same gold and hold, and sells the hold in port.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "app/Autoplay.h"
#include "app/ScreenReader.h"
#include "app/TouchInjector.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Screen.h"
#include "game/data/records/UserCarryData.h"
#include "game/data/records/UserCatalogData.h"
#include "game/data/records/UserCurrencyData.h"
#include "game/data/records/UserInfoData.h"
#include "game/player/user/User.h"
#include "game/fishing/map/Fish.h"
#include "game/fishing/rig/FishHook.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/fishing/rig/Player.h"
#include "game/services/scene/GameSceneManager.h"
#include "game/scenes/play/PlayScene.h"
#include "tests/app/HeadlessPlayFixture.h"

namespace {

using tidewake::ScreenReader;

// The play rig, for checks only (the finger never calls into it).
engine::Ref<tidewake::Player> playRig() {
    engine::Ref<tidewake::GameSceneManager> scenes = tidewake::GameSceneManager::instance();
    engine::Ref<tidewake::PlayScene> play;
    if (!scenes || !scenes->tryGetCurrentScene("Play", play) || !play->fishingMgr()) return {};
    return play->fishingMgr()->player();
}

bool faceShown(std::string_view face) {
    engine::Ref<engine::SceneObject> button = ScreenReader::findHittable("UIPlayFishingButton");
    engine::Ref<engine::SceneObject> part = button ? button->find(face) : engine::Ref<engine::SceneObject>();
    return part && part->activeInHierarchy();
}

// A point on the right half of the screen where a press reaches the sea's move panel.
std::optional<engine::Vector2> seaPointOnTheRight() {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    for (float y = 0.2f; y <= 0.8f; y += 0.05f) {
        const engine::Vector2 at{w * 0.85f, h * y};
        const auto hits = engine::GraphicRaycaster::raycastAll(at);
        if (!hits.empty() && hits.front().object && hits.front().object->name() == "UIMoveTouchPanel") return at;
    }
    return std::nullopt;
}

// The number a price text shows ("1,234", "+56"); 0 for none.
int64_t shownNumber(const std::string& text) {
    int64_t value = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    return value;
}

std::string holdCounter() {
    engine::Ref<engine::SceneObject> counter = ScreenReader::findShown("CarryText");
    return counter ? ScreenReader::textUnder(*counter) : std::string();
}

// The finger of the first run: answers start-up windows, sails right for a second, then casts and
// reels until the catch window shows, and keeps the fish.
struct CatchFinger {
    enum class Step { Ready, Sailing, Cast, Waiting, Reeling, Landing, Kept, Done };

    std::string folder;
    Step step = Step::Ready;
    int64_t until = 0;
    int casts = 0;
    float startX = 0.0f, sailedX = 0.0f;
    // What the catch window and the store showed.
    std::string fishName, priceText, bonusText;
    int32_t fishId = 0;
    std::optional<tidewake::UserInfoData::Data> infoAtWindow;
    std::optional<tidewake::UserCatalogData::Data> catalogAtWindow;
    std::optional<tidewake::UserCarryData::Data> carryAtWindow;
    int64_t goldBeforeKeep = -1;
    std::string counterAfterKeep;

    bool operator()(int64_t frame, engine::ScriptedInput& input) {
        tidewake::TouchInjector finger(input);
        if (frame < until) return true;
        until = frame + 6;  // a glance every few frames, as a person reads the screen
        switch (step) {
        case Step::Ready: {
            if (!faceShown("Casting")) return answerWindows(finger);
            engine::Ref<tidewake::Player> rig = playRig();
            const std::optional<engine::Vector2> sea = seaPointOnTheRight();
            if (!rig || !sea) return true;
            startX = rig->position().x;
            input.pointerDown(*sea);
            step = Step::Sailing;
            until = frame + 60;
            return true;
        }
        case Step::Sailing:
            if (engine::Ref<tidewake::Player> rig = playRig()) sailedX = rig->position().x;
            if (const std::optional<engine::Vector2> sea = seaPointOnTheRight()) input.pointerUp(*sea);
            step = Step::Cast;
            until = frame + 120;  // the boat glides to a stop before the rod is free again
            return true;
        case Step::Cast: {
            if (ScreenReader::findHittable("BtnCarry")) return catchWindow(frame, finger);
            if (!faceShown("Casting")) return answerWindows(finger);
            if (++casts > 6) return false;  // no bite after six casts: the checks below say so
            engine::Ref<engine::SceneObject> button = ScreenReader::findHittable("UIPlayFishingButton");
            finger.hold(*button);
            step = Step::Waiting;
            until = frame + 36;  // about 0.7 of the gauge
            return true;
        }
        case Step::Waiting:
            if (const std::optional<engine::Vector2> at = ScreenReader::centerOf(*ScreenReader::findShown("UIPlayFishingButton")))
                input.pointerUp(*at);
            step = Step::Reeling;
            until = frame + 60 * 8;  // the bait sinks and the fish come to it
            return true;
        case Step::Reeling: {
            engine::Ref<engine::SceneObject> button = ScreenReader::findHittable("UIPlayFishingButton");
            if (!faceShown("Reeling") || !button) {
                step = Step::Cast;
                return true;
            }
            // Held until the line is in (the face changes), at most 30 s.
            input.pointerDown(*ScreenReader::centerOf(*button));
            step = Step::Landing;
            until = frame + 1;
            reelEnd = frame + 60 * 30;
            return true;
        }
        case Step::Landing: {
            until = frame + 1;
            if (faceShown("Reeling") && frame < reelEnd) return true;
            if (engine::Ref<engine::SceneObject> button = ScreenReader::findShown("UIPlayFishingButton"))
                input.pointerUp(*ScreenReader::centerOf(*button));
            step = Step::Cast;
            until = frame + 30;
            return true;
        }
        case Step::Kept:
            counterAfterKeep = holdCounter();
            step = Step::Done;
            return false;
        case Step::Done:
            return false;
        }
        return true;
    }

    int64_t reelEnd = 0;

    bool answerWindows(tidewake::TouchInjector& finger) {
        for (const std::string& name : tidewake::Autoplay::windowButtons()) {
            if (engine::Ref<engine::SceneObject> button = ScreenReader::findHittable(name)) {
                finger.tap(*button);
                until += 14;
                return true;
            }
        }
        return true;
    }

    bool catchWindow(int64_t frame, tidewake::TouchInjector& finger) {
        engine::Ref<engine::SceneObject> name = ScreenReader::findShown("TextName");
        fishName = name ? ScreenReader::textUnder(*name) : std::string();
        engine::Ref<engine::SceneObject> price = ScreenReader::findShown("TextPrice");
        engine::Ref<engine::SceneObject> bonus = ScreenReader::findShown("TextBonusPrice");
        priceText = price ? ScreenReader::textUnder(*price) : std::string();
        bonusText = bonus ? ScreenReader::textUnder(*bonus) : std::string();
        if (engine::Ref<tidewake::Player> rig = playRig())
            if (rig->fishHook() && rig->fishHook()->hangedFish()) fishId = rig->fishHook()->hangedFish()->tableId();
        infoAtWindow = HeadlessPlayFixture::committed<tidewake::UserInfoData::Data>(folder, "Info");
        catalogAtWindow = HeadlessPlayFixture::committed<tidewake::UserCatalogData::Data>(folder, "Catalog");
        carryAtWindow = HeadlessPlayFixture::committed<tidewake::UserCarryData::Data>(folder, "Carry");
        goldBeforeKeep = tidewake::User::instance().userCurrency().gold();
        finger.tap(*ScreenReader::findHittable("BtnCarry"));
        step = Step::Kept;
        until = frame + 40;
        return true;
    }
};

}  // namespace

TEST_F(HeadlessPlayFixture, OneCatchIsSavedAtEachStepAndTheRestartedGameHasTheSameGoldAndHold) {
    makePlayerPastTutorials();
    tidewake::AppOptions o = options(150.0);
    o.autoplay = false;
    CatchFinger finger;
    finger.folder = o.dataFolder;
    ASSERT_EQ(play(o, std::ref(finger)), 0);

    // Sailing moved the boat; a fish bit and the catch window showed it by name.
    EXPECT_GT(finger.sailedX, finger.startX);
    ASSERT_EQ(finger.step, CatchFinger::Step::Done) << "no catch window after " << finger.casts << " casts";
    EXPECT_FALSE(finger.fishName.empty());
    ASSERT_NE(finger.fishId, 0);
    // Landing saved the caught count and the new fish in the book before the window asked.
    ASSERT_TRUE(finger.infoAtWindow);
    ASSERT_TRUE(finger.catalogAtWindow);
    EXPECT_EQ(finger.infoAtWindow->caughtFishCount, 1);
    EXPECT_NE(std::find(finger.catalogAtWindow->fishIds.begin(), finger.catalogAtWindow->fishIds.end(), finger.fishId),
              finger.catalogAtWindow->fishIds.end());
    EXPECT_TRUE(!finger.carryAtWindow || finger.carryAtWindow->carryDatas.empty());  // none stored yet, or empty
    // Keeping it put it in the hold, on the HUD and in the store; gold is untouched.
    EXPECT_EQ(finger.counterAfterKeep.substr(0, 2), "1/") << finger.counterAfterKeep;
    const StoredGame kept = readStore(o.dataFolder);
    ASSERT_TRUE(kept.unreadable.empty()) << kept.unreadable.front();
    EXPECT_EQ(kept.hold, std::vector<int32_t>{finger.fishId});
    ASSERT_TRUE(kept.gold);
    EXPECT_EQ(*kept.gold, finger.goldBeforeKeep);

    // A new run on the same folder goes on with that gold and hold, and sells the hold in port.
    o = options(40.0);
    o.autoplay = false;
    // Later the same day: the daily gift is already claimed, so nothing but the hold moves gold.
    o.startTime = tidewake::CommandLine::parseIsoTime("2026-05-01T08:05:00");
    int64_t restartedGold = -1;
    std::vector<int32_t> restartedHold;
    std::string restartedCounter;
    bool sold = false;
    int64_t sellAt = 0;
    ASSERT_EQ(play(o,
                   [&](int64_t frame, engine::ScriptedInput& input) {
                       tidewake::TouchInjector touch(input);
                       if (frame < sellAt || frame % 6 != 0) return true;
                       if (restartedGold < 0) {
                           if (!faceShown("Casting")) return true;
                           restartedGold = tidewake::User::instance().userCurrency().gold();
                           for (const auto& item : tidewake::User::instance().userCarry().getEnumerator())
                               restartedHold.push_back(item->fishTableId);
                           restartedCounter = holdCounter();
                       }
                       // The hold window's plain sale (the boat starts in port); then it closes.
                       for (const char* name : {"BtnSell", "BtnYes", "BtnOk", "BtnClose", "CarryButton"}) {
                           if (sold && std::string(name) != "BtnClose") continue;
                           if (engine::Ref<engine::SceneObject> button = ScreenReader::findHittable(name)) {
                               touch.tap(*button);
                               if (std::string(name) == "BtnSell") sold = true;
                               sellAt = frame + 30;
                               return true;
                           }
                       }
                       return !sold;
                   }),
              0);
    EXPECT_EQ(restartedGold, *kept.gold);
    EXPECT_EQ(restartedHold, kept.hold);
    EXPECT_EQ(restartedCounter, finger.counterAfterKeep);
    EXPECT_TRUE(sold);
    const StoredGame afterSale = readStore(o.dataFolder);
    EXPECT_TRUE(afterSale.hold.empty());
    ASSERT_TRUE(afterSale.gold);
    // The sale pays what the catch window showed: the price and the crew's bonus on it.
    EXPECT_GT(shownNumber(finger.priceText), 0) << finger.priceText;
    EXPECT_EQ(*afterSale.gold, *kept.gold + shownNumber(finger.priceText) + shownNumber(finger.bonusText));
}
