// The messages that act in the play scene: each reaches its target in Play, and every message
// does nothing (no error, no window, no state change) when its scene, UI or window is absent.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/prefs/Preferences.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/fishing/area/PortAreaTrigger.h"
#include "game/fishing/effect/CommonEffect.h"
#include "game/fishing/map/Fish.h"
#include "game/fishing/rig/FishHook.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/fishing/rig/Boat.h"
#include "game/fishing/rig/Player.h"
#include "game/windows/hud/UITriggerTextEffect.h"
#include "game/windows/hud/UIAreaTitle.h"
#include "game/windows/hud/UIPlayBottom.h"
#include "game/windows/hud/UIPlayInfo.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/windows/hud/UIPlayTop.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgChangeBoat.h"
#include "game/services/messages/MsgChangeCrew.h"
#include "game/services/messages/MsgLoadScenePlayToAquarium.h"
#include "game/services/messages/MsgOpenReserveWindow.h"
#include "game/services/messages/MsgPopDisappearEffect.h"
#include "game/services/messages/MsgRefreshBaitColor.h"
#include "game/services/messages/MsgRefreshMoveEndAreaTrigger.h"
#include "game/services/messages/MsgResetHookEffect.h"
#include "game/services/messages/MsgRespawnHangedFish.h"
#include "game/services/messages/MsgSetActiveBlur.h"
#include "game/services/messages/MsgSetActiveHookEffect.h"
#include "game/services/messages/MsgSetCameraState.h"
#include "game/services/messages/MsgSetFishingState.h"
#include "game/services/messages/MsgSetPlayState.h"
#include "game/services/messages/MsgUIPopDontMoveTriggerTextEffect.h"
#include "game/services/messages/MsgUIPopTriggerTextEffect.h"
#include "game/services/messages/MsgUIRefreshAquariumFish.h"
#include "game/services/messages/MsgUIRefreshBoat.h"
#include "game/services/messages/MsgUIRefreshBookMarker.h"
#include "game/services/messages/MsgUIRefreshCanAcquiresMarker.h"
#include "game/services/messages/MsgUIRefreshCarry.h"
#include "game/services/messages/MsgUIRefreshCrew.h"
#include "game/services/messages/MsgUIRefreshEquippedOptionItem.h"
#include "game/services/messages/MsgUIRefreshFishnetMarker.h"
#include "game/services/messages/MsgUIRefreshOptionItem.h"
#include "game/services/messages/MsgUIRefreshOptionItems.h"
#include "game/services/messages/MsgUIRefreshQuestMini.h"
#include "game/services/messages/MsgUIRefreshUpgradeLevel.h"
#include "game/services/messages/MsgUIRemoveAllCarryFish.h"
#include "game/services/messages/MsgUISetActiveByFishingPanel.h"
#include "game/services/messages/MsgUISetActiveByMovePanel.h"
#include "game/services/messages/MsgUISetActiveMainPanel.h"
#include "game/services/messages/MsgUIShowAreaTitleByPortAreaTrigger.h"
#include "game/scenes/messages/PlaySceneTarget.h"
#include "game/services/sound/SoundManager.h"
#include "game/windows/base/GameUIManager.h"
#include "tests/content/scenes/StartUpFixture.h"

