/*
 * Pops one fixed text as a Fishing trigger effect, from a pool of its own, and plays the fail
 * sound with it.
 */
#include "game/services/messages/MsgUIPopDontMoveTriggerTextEffect.h"

#include "game/data/text/StringHelper.h"
#include "game/windows/hud/UITriggerTextEffect.h"
#include "game/services/pool/ePool.h"

#include "game/services/resource/eResource.h"
#include "game/services/sound/SoundManager.h"

namespace tidewake {

namespace {

void work() {
    UITriggerTextEffect::pop(ePool::UITriggerDontMoveTextEffect, UITriggerTextEffect::Type::Fishing,
                             StringHelper::get(MsgUIPopDontMoveTriggerTextEffect::kTextId), {});
    // The text has been popped by now, so a missing sound manager costs the sound alone.
    if (engine::Ref<SoundManager> sound = SoundManager::instance())
        sound->play(eResource::SeFail, SoundType::SE, 0.0f, 0.0f, false, 3);
}

const bool kWorkJoined = (MsgUIPopDontMoveTriggerTextEffect::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
