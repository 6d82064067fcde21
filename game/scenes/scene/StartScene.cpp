/*
 * Prepares the process in one pass and hands over to the next scene without waiting for anything.
 * The base scene initialises first, then device options, settings and sign-in follow, and the
 * scene request closes the sequence. Each manager is fetched and tested separately, so a missing
 * one skips only its own step.
 */
#include "game/scenes/scene/StartScene.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Input.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/Application.h"
#include "framework/console/Console.h"
#include "framework/scene/LoadSceneData.h"
#include "game/data/settings/DebugSettings.h"
#include "game/data/settings/GameSettings.h"
#include "game/services/loading/GameLoadingItemLoadScene.h"
#include "game/services/names/eScene.h"
#include "game/services/names/eTag.h"
#include "game/services/scene/GameSceneManager.h"
#include "game/services/scene/NotificationHelper.h"
#include "game/services/social/GameSocialManager.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

void StartScene::initialize() {
    GameScene::initialize();
    const std::optional<std::string> locale = engine::AndroidBridge::callStatic(
        engine::AndroidBridge::kLocaleClass, engine::AndroidBridge::kLocaleDefault);
    // The bridge may give no locale; the trace then ends after the colon.
    Zelkor::Console::trace("Locale : " + locale.value_or(""));
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        windows->initialize(std::string(eTag::RootCanvas));
    engine::Application::setSleepTimeout(engine::Application::kNeverSleep);
    engine::Input::setMultiTouchEnabled(false);
    GameSettings::initialize();
    DebugSettings::initialize();
    if (engine::Ref<GameSocialManager> social = GameSocialManager::instance()) {
        social->initialize();
        // The result is ignored by an empty callback: start-up goes on whether or not the sign-in
        // succeeds.
        social->login(Zelkor::SocialPlatform::ePlatform::Google, [](bool, const std::string&) {});
    }
    NotificationHelper::cancelAllNotify();

    GameLoadingItemLoadScene::disposeSceneUI();
    // Requested last, so that both settings classes are initialised before "Logo" is asked for.
    if (engine::Ref<GameSceneManager> scenes = GameSceneManager::instance())
        scenes->loadScene(std::string(eScene::Logo), std::make_shared<Zelkor::LoadSceneData>());
}

}  // namespace tidewake
