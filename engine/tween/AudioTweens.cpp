#include "engine/tween/AudioTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween AudioTweens::volume(AudioSource& source, float end, float duration) {
    AudioSource* s = &source;  // used only after the target's liveness check
    return Tweens::to(
        TweenTarget::of(source), [s] { return s->volume(); }, [s](float v) { s->setVolume(v); }, end,
        duration);
}

}  // namespace engine
