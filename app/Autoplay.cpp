#include "app/Autoplay.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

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
    // Claims and confirmations first; a window with nothing to claim is closed. Video buttons
    // are never pressed: this player watches no videos.
    static const std::vector<std::string> names = {
        "Accept",  "Skip", "BtnSkip",     "BtnAcquire", "BtnGetReward", "BtnGet", "BtnComplete", "BtnSell",
        "BtnYes",  "BtnOk",       "BtnClose", "BtnReserve",
    };
    return names;
}

bool Autoplay::answerCatch() {
    // The caught fish: mostly kept for sale, now and then used as bait or sent to the aquarium.
    if (!ScreenReader::findHittable("BtnCarry") && !ScreenReader::findHittable("BtnUseBait")) return false;
    const int roll = std::uniform_int_distribution<int>(0, 99)(m_random);
    std::vector<std::string> order = {"BtnCarry", "BtnUseBait", "BtnSendAquarium"};
    if (roll >= 90) order = {"BtnSendAquarium", "BtnCarry", "BtnUseBait"};
    else if (roll >= 75) order = {"BtnUseBait", "BtnCarry", "BtnSendAquarium"};
    return tapFirst(order);
}

bool Autoplay::sellWhenFull() {
    // The hold's counter reads "n/m"; a full hold is sold from the hold window.
    engine::Ref<engine::SceneObject> counter = ScreenReader::findShown("CarryText");
    if (!counter) return false;
    int count = 0, capacity = 0;
    if (std::sscanf(ScreenReader::textUnder(*counter).c_str(), "%d/%d", &count, &capacity) != 2) return false;
    if (capacity <= 0 || count < capacity) return false;
    return tapFirst({"CarryButton"});
}

bool Autoplay::tapFirst(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // A button that did not go away after two taps has done what it can (an emptied hold's
        // sell button): a person moves on to the next one.
        if (name == m_lastTap && m_repeats >= 2) continue;
        engine::Ref<engine::SceneObject> object = ScreenReader::findHittable(name);
        if (!object || !m_touch.tap(*object)) continue;
        m_repeats = name == m_lastTap ? m_repeats + 1 : 1;
        m_lastTap = name;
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
    m_lastTap.clear();
    if (reeling) {
        // The bait is in the water: a person waits a few seconds for a bite before reeling in.
        if (m_biteWaitUntil < 0) {
            m_biteWaitUntil = m_frame + std::uniform_int_distribution<int64_t>(4 * 60, 9 * 60)(m_random);
            return false;
        }
        if (m_frame < m_biteWaitUntil) return false;
        m_biteWaitUntil = -1;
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
    if (frame % 1200 == 0 && m_note && std::getenv("TIDEWAKE_AUTOPLAY_DEBUG")) {
        std::string all;
        for (auto& n : ScreenReader::hittableButtons()) all += n + " ";
        m_note("screen buttons: " + all);
    }
    if (answerCatch()) return;
    if (tapFirst(windowButtons())) return;
    if (sellWhenFull()) return;
    fish();
}

}  // namespace tidewake
