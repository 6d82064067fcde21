/*
 * Works out a canvas's scale factor from its settings and the current screen. Setters store their
 * value and call refit, which makes the Canvas on the same object fit itself again; that canvas
 * asks computeScaleFactor for the factor if it is a screen-space root and this scaler is enabled.
 * The result is not stored, so each call reads the screen anew.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
bool positive(float v) { return v > 0.0f && std::isfinite(v); }
}  // namespace

void CanvasScaler::setUiScaleMode(ScaleMode mode) {
    m_scaleMode = mode;
    refit();
}

void CanvasScaler::setReferenceResolution(Vector2 resolution) {
    if (!positive(resolution.x) || !positive(resolution.y)) {
        Log::error("Reference resolution must be positive");
        return;
    }
    m_referenceResolution = resolution;
    refit();
}

void CanvasScaler::setScreenMatchMode(ScreenMatchMode mode) {
    m_matchMode = mode;
    refit();
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    m_match = std::isnan(match) ? 0.0f : Mathf::clamp01(match);
    refit();
}

void CanvasScaler::setScaleFactor(float factor) {
    if (!positive(factor)) {
        Log::error("Canvas scaler factor must be positive");
        return;
    }
    m_scaleFactor = factor;
    refit();
}

void CanvasScaler::setPhysicalUnit(PhysicalUnit unit) {
    m_physicalUnit = unit;
    refit();
}

void CanvasScaler::setFallbackScreenDpi(float dpi) {
    if (!positive(dpi)) {
        Log::error("Fallback dpi must be positive");
        return;
    }
    m_fallbackDpi = dpi;
    refit();
}

float CanvasScaler::computeScaleFactor() const {
    float factor = m_scaleFactor;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    switch (m_scaleMode) {
        case ScaleMode::ConstantPixelSize:
            break;
        case ScaleMode::ScaleWithScreenSize: {
            const float rx = w / m_referenceResolution.x, ry = h / m_referenceResolution.y;
            switch (m_matchMode) {
                case ScreenMatchMode::MatchWidthOrHeight:
                    // On a 1600 x 600 screen with an 800 x 600 reference, rx is 2 and ry is 1; a
                    // match of 0.5 gives 2 ^ 0.5, about 1.41.
                    factor = std::exp2(Mathf::lerp(std::log2(rx), std::log2(ry), m_match));
                    break;
                case ScreenMatchMode::Expand:
                    // The smaller ratio keeps the canvas at least as large as the reference on
                    // both axes: ratios 2 and 1 give factor 1 and a 1600 x 600 canvas.
                    factor = std::min(rx, ry);
                    break;
                case ScreenMatchMode::Shrink:
                    // The larger ratio keeps it no larger than the reference: the same ratios give
                    // factor 2 and an 800 x 300 canvas.
                    factor = std::max(rx, ry);
                    break;
            }
            break;
        }
        case ScaleMode::ConstantPhysicalSize: {
            const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : m_fallbackDpi;
            float unitsPerInch = 72.0f;
            switch (m_physicalUnit) {
                case PhysicalUnit::Centimeters:
                    unitsPerInch = 2.54f;
                    break;
                case PhysicalUnit::Millimeters:
                    unitsPerInch = 25.4f;
                    break;
                case PhysicalUnit::Inches:
                    unitsPerInch = 1.0f;
                    break;
                case PhysicalUnit::Points:
                    unitsPerInch = 72.0f;
                    break;
                case PhysicalUnit::Picas:
                    unitsPerInch = 6.0f;
                    break;
            }
            // At 96 dpi in points, 96 / 72 makes one canvas unit about 1.33 pixels.
            factor = dpi / unitsPerInch;
            break;
        }
    }
    // A screen of zero width or height can make the factor 0 or NaN, which would spoil the
    // division in Canvas::fitToScreen, so 1 is used instead.
    return positive(factor) ? factor : 1.0f;
}

void CanvasScaler::refit() {
    if (Ref<Canvas> canvas = getComponent<Canvas>()) canvas->fitToScreen();
}

}  // namespace engine
