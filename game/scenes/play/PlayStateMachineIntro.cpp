/*
 * Starts the title view and one camera tween, whose completion moves play on to Idle. Sound,
 * fishing, day and title are each set up only if present, so a lacking one does not stop the rest.
 * The camera's end height is read once, when the tween is made.
 */
#include "game/scenes/play/PlayStateMachineIntro.h"

#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/console/Console.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/MapTable.h"
#include "game/scenes/fishing/FishingStateMachine.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgSetCameraState.h"
#include "game/services/resource/eResource.h"
#include "game/scenes/play/PlayScene.h"
#include "game/scenes/play/UserMapId.h"
#include "game/services/sound/SoundManager.h"

namespace tidewake {

void PlayStateMachineIntro::begin(const Zelkor::Args& args) {
    PlayStateMachineCase::begin(args);
    Zelkor::Console::trace("PlayState : Intro");
    std::shared_ptr<const MapRow> mapRow =
        GameTableManager::instance().getRow<MapRow>(eTable::Map, UserMapId::current());
    if (engine::Ref<SoundManager> sound = SoundManager::instance()) {
        // Without a row for the current map there is no music, but the sea wave below still plays.
        if (mapRow) sound->play(mapRow->bgmResId(), SoundType::Bgm, 0.0f, 0.0f, true, 3);
        sound->play(eResource::SeSeaWave, SoundType::SE, 0.0f, 0.0f, true, 3);
    }
    if (FishingManager* fishing = m_playScene->fishingMgr().get())
        fishing->setStateCase(FishingStateMachine::eCase::Intro);
    // Undoes the pause set by the cartoon state; harmless when the cartoon was not shown.
    if (DayController* day = m_playScene->dayController().get()) day->setPause(false);
    if (CameraController* controller = m_playScene->cameraController().get())
        controller->setStateCase(CameraController::eCamera::None, m_playScene->titleCameraDummy());
    if (UIPlayScene* ui = m_playScene->getUI<UIPlayScene>().get())
        if (UITitle* title = ui->uiTitle().get()) title->sceneObject().setActive(true);

    engine::Camera* camera = engine::Camera::main().get();
    if (!camera) {
        Zelkor::Console::error("PlayState : Intro has no main camera");
        return;
    }
    engine::Transform& cameraTransform = camera->transform();
    // Ends any tween still running on the camera, which would otherwise pull against the new move.
    engine::Tweens::kill(cameraTransform);
    // Down to the boat's camera target; without a rig the camera holds its height and the move
    // only keeps its time.
    engine::Ref<engine::Transform> target = m_playScene->playerCameraTarget();
    const engine::Vector3 from = cameraTransform.position();
    const float endY = target ? target->position().y : from.y;
    engine::Ref<PlayScene> scene(m_playScene);
    // Only the height changes: from (2, 30, -10) with the target at y 5 the camera ends at (2, 5,
    // -10). With the delay, Idle comes 7.5 s after this call.
    engine::TransformTweens::move(cameraTransform, {from.x, endY, from.z}, MoveSeconds)
        .setEase(engine::Ease::InOutQuad)
        .setDelay(MoveDelay)
        .onComplete([scene] {
            // The tween can outlast the scene, so the ref is checked before use.
            PlayScene* play = scene.get();
            if (!play) return;
            play->setStateCase(PlayStateMachine::eCase::Idle);
            // Sent after the change to Idle, because that state's begin can post camera None
            // itself; this order leaves the Idle camera as the last request.
            GameMsgManager::post<MsgSetCameraState>(CameraController::eCamera::Idle,
                                                    play->playerCameraTarget());
        });
}

}  // namespace tidewake
