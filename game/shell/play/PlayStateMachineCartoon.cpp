#include "game/shell/play/PlayStateMachineCartoon.h"

#include "framework/console/Console.h"
#include "game/shell/resource/eResource.h"
#include "game/shell/scene/PlayScene.h"
#include "game/shell/sound/SoundManager.h"

namespace tidewake {

void PlayStateMachineCartoon::begin(const Zelkor::Args& args) {
    PlayStateMachineCase::begin(args);
    Zelkor::Console::trace("PlayState : Cartoon");
    if (DayController* day = m_playScene->dayController().get()) day->setPause(true);
    if (engine::Ref<SoundManager> sound = SoundManager::instance())
        sound->play(eResource::BgmCartoon, SoundType::Bgm, 0.0f, 0.0f, false, 3);
    // The cartoon panel (resource UICartoon, under the play UI) is made here once UICartoon is
    // on main; it marks the cartoon seen and posts MsgSetPlayState(Intro) when it ends.
}

}  // namespace tidewake
