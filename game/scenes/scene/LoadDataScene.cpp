/*
 * Rebuilds the player's state from the source named in the load data, then goes on to play in
 * every case that returns normally. The schedulers are disposed before the state is replaced, so
 * no timed work set up for the old state runs on into the new one. Only the reload flag is passed
 * on to the play scene.
 */
#include "game/scenes/scene/LoadDataScene.h"

#include <memory>
#include <string>

#include "framework/console/Console.h"
#include "game/data/save/UserDataSerializer.h"
#include "game/player/user/User.h"
#include "game/services/names/eScene.h"
#include "game/services/names/eTag.h"
#include "game/services/scene/GameSceneManager.h"
#include "game/services/scene/LoadDataLoadSceneData.h"
#include "game/services/scene/PlayLoadSceneData.h"
#include "game/services/loading/SceneLoads.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

namespace {
void disposeSchedulers() {
    if (engine::Ref<GameSchedulerManager> schedulers = GameSchedulerManager::instance())
        schedulers->Dispose();
}
}  // namespace

void LoadDataScene::initialize() {
    GameScene::initialize();
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        windows->initialize(std::string(eTag::RootCanvas));
    disposeSchedulers();
    UserInfo& info = User::instance().userInfo();
    info.setCurAquariumId(1);
    info.setCurDayEvaluate(0.0f);

    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    // Null both without a manager and when the load data is of another type.
    const auto* block =
        scenes ? dynamic_cast<const LoadDataLoadSceneData*>(scenes->loadData().get()) : nullptr;
    const bool isReLoad = block && block->isReLoad;
    if (!block) {
        Zelkor::Console::error("LoadData has no data to load; the player's state stays");
    } else if (block->isReLoad) {
        disposeSchedulers();
        UserDataSerializer serializer;
        serializer.readAllData();
        User::instance().deserialize(serializer, false);
    } else if (block->isRestore) {
        disposeSchedulers();
        UserDataSerializer serializer;
        serializer.readAllData();
        // The restore record goes on top of a serializer that has already read the stored records;
        // with an empty record, those stored records are what gets deserialized.
        if (!block->restoreJsonData.empty()) serializer.setRestoreData(block->restoreJsonData);
        User::instance().deserialize(serializer, true);
    } else {
        disposeSchedulers();
        UserDataSerializer serializer;
        // An empty blob or one that fails to parse leaves the player's state as it was, and play
        // is still loaded.
        if (!block->data.empty() && serializer.setParseCloudData(block->data))
            User::instance().deserialize(serializer, true);
    }
    auto next = std::make_shared<PlayLoadSceneData>();
    next->isReLoad = isReLoad;
    SceneLoads::loadBehindOverlay(eScene::Play, next);
}

}  // namespace tidewake
