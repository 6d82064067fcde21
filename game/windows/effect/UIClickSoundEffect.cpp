/*
 * Plays a sound id as an effect; without a sound manager the call does nothing.
 */
#include "game/windows/effect/UIClickSoundEffect.h"

#include "game/services/sound/SoundManager.h"

namespace tidewake {

void UIClickSoundEffect::onPlay(int32_t id) {
    if (engine::Ref<SoundManager> sound = SoundManager::instance()) sound->play(id, SoundType::SE, 0.0f, 0.0f, false, 3);
}

}  // namespace tidewake
