/*
 * Sets up the opening cartoon once and then leaves the lead to the UICartoon panel, since the
 * state has no step or end of its own here.
 */
#include "game/windows/hud/UICartoon.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/services/resource/ResourceManager.h"
#include "game/scenes/play/PlayStateMachineCartoon.h"

#include "framework/console/Console.h"
#include "game/services/resource/eResource.h"
#include "game/scenes/play/PlayScene.h"
#include "game/services/sound/SoundManager.h"

namespace tidewake {

void PlayStateMachineCartoon::begin(const Zelkor::Args& args) {
    PlayStateMachineCase::begin(args);
    Zelkor::Console::trace("PlayState : Cartoon");
    // The pause outlasts this state: the Intro state is what lets the day run again.
    if (DayController* day = m_playScene->dayController().get()) day->setPause(true);
    if (engine::Ref<SoundManager> sound = SoundManager::instance())
        sound->play(eResource::BgmCartoon, SoundType::Bgm, 0.0f, 0.0f, false, 3);
    // The panel marks the cartoon seen and hands play to Intro when it ends.
    engine::Ref<ResourceManager> resources = ResourceManager::instance();
    engine::Ref<UIPlayScene> ui = m_playScene->getUI<UIPlayScene>();
    // Both are needed, because the panel is created as a child of the HUD's transform.
    if (resources && ui)
        resources->instantiate<UICartoon>(static_cast<int32_t>(eResource::UICartoon), &ui->sceneObject().transform());
}

}  // namespace tidewake