namespace tidewake {
namespace {

// Pairs a message with the name shown when its check fails. Building the list posts nothing; a
// message is created and sent only when post is called, so each test decides when and in which
// scene that happens.
struct Posting {
    const char* name;
    std::function<void()> post;
};

// Every message that needs a scene, a HUD or an open window.
std::vector<Posting> targetedMessages() {
    using P = Posting;
    // Two tests walk this list, one outside Play and one inside it with the windows closed. A
    // message added here is covered by both. Where a message takes arguments, they ask for a
    // visible change, such as a Huge bait or a blur, so that a message acting without its target
    // can be noticed.
    return {
        P{"ChangeBoat", [] { GameMsgManager::post<MsgChangeBoat>(); }},
        P{"ChangeCrew", [] { GameMsgManager::post<MsgChangeCrew>(); }},
        P{"LoadScenePlayToAquarium", [] { GameMsgManager::post<MsgLoadScenePlayToAquarium>(); }},
        P{"SetPlayState", [] { GameMsgManager::post<MsgSetPlayState>(PlayStateMachine::eCase::Idle); }},
        P{"SetFishingState", [] { GameMsgManager::post<MsgSetFishingState>(FishingStateMachine::eCase::Fail); }},
        P{"SetCameraState",
          [] { GameMsgManager::post<MsgSetCameraState>(CameraController::eCamera::Idle, engine::Ref<engine::Transform>()); }},
        P{"RefreshMoveEndAreaTrigger", [] { GameMsgManager::post<MsgRefreshMoveEndAreaTrigger>(); }},
        P{"ResetHookEffect", [] { GameMsgManager::post<MsgResetHookEffect>(); }},
        P{"SetActiveHookEffect", [] { GameMsgManager::post<MsgSetActiveHookEffect>(eAbilityType::BaitGrade, true); }},
        P{"RefreshBaitColor", [] { GameMsgManager::post<MsgRefreshBaitColor>(eSizeType::Huge); }},
        P{"RespawnHangedFish", [] { GameMsgManager::post<MsgRespawnHangedFish>(); }},
        P{"PopDisappearEffect", [] { GameMsgManager::post<MsgPopDisappearEffect>(); }},
        P{"SetActiveBlur", [] { GameMsgManager::post<MsgSetActiveBlur>(true); }},
        P{"UISetActiveMainPanel", [] { GameMsgManager::post<MsgUISetActiveMainPanel>(false, false); }},
        P{"UISetActiveByFishingPanel", [] { GameMsgManager::post<MsgUISetActiveByFishingPanel>(false, true); }},
        P{"UISetActiveByMovePanel", [] { GameMsgManager::post<MsgUISetActiveByMovePanel>(false, false); }},
        P{"UIShowAreaTitle", [] { GameMsgManager::post<MsgUIShowAreaTitleByPortAreaTrigger>(); }},
        P{"UIPopTriggerTextEffect", [] { GameMsgManager::post<MsgUIPopTriggerTextEffect>(0, "{0}", Zelkor::Args{1}); }},
        P{"UIRefreshAquariumFish", [] { GameMsgManager::post<MsgUIRefreshAquariumFish>(); }},
        P{"UIRefreshBoat", [] { GameMsgManager::post<MsgUIRefreshBoat>(); }},
        P{"UIRefreshCrew", [] { GameMsgManager::post<MsgUIRefreshCrew>(); }},
        P{"UIRefreshOptionItem", [] { GameMsgManager::post<MsgUIRefreshOptionItem>(eAbilityType::BaitGuard, 1); }},
        P{"UIRefreshOptionItems", [] { GameMsgManager::post<MsgUIRefreshOptionItems>(); }},
        P{"UIRefreshOptionItems(type)", [] { GameMsgManager::post<MsgUIRefreshOptionItems>(eAbilityType::HideBait); }},
        P{"UIRefreshEquippedOptionItem", [] { GameMsgManager::post<MsgUIRefreshEquippedOptionItem>(); }},
        P{"UIRefreshBookMarker", [] { GameMsgManager::post<MsgUIRefreshBookMarker>(); }},
        P{"UIRefreshCanAcquiresMarker", [] { GameMsgManager::post<MsgUIRefreshCanAcquiresMarker>(); }},
        P{"UIRefreshFishnetMarker", [] { GameMsgManager::post<MsgUIRefreshFishnetMarker>(); }},
        P{"UIRefreshUpgradeLevel", [] { GameMsgManager::post<MsgUIRefreshUpgradeLevel>(); }},
        P{"UIRefreshCarry", [] { GameMsgManager::post<MsgUIRefreshCarry>(); }},
        P{"UIRemoveAllCarryFish", [] { GameMsgManager::post<MsgUIRemoveAllCarryFish>(); }},
        P{"UIRefreshQuestMini", [] { GameMsgManager::post<MsgUIRefreshQuestMini>(); }},
    };
}

class PlayMessagesTest : public content_test::StartUpFixture {
protected:
    // Brings the game into the play scene and fills rig, hook and ui, which are empty until then,
    // so a test calls this before it uses them. The hook is reached through the player, and
    // therefore the player is fetched and checked first.
    void enterPlay() {
        engine::Preferences::setInt("Prol", 1);
        engine::SceneManager::loadScene(0);
        // Waits for the play state and for the end of the loading, because the player and the HUD
        // fetched below belong to the loaded scene.
        ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Cartoon) && !isLoading(); }));
        rig = playScene()->fishingMgr()->player();
        ASSERT_TRUE(rig);
        hook = rig->fishHook();
        ASSERT_TRUE(hook);
        ui = currentPlayUI();
        ASSERT_TRUE(ui);
    }
    engine::Ref<Player> rig;
    engine::Ref<FishHook> hook;
    engine::Ref<UIPlayScene> ui;
};

