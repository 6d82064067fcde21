/*
 * Forwards the event's id to the sound manager; without a manager nothing is played.
 */
#include "game/fishing/scenery/AnimationEventSoundEffect.h"

#include "game/services/sound/SoundManager.h"

namespace tidewake {

void AnimationEventSoundEffect::onPlaySound(int32_t id) {
    if (engine::Ref<SoundManager> sound = SoundManager::instance()) sound->play(id, SoundType::SE);
}

}  // namespace tidewake
