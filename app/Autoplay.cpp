#include "app/Autoplay.h"

#include <cmath>

#include "app/ScreenReader.h"

namespace tidewake {

namespace {

// Frames a person takes between reading the screen and the next touch.
constexpr int64_t kReactionFrames = 20;
// The casting gauge fills at about 1.2 power a second; powers are chosen in this range.
constexpr float kPowerPerSecond = 1.2f;
constexpr float kMinPower = 0.35f;
constexpr float kMaxPower = 0.95f;
// A reel is held at most this long before the finger is lifted and the screen read again.
constexpr int64_t kMaxReelFrames = 60 * 30;

}  // namespace

Autoplay::Autoplay(engine::ScriptedInput& input, uint32_t seed, Note note)
    : m_touch(input), m_random(seed), m_note(std::move(note)) {}

const std::vector<std::string>& Autoplay::windowButtons() {
    static const std::vector<std::string> names = {
        "Accept", "Skip",  "Claim",   "Receive", "Get",    "Keep",  "Sell",   "SellAll", "Confirm",
        "Yes",    "Ok",    "OK",      "Next",    "Close",
    };
    return names;
}

bool Autoplay::tapFirst(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        engine::Ref<engine::SceneObject> object = ScreenReader::findHittable(name);
        if (!object || !m_touch.tap(*object)) continue;
        if (m_note) m_note("tap " + name);
        m_waitUntil = m_frame + kReactionFrames;
        return true;
    }
    return false;
}

bool Autoplay::fish() {
    engine::Ref<engine::SceneObject> button = ScreenReader::findHittable("UIPlayFishingButton");
    if (!button) return false;
    const bool casting = button->find("Casting") && button->find("Casting")->activeInHierarchy();
    const bool reeling = button->find("Reeling") && button->find("Reeling")->activeInHierarchy();
    if (reeling) {
        if (!m_touch.hold(*button)) return false;
        m_hold = Hold::Reel;
        m_holdEnd = m_frame + kMaxReelFrames;
        if (m_note) m_note("reel");
        return true;
    }
    if (casting) {
        std::uniform_real_distribution<float> power(kMinPower, kMaxPower);
        const float chosen = power(m_random);
        if (!m_touch.hold(*button)) return false;
        m_hold = Hold::Cast;
        m_holdEnd = m_frame + std::max<int64_t>(1, std::lround(chosen / kPowerPerSecond * 60.0f));
        if (m_note) m_note("cast with power " + std::to_string(std::lround(chosen * 100)) + "%");
        return true;
    }
    return false;
}

void Autoplay::beforeFrame(int64_t frame) {
    m_frame = frame;
    if (m_hold == Hold::Cast) {
        if (frame < m_holdEnd) return;
        m_touch.lift();
        m_hold = Hold::None;
        m_waitUntil = frame + kReactionFrames;
        return;
    }
    if (m_hold == Hold::Reel) {
        engine::Ref<engine::SceneObject> button = ScreenReader::findHittable("UIPlayFishingButton");
        engine::Ref<engine::SceneObject> face = button ? button->find("Reeling") : engine::Ref<engine::SceneObject>();
        if (face && face->activeInHierarchy() && frame < m_holdEnd) return;
        m_touch.lift();
        m_hold = Hold::None;
        m_waitUntil = frame + kReactionFrames;
        return;
    }
    if (frame < m_waitUntil) return;
    // Reading the whole screen every frame is not needed: a person glances a few times a second.
    if (frame % 6 != 0) return;
    if (tapFirst(windowButtons())) return;
    fish();
}

}  // namespace tidewake
