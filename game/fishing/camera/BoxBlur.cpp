// The play camera and its image effects.
#include "game/fishing/camera/BoxBlur.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/player/user/User.h"

namespace tidewake {

// Nothing here watches the music switch, so this has to be called again after each change for the
// source to follow it.
void BoxBlur::OnOffSource() {
    engine::AudioSource* source = getComponent<engine::AudioSource>().get();
    if (!source) return;
    source->setEnabled(User::instance().userInfo().isActiveBgm());
}

void BoxBlur::onRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    if (!source) return;
    // A shift past the width would be undefined; the sizes are small positive numbers.
    const int32_t shift = DownRes < 0 ? 0 : (DownRes > 30 ? 30 : DownRes);
    // With DownRes 2 a 1920 x 1080 source is blurred at 480 x 270.
    const int32_t w = source->width() >> shift;
    const int32_t h = source->height() >> shift;
    engine::RenderTexture* current = engine::RenderTexture::getTemporary(w, h, 0);
    engine::Graphics::blit(source, current);
    for (int32_t i = 0; i < Iterations; ++i) {
        engine::RenderTexture* next = engine::RenderTexture::getTemporary(w, h, 0);
        engine::Graphics::blit(current, next, BlurMaterial);
        // Released only after the pass has read it, so the loop never holds more than two
        // temporary textures, whatever Iterations is.
        engine::RenderTexture::releaseTemporary(current);
        current = next;
    }
    // Stretches the reduced image over the destination; with no passes this is still the small
    // copy.
    engine::Graphics::blit(current, destination);
    engine::RenderTexture::releaseTemporary(current);
}

}  // namespace tidewake
