/*
 * Reuses an audio source already on the object before adding a new one.
 */
#include "game/services/sound/Speaker.h"

namespace tidewake {

void Speaker::onAwake() {
    m_sound = getComponent<engine::AudioSource>();
    if (!m_sound) m_sound = sceneObject().addComponent<engine::AudioSource>();
}

}  // namespace tidewake
