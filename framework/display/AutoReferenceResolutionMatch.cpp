/*
 * Chooses which screen dimension drives the canvas scale, from the aspect ratio at the time of the
 * call.
 */
#include "framework/display/AutoReferenceResolutionMatch.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace Zelkor {

void AutoReferenceResolutionMatch::setMatch() {
    engine::CanvasScaler* scaler = getComponent<engine::CanvasScaler>().get();
    const int32_t width = engine::Screen::width();
    const int32_t height = engine::Screen::height();
    if (!scaler || width <= 0 || height <= 0) return;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // 1080 x 2400 is 0.45 and matches the width; 720 x 1280 is 0.5625 and matches the height.
    scaler->setMatchWidthOrHeight(aspect <= 0.5f ? 0.0f : 1.0f);
}

}  // namespace Zelkor