TEST_F(PlayMessagesTest, OutsidePlayEveryMessageDoesNothing) {
    // The front scene, before the agreement is answered: managers up, no play scene, no window.
    engine::SceneManager::loadScene(0);
    frames(3);
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    const std::string front = scenes->currentSceneName();
    // If the front scene were Play itself, the targets would exist and the rest of the test would
    // say nothing about their absence.
    ASSERT_NE(front, "Play");
    User& user = User::instance();
    user.userOptionItem().acquire(8, 1);  // a bait grade, so the hook-effect message has a value to apply
    user.userOptionItem().equip(eAbilityType::BaitGrade, 8);
    // A known size to compare with after each message. With item 8 equipped, the hook-effect
    // message would turn Small into Large if it ran here, as the hook-effect test further down
    // shows.
    user.userStatus().setEBaitSize(eSizeType::Small);
    // Windows are compared with the count before the first message, not with zero, so the check
    // does not depend on what the front scene has open.
    const int windowsBefore = GameUIManager::instance()->windowCount();
    log().clear();
    for (const Posting& m : targetedMessages()) {
        SCOPED_TRACE(m.name);
        m.post();
        EXPECT_TRUE(exceptions().empty());
        EXPECT_TRUE(errors().empty());
        EXPECT_EQ(GameUIManager::instance()->windowCount(), windowsBefore);
        // The blur message is in the list, and in Play it would set this to 0.
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(scenes->isLoading()) << "not even the load to the aquarium starts";
        EXPECT_EQ(user.userStatus().eBaitSize(), eSizeType::Small);
    }
    // A few more frames give work that a message put off, such as a scene change, the chance to
    // show before the last checks.
    frames(3);
    EXPECT_EQ(scenes->currentSceneName(), front);
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(PlayMessagesTest, InPlayWithClosedWindowsTheHudMessagesRunAndTheWindowOnesDoNothing) {
    enterPlay();
    log().clear();
    // The whole list runs on one scene, so each message meets what the earlier ones left behind.
    // The main panel, for one, is already switched off when the later HUD messages arrive.
    for (const Posting& m : targetedMessages()) {
        // Copied into a std::string so that the comparisons below look at the text and not at the
        // addresses of two literals.
        const std::string name = m.name;
        // These change the scene or stop time; the rest only refresh.
        if (name == "LoadScenePlayToAquarium" || name == "SetActiveBlur" || name == "SetFishingState") continue;
        SCOPED_TRACE(name);
        m.post();
        EXPECT_TRUE(exceptions().empty());
        EXPECT_TRUE(errors().empty());
        EXPECT_EQ(GameUIManager::instance()->windowCount(), 0);
    }
}

TEST_F(PlayMessagesTest, SceneAndRigMessagesReachTheirTargets) {
    enterPlay();
    GameMsgManager::post<MsgSetPlayState>(PlayStateMachine::eCase::Idle);
    EXPECT_EQ(playScene()->getCurStateCase(), PlayStateMachine::eCase::Idle);

    engine::Ref<engine::Transform> target(&rig->transform());
    GameMsgManager::post<MsgSetCameraState>(CameraController::eCamera::Follow, target);
    EXPECT_EQ(playScene()->cameraController()->curState(), static_cast<int32_t>(CameraController::eCamera::Follow));
    // Compares the pointers: the camera must follow this very transform, not merely one at the
    // same place.
    EXPECT_EQ(playScene()->cameraController()->target().get(), target.get());

    // A hooked fish books its respawn and leaves the hook; a second message finds no fish.
    engine::Ref<Fish> fish = engine::World::findAnyObjectOfType<Fish>();
    ASSERT_TRUE(fish);
    hook->setHangedFish(fish);
    GameMsgManager::post<MsgRespawnHangedFish>();
    EXPECT_FALSE(hook->hangedFish());
    EXPECT_FALSE(fish->sceneObject().activeSelf());
    GameMsgManager::post<MsgRespawnHangedFish>();
    EXPECT_TRUE(exceptions().empty());

    // The disappear effect comes from its pool onto the hook, where the hook is.
    const int32_t children = hook->transform().childCount();
    GameMsgManager::post<MsgPopDisappearEffect>();
    // A new child goes to the end of the list, so its index equals the old count: with two
    // children before, the effect is child 2. The count has to be right before that index is used.
    ASSERT_EQ(hook->transform().childCount(), children + 1);
    engine::Ref<engine::Transform> effect = hook->transform().getChild(children);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->sceneObject().getComponent<CommonEffect>());
    EXPECT_EQ(effect->position(), hook->transform().position());

    // Reset: the bait size back to its default, every option-item effect on the hook off.
    User& user = User::instance();
    // The size and the guard effect are both set away from their reset state first, so the message
    // has something to undo in each.
    user.userStatus().setEBaitSize(eSizeType::Huge);
    hook->setActiveBaitGuardEffect(true);
    GameMsgManager::post<MsgResetHookEffect>();
    // Only the move away from Huge is checked, so the test does not depend on which size is the
    // default.
    EXPECT_NE(user.userStatus().eBaitSize(), eSizeType::Huge);
    EXPECT_FALSE(hook->m_objBaitGuard->activeSelf());
}

