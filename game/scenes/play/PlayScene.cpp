// The play scene and its states: intro, cartoon, idle, scene moves.
#include "game/scenes/play/PlayScene.h"

#include "engine/core/Input.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "framework/console/Console.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/MapTable.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/fishing/area/AreaTrigger.h"
#include "game/fishing/day/DayController.h"
#include "game/fishing/map/Chest.h"
#include "game/fishing/map/MapManager.h"
#include "game/fishing/map/SceneMaps.h"
#include "game/fishing/scenery/SceneryDay.h"
#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayChestNotificatorItem.h"
#include "game/fishing/rig/Player.h"
#include "game/scenes/fishing/FishingStateMachine.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgResetHookEffect.h"
#include "game/services/messages/MsgYesNoMessageWindow.h"
#include "game/services/names/eScene.h"
#include "game/services/names/eTag.h"
#include "game/services/names/eWindow.h"
#include "game/services/pool/GamePoolManager.h"
#include "game/services/scene/GameSceneManager.h"
#include "game/services/scene/PlayLoadSceneData.h"
#include "game/scenes/play/UserMapId.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/UIGameWindow.h"
#include "game/windows/base/UIGameWindowCreateData.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/windows/tutorial/TutorialManager.h"

namespace tidewake {

namespace {

// An area trigger the boat crosses runs the HUD's area title, in Play and past the title intro.
void showAreaTitle(eAreaType areaType) {
    engine::Ref<PlayScene> play;
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    if (!scenes || !scenes->tryGetCurrentScene(eScene::Play, play)) return;
    // A crossing during the intro is dropped, not kept and shown afterwards.
    if (play->getCurStateCase() == PlayStateMachine::eCase::Intro) return;
    if (UIPlayScene* ui = play->getUI<UIPlayScene>().get())
        if (UIAreaTitle* title = ui->uiAreaTitle().get()) title->run(areaType);
}

const bool kAreaTitleJoined = (AreaTrigger::setTitleShower(&showAreaTitle), true);

// Scenery that follows the day finds the play scene once and reads its day controller each frame.
engine::Ref<PlayScene> findPlayScene() {
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    engine::Ref<PlayScene> play;
    if (scenes) scenes->tryGetCurrentScene(eScene::Play, play);
    return play;
}

// On false dayEvaluate is left as it was, so the caller may use it only after a true result.
bool readDay(const engine::Ref<PlayScene>& scene, float& dayEvaluate) {
    const PlayScene* play = scene.get();
    const DayController* day = play ? play->dayController().get() : nullptr;
    if (!day) return false;
    dayEvaluate = day->dayEvaluate();
    return true;
}

const bool kSceneryDayJoined = (SceneryDay::join(&findPlayScene, &readDay), true);

// Both lookups go through findPlayScene, so the HUD's UI is empty unless the scene named Play is
// current.
const bool kHudJoined = (HudState::join(&findPlayScene,
                                        [] {
                                            engine::Ref<PlayScene> play = findPlayScene();
                                            return play ? play->getUI<UIPlayScene>() : engine::Ref<UIPlayScene>();
                                        }),
                         true);

engine::Ref<FishingManager> findFishing() {
    engine::Ref<PlayScene> play = findPlayScene();
    return play ? play->fishingMgr() : engine::Ref<FishingManager>();
}

// The lambdas find the scene again on each call, so nothing here holds on to a scene that has been
// left. The idle test is false without a fishing manager as well as in any other fishing state.
const bool kSceneMapsJoined =
    (SceneMaps::joinPlay({.current = [] { return static_cast<bool>(findPlayScene()); },
                          .maps =
                              [] {
                                  engine::Ref<PlayScene> play = findPlayScene();
                                  return play ? play->mapMgr() : engine::Ref<MapManager>();
                              },
                          .player =
                              [] {
                                  engine::Ref<FishingManager> fishing = findFishing();
                                  return fishing ? fishing->player() : engine::Ref<Player>();
                              },
                          .port =
                              [] {
                                  engine::Ref<FishingManager> fishing = findFishing();
                                  return fishing ? fishing->portAreaTrigger() : engine::Ref<PortAreaTrigger>();
                              },
                          .fishingIdle =
                              [] {
                                  engine::Ref<FishingManager> fishing = findFishing();
                                  return fishing && fishing->getCurStateCase() ==
                                                        static_cast<int32_t>(FishingStateMachine::eCase::Idle);
                              }}),
     true);

// A chest picked up runs the chest tutorial first; once stored, its icon joins the HUD's chest
// strip, tappable only while the fishing state is Idle, and flies in from the chest.
void chestStored(Chest& chest, int32_t uid) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI()) {
        UIPlayTop* top = ui->uiPlayTop().get();
        if (UIPlayChestNotificator* strip = top ? top->uiPlayChestNotificator().get() : nullptr) {
            if (engine::Ref<UIPlayChestNotificatorItem> icon = strip->addChest(uid, static_cast<int32_t>(chest.eChest()))) {
                engine::Ref<PlayScene> play = HudState::playScene();
                FishingManager* fishing = play ? play->fishingMgr().get() : nullptr;
                // Sets the icon for the state at this moment; a missing fishing manager counts as
                // not Idle and leaves the icon untappable.
                icon->setInteractable(fishing &&
                                      fishing->getCurStateCase() == static_cast<int32_t>(FishingStateMachine::eCase::Idle));
                icon->runGainEvent(chest.transform().position());
            }
        }
    }
}

