#include "app/AutoplaySailing.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "app/Autoplay.h"
#include "app/ScreenReader.h"
#include "engine/ui/Screen.h"

namespace tidewake {

namespace {

// A leg home is held this long; the boat stops by itself at the port's end of the strip.
constexpr int64_t kHomeLegFrames = 60 * 5;
// Each trip that landed at least one cast in three makes the next one a step longer, a poorer one
// a step shorter, within the strip's reach.
constexpr int64_t kOutStepFrames = 90;
constexpr int64_t kMaxOutFrames = 60 * 14;
// After this many casts in a row without a catch, the boat moves a short leg back.
constexpr int kFruitlessCasts = 5;
constexpr int64_t kBackLegFrames = 90;

bool shownActive(const engine::Ref<engine::SceneObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

bool AutoplaySailing::idleOnDeck() {
    engine::Ref<engine::SceneObject> button = ScreenReader::findHittable("UIPlayFishingButton");
    return button && shownActive(button->find("Casting"));
}

bool AutoplaySailing::readHold(int& count, int& capacity) {
    engine::Ref<engine::SceneObject> counter = ScreenReader::findShown("CarryText");
    if (!counter) return false;
    return std::sscanf(ScreenReader::textUnder(*counter).c_str(), "%d/%d", &count, &capacity) == 2 && capacity > 0;
}

AutoplaySailing::Where AutoplaySailing::where() {
    engine::Ref<engine::SceneObject> guide = ScreenReader::findShown("UIMoveGuide");
    if (!shownActive(guide)) return Where::Unknown;
    const bool left = shownActive(guide->find("Left"));
    const bool right = shownActive(guide->find("Right"));
    if (right && !left) return Where::Port;
    if (left && !right) return Where::FarEnd;
    return left && right ? Where::Sea : Where::Unknown;
}

bool AutoplaySailing::sail(Autoplay& autoplay, bool right, int64_t frames) {
    engine::Ref<engine::SceneObject> panel = ScreenReader::findShown("UIMoveTouchPanel");
    if (!panel) return false;
    // A press on open water, clear of the HUD's controls, on the side to sail to.
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    for (float y : {0.55f, 0.45f, 0.62f, 0.38f, 0.7f}) {
        const engine::Vector2 point(w * (right ? 0.85f : 0.15f), h * y);
        if (!ScreenReader::isHitAt(point, *panel)) continue;
        return autoplay.holdAt(point, frames,
                               std::string("sail ") + (right ? "out" : "home") + " for " +
                                   std::to_string(frames / 60) + "." + std::to_string(frames % 60 * 10 / 60) + " s");
    }
    return false;
}

bool AutoplaySailing::sellWhenFull(Autoplay& autoplay) {
    int count = 0, capacity = 0;
    if (!readHold(count, capacity) || count < capacity) return false;
    const Where at = where();
    if (at == Where::Port || at == Where::Unknown) {
        // Unknown: the guide is not shown, so the boat has not sailed and still lies in the port.
        if (!autoplay.tapFirst({"CarryButton"})) return false;
        if (!m_outDue) {
            // The trip's luck sets the next trip's length.
            const bool good = m_casts > 0 && m_catches * 3 >= m_casts;
            m_outFrames = std::clamp<int64_t>(m_outFrames + (good ? kOutStepFrames : -kOutStepFrames), 0, kMaxOutFrames);
        }
        m_outDue = true;
        return true;
    }
    return sail(autoplay, false, kHomeLegFrames);
}

bool AutoplaySailing::sailOut(Autoplay& autoplay) {
    const Where at = where();
    if (at == Where::Unknown) return false;
    if (!m_outDue) {
        if (at == Where::Port || m_castsSinceCatch < kFruitlessCasts) return false;
        m_castsSinceCatch = 0;
        return sail(autoplay, false, kBackLegFrames);
    }
    m_outDue = false;
    m_casts = m_catches = m_castsSinceCatch = 0;
    if (at != Where::Port) return false;
    int count = 0, capacity = 0;
    if (readHold(count, capacity) && count >= capacity) return false;
    // A little variety around the planned length, as a person does not sail by the clock.
    const int64_t frames = m_outFrames + std::uniform_int_distribution<int64_t>(-20, 20)(autoplay.random());
    return frames > 30 && sail(autoplay, true, frames);
}

}  // namespace tidewake