TEST_F(PlayMessagesTest, HudMessagesRedrawWhatTheHudShows) {
    enterPlay();
    UIPlayBottom& bottom = *ui->uiPlayBottom();
    UIPlayTop& top = *ui->uiPlayTop();
    UIPlayInfo& info = *top.uiPlayInfo();
    // Each case spoils what the HUD shows, posts the message and expects the HUD to show the
    // player's state again.
    auto flip = [](const engine::Ref<engine::SceneObject>& o) {
        // Returns the state from before the flip. A redraw has to bring back exactly that, whether
        // the marker was on or off, so the test needs no fixed idea of when the marker shows.
        const bool was = o->activeSelf();
        o->setActive(!was);
        return was;
    };
    struct Case {
        const char* name;
        // Works in two steps. Calling it damages the HUD and remembers what was shown; the
        // function it returns is called after the message and compares. The remembered value is
        // captured by copy, because it is a local of the first step and is gone when the check
        // runs, while the HUD objects live in the test and are captured by reference.
        std::function<std::function<bool()>()> spoil;  // returns the check
        std::function<void()> post;
    };
    // The order matters for the last four cases, which spoil nothing themselves. The main panel
    // has to be switched off before the case that switches it on can show anything, and the top
    // panel has to be faded out before it can be seen to fade in.
    const Case cases[] = {
        {"carry",
         [&] {
             const std::string shown = info.m_carryText->text();
             info.m_carryText->setText("stale");
             return std::function<bool()>([&, shown] { return info.m_carryText->text() == shown; });
         },
         [] { GameMsgManager::post<MsgUIRefreshCarry>(); }},
        {"upgrade level",
         [&] {
             const std::string shown = bottom.m_textRodLevel->text();
             bottom.m_textRodLevel->setText("stale");
             return std::function<bool()>([&, shown] { return bottom.m_textRodLevel->text() == shown; });
         },
         [] { GameMsgManager::post<MsgUIRefreshUpgradeLevel>(); }},
        {"fishnet marker",
         [&] {
             const bool was = flip(bottom.m_fishnetMarker);
             return std::function<bool()>([&, was] { return bottom.m_fishnetMarker->activeSelf() == was; });
         },
         [] { GameMsgManager::post<MsgUIRefreshFishnetMarker>(); }},
        {"book marker",
         [&] {
             const bool was = flip(bottom.m_bookMarker);
             return std::function<bool()>([&, was] { return bottom.m_bookMarker->activeSelf() == was; });
         },
         [] { GameMsgManager::post<MsgUIRefreshBookMarker>(); }},
        {"upgrade marker on a gold change",
         [&] {
             const bool was = flip(bottom.m_rodMarker);
             return std::function<bool()>([&, was] { return bottom.m_rodMarker->activeSelf() == was; });
         },
         [] { GameMsgManager::post<MsgUIRefreshCanAcquiresMarker>(); }},
        {"main panel off",
         [&] { return std::function<bool()>([&] { return !ui->mainCanvas()->enabled(); }); },
         [] { GameMsgManager::post<MsgUISetActiveMainPanel>(false, false); }},
        {"main panel on",
         [&] { return std::function<bool()>([&] { return ui->mainCanvas()->enabled(); }); },
         [] { GameMsgManager::post<MsgUISetActiveMainPanel>(true, false); }},
        {"fishing fades the top panel out",
         [&] { return std::function<bool()>([&] { return top.m_fishingPanelCanvasGroup->alpha() == 0.0f; }); },
         [] { GameMsgManager::post<MsgUISetActiveByFishingPanel>(false, true); }},
        {"sailing's end fades it in again",
         [&] { return std::function<bool()>([&] { return top.m_fishingPanelCanvasGroup->alpha() == 1.0f; }); },
         [] { GameMsgManager::post<MsgUISetActiveByMovePanel>(true, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to run before the message is posted, since it both spoils the HUD and records the
        // right value. Called afterwards, it would damage what the message had just redrawn.
        const std::function<bool()> shows = c.spoil();
        c.post();
        frames(30);  // the fades take 0.2 s
        EXPECT_TRUE(shows());
    }
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(PlayMessagesTest, TheDailyGiftWaitsForTheSceneLoadAndForOpenWindows) {
    enterPlay();
    GameUIManager& windows = *GameUIManager::instance();
    ASSERT_EQ(windows.windowCount(), 0);
    // Begins a load without naming a scene, which is enough to make the message hold back. Each
    // post is followed at once by its check, with no frames between: the window count goes 0
    // during the load, 1 after it, and stays 1 while that first window is open.
    GameSceneManager::instance()->beginLoading();
    GameMsgManager::post<MsgOpenReserveWindow>();
    EXPECT_EQ(windows.windowCount(), 0);
    GameSceneManager::instance()->endLoading();
    GameMsgManager::post<MsgOpenReserveWindow>();  // a new player's first gift
    EXPECT_EQ(windows.windowCount(), 1);
    GameMsgManager::post<MsgOpenReserveWindow>();
    EXPECT_EQ(windows.windowCount(), 1) << "nothing over another window";
}

TEST_F(PlayMessagesTest, TheHookEffectMessageIgnoresAnOffBaitGradeAZeroValueAndUnknownTypes) {
    enterPlay();
    User& user = User::instance();
    user.userStatus().setEBaitSize(eSizeType::Small);
    struct Case {
        const char* name;
        std::function<void()> prepare;
        eAbilityType type;
        bool active;
        eSizeType bait;
        bool hideBait;
    };
    // The cases run in this order on the same player and hook, and later ones build on earlier
    // ones: the first acquires item 8, the second unequips it, and the last equips it again
    // without acquiring it.
    const Case cases[] = {
        {"bait grade off", [&] {
             user.userOptionItem().acquire(8, 1);
             user.userOptionItem().equip(eAbilityType::BaitGrade, 8);
             user.userStatus().setEBaitSize(eSizeType::Small);
         },
         eAbilityType::BaitGrade, false, eSizeType::Small, false},
        {"no bait grade equipped", [&] {
             user.userOptionItem().unequip(eAbilityType::BaitGrade);
             user.userStatus().setEBaitSize(eSizeType::Small);
         },
         eAbilityType::BaitGrade, true, eSizeType::Small, false},
        {"type 0", [] {}, eAbilityType::None, true, eSizeType::Small, false},
        {"type 5", [] {}, static_cast<eAbilityType>(5), true, eSizeType::Small, false},
        {"bait grade with hide bait equipped", [&] {
             // Item 8 is still owned from the first case. This is the one case where both the
             // message and the equipment ask for an effect, so the bait goes from Small to Large
             // and the hide-bait effect starts too.
             user.userOptionItem().equip(eAbilityType::BaitGrade, 8);
             user.userOptionItem().acquire(4, 1);
             user.userOptionItem().equip(eAbilityType::HideBait, 4);
             // Switched off after the equipping, so that a blink found below comes from the
             // message.
             hook->setActiveHideBaitEffect(false);
             user.userStatus().setEBaitSize(eSizeType::Small);
         },
         eAbilityType::BaitGrade, true, eSizeType::Large, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        GameMsgManager::post<MsgSetActiveHookEffect>(c.type, c.active);
        // The first four cases must leave the bait Small, each for its own reason: the effect is
        // off, nothing is equipped, or the type is not one the message handles.
        EXPECT_EQ(user.userStatus().eBaitSize(), c.bait);
        // The hide-bait effect blinks the bait material.
        EXPECT_EQ(engine::Tweens::isTweening(static_cast<const void*>(hook->m_matBait.get())), c.hideBait);
    }
}

TEST_F(PlayMessagesTest, TheAreaTitleShowsPortWhenTheBoatTouchesThePortBox) {
    enterPlay();
    PortAreaTrigger* port = playScene()->fishingMgr()->portAreaTrigger().get();
    ASSERT_TRUE(port);
    engine::Text* title = ui->uiAreaTitle()->m_text.get();
    ASSERT_TRUE(title);
    // Slide the rig until the boat's left edge sits exactly on the box's right edge.
    auto gap = [&] { return rig->boat()->bounds().min().x - port->bounds().max().x; };
    engine::Vector3 at = rig->transform().position();
    at.x += -gap();
    rig->transform().setPosition(at);
    // After the move, rounding can leave a tiny gap. Each round shifts the rig by one
    // representable float towards zero; the 1e9 values only give the direction. Sixty-four rounds
    // bound the search, and the ASSERT below fails if no exact contact was found.
    for (int i = 0; i < 64 && gap() != 0.0f; ++i) {
        at.x = gap() > 0.0f ? std::nextafter(at.x, -1e9f) : std::nextafter(at.x, 1e9f);
        rig->transform().setPosition(at);
    }
    ASSERT_EQ(gap(), 0.0f);
    GameMsgManager::post<MsgUIShowAreaTitleByPortAreaTrigger>();
    // Exact contact, with no overlap, already counts as being at the port.
    EXPECT_EQ(title->text(), StringHelper::get(2134));
    // Half a unit to the right opens a clear gap, and the same message now shows the other title.
    at.x += 0.5f;
    rig->transform().setPosition(at);
    GameMsgManager::post<MsgUIShowAreaTitleByPortAreaTrigger>();
    EXPECT_EQ(title->text(), StringHelper::get(2135));
}

TEST_F(PlayMessagesTest, RisingTextsAreFormattedOnlyWithArgumentsAndTheRefusalPlaysTheFailSound) {
    enterPlay();
    engine::RectTransform* holder = ui->triggerTextHolder().get();
    ASSERT_TRUE(holder);
    // Gives the text popped last, or an empty Ref when the holder has no children. It looks again
    // on each call, so it has to be called anew after each message.
    auto newest = [&] {
        // Each popped text moves to the front of the holder.
        engine::Ref<engine::Transform> first = holder->childCount() ? holder->getChild(0) : engine::Ref<engine::Transform>();
        return first ? first->sceneObject().getComponent<UITriggerTextEffect>() : engine::Ref<UITriggerTextEffect>();
    };
    GameMsgManager::post<MsgUIPopTriggerTextEffect>(1, "-{0} bait {1}", Zelkor::Args{});
    ASSERT_TRUE(newest());
    // With no arguments the text is taken as it is, so the placeholders, even two of them, stay in
    // place. With the argument 2, "-{0} bait" becomes "-2 bait".
    EXPECT_EQ(newest()->m_text->text(), "-{0} bait {1}");
    GameMsgManager::post<MsgUIPopTriggerTextEffect>(1, "-{0} bait", Zelkor::Args{int32_t{2}});
    EXPECT_EQ(newest()->m_text->text(), "-2 bait");

    engine::Ref<SoundManager> sound = SoundManager::instance();
    ASSERT_TRUE(sound);
    // Counts the speakers that are playing sound 11005 at this moment. The message is judged by
    // the difference of one, so a speaker already playing it beforehand does not matter.
    auto failSounds = [&] {
        return std::count_if(sound->seSpeakers().begin(), sound->seSpeakers().end(),
                             [](auto& s) { return s->m_resId == 11005 && s->isPlaying(); });
    };
    const auto before = failSounds();
    GameMsgManager::post<MsgUIPopDontMoveTriggerTextEffect>();
    // One message does two things: it pops the refusal text and starts the fail sound, and both
    // are checked before another frame runs.
    EXPECT_EQ(newest()->m_text->text(), StringHelper::get(MsgUIPopDontMoveTriggerTextEffect::kTextId));
    EXPECT_EQ(failSounds(), before + 1);
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(PlayMessagesTest, TheAquariumTripStoresTheRigAndDayThenLoadsTheCurrentAquarium) {
    enterPlay();
    UserInfo& info = User::instance().userInfo();
    engine::Vector3 at = rig->transform().position();
    // Moves the rig away from where the scene placed it, so the stored position cannot match
    // merely because an old value was kept.
    at.x += 3.0f;
    rig->transform().setPosition(at);
    GameMsgManager::post<MsgLoadScenePlayToAquarium>();
    // The rig and the play scene are read right after the post, while Play is still the current
    // scene. The position and the time of day have to be stored by then, before the aquarium
    // replaces it.
    EXPECT_FLOAT_EQ(info.curPlayerPosX(), rig->position().x);
    EXPECT_FLOAT_EQ(info.curDayEvaluate(), playScene()->dayController()->dayEvaluate());
    EXPECT_TRUE(isLoading());
    EXPECT_EQ(playScene()->getCurStateCase(), PlayStateMachine::eCase::MoveScene);
    // The test for an empty list comes first, because back() needs at least one element. Waiting
    // for the end of the loading as well makes sure that the switch is complete and not merely
    // begun.
    ASSERT_TRUE(runUntil([this] { return !scenes.empty() && scenes.back() == "Aquarium" && !isLoading(); }));
    EXPECT_TRUE(exceptions().empty());
}

}  // namespace
}  // namespace tidewake
