/*
 * Keeps the width of the scene that the camera shows from shrinking on narrow screens: visible
 * width is proportional to size times aspect, so dividing the size by the ratio of the aspects
 * restores the reference width.
 */
#include "framework/display/AutoOrthographicSizeMatch.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "framework/console/Console.h"

namespace Zelkor {

void AutoOrthographicSizeMatch::onAwake() {
    Console::assert_(m_mainCanvasScaler.isValid());
    setMatch();
}

void AutoOrthographicSizeMatch::setMatch() {
    const engine::CanvasScaler* scaler = m_mainCanvasScaler.get();
    engine::Camera* camera = getComponent<engine::Camera>().get();
    if (!scaler || !camera) return;
    const engine::Vector2 reference = scaler->referenceResolution();
    const float screenAspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const float referenceAspect = reference.x / reference.y;
    const float r = screenAspect / referenceAspect;
    // A zero size on either side gives 0, inf or NaN here: no ratio to fit by.
    if (!std::isfinite(r) || !(r > 0.0f)) return;
    // This scales the current size, so it must run once per camera: a second call at r = 0.8 would
    // take 8 on to 10.
    if (r < 1.0f) camera->setOrthographicSize(camera->orthographicSize() / r);
}

}  // namespace Zelkor
