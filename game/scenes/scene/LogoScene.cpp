/*
 * Starts the game: brings up the managers, reads the player's state, asks whether a newer version
 * exists and then loads play. Control runs from initialize through the version check to
 * onVersionChecked, and either straight on or through the update window to loadScene. A failure in
 * the first step ends the chain with a message window instead.
 */
#include "game/scenes/scene/LogoScene.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "framework/console/Console.h"
#include "framework/system/ApplicationHelper.h"
#include "game/data/enums/eCommon.h"
#include "game/data/save/UserDataSerializer.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUpdateMessageWindow.h"
#include "game/services/names/eScene.h"
#include "game/services/names/eTag.h"
#include "game/services/pool/GamePoolManager.h"
#include "game/services/scene/PlayLoadSceneData.h"
#include "game/services/loading/SceneLoads.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "game/services/ads/InAppManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/services/time/TimeManager.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/UIMessageWindow.h"

namespace tidewake {

namespace {
constexpr float kVersionCheckTimeOut = 2.0f;
// Text id of the update question, looked up through StringHelper.
constexpr int32_t kMsgNewVersion = 2105;
}  // namespace

void LogoScene::onAwake() {
    Zelkor::Console::assert_(m_androidVersionChecker.isValid(), "m_androidVersionChecker is null");
}

void LogoScene::initialize() {
    GameScene::initialize();
    // No exception may leave this step unseen: whatever is thrown is shown, and the return keeps
    // play from loading on half-built state.
    try {
        initializeManagersAndState();
    } catch (const std::exception& e) {
        reportStartFailure(e.what());
        return;
    } catch (...) {
        reportStartFailure("unknown exception");
        return;
    }
    Zelkor::AndroidVersionChecker* checker = m_androidVersionChecker.get();
    if (!checker) {
        // Without the checker nothing would ever load "Play": go on as with no update.
        onVersionChecked(false, std::nullopt);
        return;
    }
    engine::Ref<LogoScene> self(this);
    // The try count comes from the game tables, so they must be initialized by now. The answer may
    // arrive after the scene has gone, hence the check of the ref in the callback.
    checker->check(GameTableManager::instance().getCommonIntValue(eCommon::VersionCheckCount),
                   kVersionCheckTimeOut, [self](bool needUpdate, const std::optional<std::string>& version) {
                       if (LogoScene* logo = self.get()) logo->onVersionChecked(needUpdate, version);
                   });
}

// The player's state comes last, once the tables, time and schedulers are up. Managers reached
// through a ref are skipped when they have no instance. An exception leaves the remaining steps
// undone and is caught in initialize.
void LogoScene::initializeManagersAndState() {
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        windows->initialize(std::string(eTag::RootCanvas));
    GameTableManager::instance().initialize(nullptr);
    if (engine::Ref<GamePoolManager> pools = GamePoolManager::instance()) pools->initialize();
    if (engine::Ref<GameMsgManager> messages = GameMsgManager::instance()) messages->initialize();
    if (engine::Ref<TimeManager> time = TimeManager::instance()) time->initailize();
    if (engine::Ref<GameSchedulerManager> schedulers = GameSchedulerManager::instance())
        schedulers->Initialize();
    if (engine::Ref<SoundManager> sound = SoundManager::instance()) sound->initialize();
    if (engine::Ref<InAppManager> store = InAppManager::instance()) store->initialize();

    UserDataSerializer serializer;
    serializer.readAllData();
    User& user = User::instance();
    user.initialize();
    // False as on a reload in LoadDataScene; restore records and cloud blobs pass true there.
    user.deserialize(serializer, false);
}

// Opens the window on the manager directly rather than by a posted message, since the failure may
// have come before GameMsgManager was initialized.
void LogoScene::reportStartFailure(const std::string& cause) {
    // The engine's error log directly: outside debug mode the console is switched off by now.
    engine::Log::error("Start-up failed in Logo: " + cause);
    engine::Ref<GameUIManager> windows = GameUIManager::instance();
    if (!windows) return;
    // On the loading canvas, where it shows over the logo whatever failed before the binding.
    auto data = std::make_shared<UIMessageWindowCreateData>();
    data->messageType = UIMessageWindow::eType::Ok;
    data->desc = cause;
    data->useBlockTouchToClose = false;
    windows->openUpdateMessageWindow(data);
}

// The version text is only traced; needUpdate alone decides whether the question is asked.
void LogoScene::onVersionChecked(bool needUpdate, const std::optional<std::string>& playStoreVersion) {
    Zelkor::Console::trace("playStoreVersion : {0}", playStoreVersion.value_or(""));
    if (!needUpdate) {
        loadScene();
        return;
    }
    // Whichever answer comes first loads "Play"; yes opens the store page first.
    engine::Ref<LogoScene> self(this);
    auto goOn = [self] {
        if (LogoScene* logo = self.get()) logo->loadScene();
    };
    // All three callbacks end in goOn, so no way of answering leaves the player stuck on the logo.
    GameMsgManager::post<MsgUpdateMessageWindow>(
        StringHelper::get(kMsgNewVersion),
        [goOn] {
            Zelkor::ApplicationHelper::openMarket(engine::Application::identifier());
            goOn();
        },
        goOn, goOn, false, false, 0, 0.0f);
}

void LogoScene::loadScene() {
    // Lets the first call through and drops later ones: if yes is followed by the close callback,
    // the second goOn finds the flag set and no second load starts.
    if (m_isVersionChecked) return;
    m_isVersionChecked = true;
    auto block = std::make_shared<PlayLoadSceneData>();
    block->isReLoad = false;
    SceneLoads::asyncLoadBehindOverlay(eScene::Play, block);
}

}  // namespace tidewake
