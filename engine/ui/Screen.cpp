/*
 * Holds the screen's size, safe area and dpi in one shared state. Setters check their input and
 * log an error for bad values. Size and dpi changes are passed on to the UI system after they are
 * stored, so code it calls reads the new values.
 */
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
struct State {
    int32_t width = Screen::kDefaultWidth;
    int32_t height = Screen::kDefaultHeight;
    std::optional<Rect> safeArea;
    float dpi = Screen::kDefaultDpi;
};
State& state() {
    // Created on first use, so it is ready even when called during static initialization.
    static State s;
    return s;
}
}  // namespace

int32_t Screen::width() { return state().width; }
int32_t Screen::height() { return state().height; }

void Screen::setSize(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) {
        Log::error("Screen size must be positive: " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    state().width = width;
    state().height = height;
    UiSystem::screenChanged();
}

Rect Screen::safeArea() {
    // The area is clipped on reading and stored as given, so it adapts to later size changes. On a
    // screen 1920 wide, an area from x 50 to 2050 is reported as 50 to 1920.
    const State& s = state();
    const Rect full{0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
    if (!s.safeArea) return full;
    // Clip to the screen; what is left must still have an area.
    const Rect& a = *s.safeArea;
    const float x0 = std::max(a.xMin(), 0.0f), y0 = std::max(a.yMin(), 0.0f);
    const float x1 = std::min(a.xMax(), full.width), y1 = std::min(a.yMax(), full.height);
    if (x1 - x0 < 1.0f || y1 - y0 < 1.0f) return full;
    return Rect::minMax(x0, y0, x1, y1);
}

void Screen::setSafeArea(Rect area) {
    // The negated test also rejects NaN sizes. A rejected area clears the previous one too.
    if (!(area.width >= 1.0f && area.height >= 1.0f) || !std::isfinite(area.x) || !std::isfinite(area.y) ||
        !std::isfinite(area.width) || !std::isfinite(area.height)) {
        Log::error("Safe area must have a size of at least one pixel; the whole screen is used");
        state().safeArea.reset();
        return;
    }
    state().safeArea = area;
}

void Screen::clearSafeArea() { state().safeArea.reset(); }

float Screen::dpi() { return state().dpi; }

void Screen::setDpi(float dpi) {
    // Zero is accepted; negative, NaN and infinite values leave the old dpi in force.
    if (!(dpi >= 0.0f) || !std::isfinite(dpi)) {
        Log::error("Screen dpi must be zero or positive");
        return;
    }
    state().dpi = dpi;
    UiSystem::screenChanged();
}

// Restores the defaults and drops the safe area without notifying the UI system.
void Screen::reset() { state() = State{}; }

}  // namespace engine
