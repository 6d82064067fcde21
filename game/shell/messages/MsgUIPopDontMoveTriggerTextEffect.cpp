#include "game/shell/messages/MsgUIPopDontMoveTriggerTextEffect.h"

#include "game/shell/resource/eResource.h"
#include "game/shell/sound/SoundManager.h"

namespace tidewake {

MsgUIPopDontMoveTriggerTextEffect::MsgUIPopDontMoveTriggerTextEffect() : Msg(0, 0.0f) {
    // The rising text (pool "UITriggerDontMoveTextEffect", type Fishing, text 2021) needs the
    // play HUD's text holder, which is not on main yet.
    if (engine::Ref<SoundManager> sound = SoundManager::instance())
        sound->play(eResource::SeFail, SoundType::SE, 0.0f, 0.0f, false, 3);
}

}  // namespace tidewake