const bool kChestJoined =
    (Chest::join([] { TutorialManager::instance().runTutorial(eTutorial::Chest); }, &chestStored), true);

// Text id of the question the back key asks before quitting.
constexpr int32_t kMsgAskQuit = 2156;
}

// The machine exists from construction on, but its cases are added in initialize, so no state
// should be set before that.
PlayScene::PlayScene() : m_stateMachine(std::make_unique<PlayStateMachine>()) {}

// These references must be set by the time the scene awakes. The methods below still test the
// managers before use, so the asserts report a gap and do not replace those tests.
void PlayScene::onAwake() {
    Zelkor::Console::assert_(m_fishingMgr.isValid(), "m_fishingMgr is null");
    Zelkor::Console::assert_(m_cameraController.isValid(), "m_cameraController is null");
    Zelkor::Console::assert_(m_daycontroller.isValid(), "m_daycontroller is null");
    Zelkor::Console::assert_(m_mapMgr.isValid(), "m_mapMgr is null");
    Zelkor::Console::assert_(m_titleCameraDummy.isValid(), "m_titleCameraDummy is null");
}

// Sets up the windows, the managers and the state cases in that order, then picks the time of day
// and the first state by the scene the player came from.
void PlayScene::initialize() {
    // First, so that what is built next finds the current scene and its UI.
    GameScene::initialize();
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    // The cast gives null for no load data or data of another type, and the load then counts as no
    // reload.
    const auto* block = scenes ? dynamic_cast<const PlayLoadSceneData*>(scenes->loadData().get()) : nullptr;
    const bool isReLoad = block && block->isReLoad;
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        windows->initialize(std::string(eTag::RootCanvas));
    const int32_t mapId = UserMapId::current();
    if (CameraController* camera = m_cameraController.get()) camera->initialize();
    if (FishingManager* fishing = m_fishingMgr.get()) fishing->initialize();
    if (MapManager* map = m_mapMgr.get()) map->setMap(mapId);
    if (DayController* day = m_daycontroller.get()) day->initialize(mapId);
    // The cases go in before the setStateCase calls below, which need them, and after the managers
    // have been initialized.
    m_stateMachine->addCases(*this);

    std::shared_ptr<const MapRow> mapRow = GameTableManager::instance().getRow<MapRow>(eTable::Map, mapId);
    // Without a row for this map the day starts at 0.
    const float mapDay = mapRow ? mapRow->dayEvaluate() : 0.0f;
    UserInfo& info = User::instance().userInfo();
    const std::string prevScene = scenes ? scenes->prevSceneName() : std::string();
    // Coming back from the aquarium resumes the saved day and not the map's: with 0.6 saved and a
    // map day of 0.2, play goes on at 0.6.
    if (prevScene == eScene::Aquarium) {
        if (DayController* day = m_daycontroller.get()) day->setDayEvaluate(info.curDayEvaluate());
        setStateCase(PlayStateMachine::eCase::Idle);
    } else if (prevScene == eScene::LoadMap || isReLoad) {
        // A map change or a reload starts at the map's own day. The saved value is overwritten as
        // well, or a later return from the aquarium could bring back the previous map's time.
        if (DayController* day = m_daycontroller.get()) day->setDayEvaluate(mapDay);
        info.setCurDayEvaluate(mapDay);
        setStateCase(PlayStateMachine::eCase::Idle);
    } else {
        if (DayController* day = m_daycontroller.get()) day->setDayEvaluate(mapDay);
        info.setCurDayEvaluate(mapDay);
        // Any other way in is a fresh start, so bait size and hook effects are cleared before the
        // first state is set. The message acts only while the play scene is current, which is one
        // more reason for the base initialize to come first.
        GameMsgManager::post<MsgResetHookEffect>();
        // Mind the direction of the flag: true goes to Intro, false goes to Cartoon.
        setStateCase(info.isShowCartoon() ? PlayStateMachine::eCase::Intro
                                          : PlayStateMachine::eCase::Cartoon);
    }
}

// The state machine runs before the fishing manager and the map, so they see a state it changes in
// the same frame. The back key comes last and is judged by the states this frame ended up with.
void PlayScene::update() {
    GameScene::update();
    m_stateMachine->update();
    if (FishingManager* fishing = m_fishingMgr.get()) fishing->update();
    if (MapManager* map = m_mapMgr.get()) map->update();
    updateBackKey();
}

void PlayScene::onFixedUpdate() {
    if (FishingManager* fishing = m_fishingMgr.get()) fishing->fixedUpdate();
}

void PlayScene::onLateUpdate() {
    // The camera's late step runs before the map's, so the map can work with this frame's camera.
    if (CameraController* camera = m_cameraController.get()) camera->lateUpdate();
    if (MapManager* map = m_mapMgr.get()) map->lateUpdate();
}

// Offers the key to one taker at a time: a scene load or a running tutorial swallows it, then the
// last window gets it, and only Idle play without a window leads to the quit question.
void PlayScene::updateBackKey() {
    // Acts on release, so holding the key down does not repeat the action.
    if (!engine::Input::getKeyUp(engine::kBackKey)) return;
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    if (scenes && scenes->isLoading()) return;
    if (TutorialManager::instance().isRunning()) return;
    engine::Ref<GameUIManager> windows = GameUIManager::instance();
    if (windows) {
        if (engine::Ref<UIGameWindow> window = windows->getLastWindow<UIGameWindow>()) {
            if (!window->isWindowTwenning() && !window->useBlockEscapeKey()) window->onClose();
            // The return stands outside the test above: a window that is still tweening or blocks
            // the key uses up the press too, so the quit question does not open over it.
            return;
        }
    }
    if (getCurStateCase() != PlayStateMachine::eCase::Idle) return;
    FishingManager* fishing = m_fishingMgr.get();
    // Time stops only when fishing is in some state other than Idle; with an idle rig the scene
    // keeps running behind the question.
    if (fishing && fishing->getCurStateCase() != static_cast<int32_t>(FishingStateMachine::eCase::Idle))
        engine::Time::setTimeScale(0.0f);
    // Serves both the no and the close callback, so either way of leaving the question restarts
    // time. The yes callback quits and does not need it.
    auto resume = [] { engine::Time::setTimeScale(1.0f); };
    GameMsgManager::post<MsgYesNoMessageWindow>(
        StringHelper::get(kMsgAskQuit), [] { engine::Application::quit(); }, resume, resume, false, false, 0,
        0.0f);
}

void PlayScene::onApplicationPause(bool pause) { openPauseWindow(pause); }

// Stops play when the application is paused in the middle of casting or reeling; other fishing
// states are left alone. The call with false does nothing, so coming back does not restart time by
// itself.
void PlayScene::openPauseWindow(bool pause) {
    if (!pause) return;
    FishingManager* fishing = m_fishingMgr.get();
    if (!fishing) return;
    const auto state = static_cast<FishingStateMachine::eCase>(fishing->getCurStateCase());
    if (state != FishingStateMachine::eCase::Casting && state != FishingStateMachine::eCase::Reeling) return;
    engine::Ref<GameUIManager> windows = GameUIManager::instance();
    if (!windows) return;
    // If the pause or the option window is already open, no second one is stacked and the time
    // scale stays as it is.
    if (windows->isOpenedByPath(std::string(eWindow::PauseWindow)) ||
        windows->isOpenedByPath(std::string(eWindow::OptionWindow)))
        return;
    // Time is stopped only after the last early return, so none of those exits can leave the game
    // frozen without a pause window having been requested.
    engine::Time::setTimeScale(0.0f);
    windows->openPauseWindow(std::make_shared<UIGameWindowCreateData>());
}

// The pools are disposed only when disposing is true, and before the base scene; the base call is
// made in both cases.
void PlayScene::Dispose(bool disposing) {
    if (disposing) {
        if (engine::Ref<GamePoolManager> pools = GamePoolManager::instance()) pools->Dispose();
    }
    GameScene::Dispose(disposing);
}

// The result is empty without a fishing manager or a player, so callers must test it before
// following it.
engine::Ref<engine::Transform> PlayScene::playerCameraTarget() const {
    FishingManager* fishing = m_fishingMgr.get();
    Player* player = fishing ? fishing->player().get() : nullptr;
    return player ? player->defaultCameraDummy() : engine::Ref<engine::Transform>();
}

// The machine keeps its case as a plain integer, so the cast holds only while its numbers are
// those of eCase, as setStateCase passes them.
PlayStateMachine::eCase PlayScene::getCurStateCase() const {
    return static_cast<PlayStateMachine::eCase>(m_stateMachine->curType());
}

PlayStateMachine::eCase PlayScene::getOldStateCase() const {
    return static_cast<PlayStateMachine::eCase>(m_stateMachine->oldType());
}

// Takes a case that addCases has registered; the arguments reach the machine unchanged.
void PlayScene::setStateCase(PlayStateMachine::eCase state, const Zelkor::Args& args) {
    m_stateMachine->setCase(static_cast<int32_t>(state), args);
}

}  // namespace tidewake
