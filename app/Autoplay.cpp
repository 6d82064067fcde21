#include "app/Autoplay.h"

#include <cmath>
#include <cstdlib>

#include "app/ScreenReader.h"
#include "engine/text/TimeSpan.h"
#include "engine/text/WallClock.h"
#include "game/fishing/map/Fish.h"
#include "game/scenes/messages/PlaySceneTarget.h"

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
// Without a bite the bait is left in the water this long (frames) before it is reeled in.
constexpr int64_t kMinBiteWaitFrames = 60 * 6;
constexpr int64_t kMaxBiteWaitFrames = 60 * 12;
// One close in this many is done with the device's back key instead of the close button.
constexpr int kBackKeyOneIn = 3;

}  // namespace

Autoplay::Autoplay(engine::ScriptedInput& input, uint32_t seed, Note note, std::filesystem::path memoryFolder,
                   bool freshGame)
    : m_touch(input), m_random(seed), m_note(std::move(note)), m_memoryFolder(std::move(memoryFolder)) {
    if (m_memoryFolder.empty()) return;
    const std::string file = (m_memoryFolder / AutoplayMemory::kFileName).string();
    AutoplayMemory::Found found = AutoplayMemory::Found::Missing;
    if (!freshGame) m_memory = AutoplayMemory::load(m_memoryFolder, found);
    // The note parameter was moved from: the member says it.
    if (freshGame) this->note("a fresh game: the autoplay starts with a fresh memory in " + file);
    else if (found == AutoplayMemory::Found::Missing) this->note("no autoplay memory in " + file + ": it starts with a fresh one");
    else if (found == AutoplayMemory::Found::Unreadable)
        this->note("the autoplay memory in " + file + " is unreadable: it starts with a fresh one");
    m_written = m_memory;
    // A fresh memory replaces what the file held at once, so its state is never read twice.
    if (freshGame || found != AutoplayMemory::Found::Read) m_writeFailed = !m_memory.save(m_memoryFolder);
}

int64_t Autoplay::clockTicks() { return engine::WallClock::now().ticks(); }

bool Autoplay::due(int64_t since, int64_t seconds) {
    if (since <= 0) return true;
    const int64_t now = clockTicks();
    if (since > now) return true;
    return now - since >= seconds * engine::TimeSpan::TicksPerSecond;
}

void Autoplay::remember() {
    if (m_memoryFolder.empty() || m_memory == m_written) return;
    const bool saved = m_memory.save(m_memoryFolder);
    if (!saved && !m_writeFailed) note("cannot write the autoplay memory in " + m_memoryFolder.string());
    m_writeFailed = !saved;
    if (saved) m_written = m_memory;
}

const std::vector<std::string>& Autoplay::windowButtons() {
    // Claims and confirmations; a window with nothing to claim is closed by closeWindow(). Video
    // buttons are never pressed: this player watches no videos.
    static const std::vector<std::string> names = {
        "Accept", "Skip", "BtnAcquire", "BtnGetReward", "BtnGet", "BtnSell", "BtnYes", "BtnOk", "BtnReserve",
    };
    return names;
}

bool Autoplay::answerCatch() {
    // The caught fish: mostly kept for sale, now and then used as bait or sent to the aquarium.
    if (!ScreenReader::findHittable("BtnCarry") && !ScreenReader::findHittable("BtnUseBait")) return false;
    m_sailing.fishLanded();
    AutoplayMaps::fishLanded(m_memory);
    const int roll = std::uniform_int_distribution<int>(0, 99)(m_random);
    std::vector<std::string> order = {"BtnCarry", "BtnUseBait", "BtnSendAquarium"};
    if (roll >= 90) order = {"BtnSendAquarium", "BtnCarry", "BtnUseBait"};
    else if (roll >= 75) order = {"BtnUseBait", "BtnCarry", "BtnSendAquarium"};
    return tapFirst(order);
}

bool Autoplay::tapFirst(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // A button that did not go away after two taps has done what it can (an emptied hold's
        // sell button): a person moves on to the next one.
        if (name == m_lastTap && m_repeats >= 2) continue;
        engine::Ref<engine::SceneObject> object = ScreenReader::findHittable(name);
        if (object && tapObject(*object, name)) return true;
    }
    return false;
}

bool Autoplay::tapObject(const engine::SceneObject& object, const std::string& label) {
    if (!m_touch.tap(object)) return false;
    m_repeats = label == m_lastTap ? m_repeats + 1 : 1;
    m_lastTap = label;
    if (m_tapNote) m_tapNote(object, label);
    else note("tap " + label);
    m_waitUntil = m_frame + kReactionFrames;
    return true;
}

bool Autoplay::holdAt(engine::Vector2 point, int64_t frames, const std::string& label) {
    m_touch.holdAt(point);
    m_hold = Hold::Timed;
    m_holdEnd = m_frame + std::max<int64_t>(1, frames);
    m_lastTap.clear();
    note(label);
    return true;
}

bool Autoplay::closeWindow() {
    engine::Ref<engine::SceneObject> close = ScreenReader::findHittable("BtnClose");
    if (!close) return false;
    if (std::uniform_int_distribution<int>(1, kBackKeyOneIn)(m_random) == 1) {
        pressBack("back key");
        return true;
    }
    return tapObject(*close, "BtnClose");
}

void Autoplay::pressBack(const std::string& label) {
    m_touch.back();
    m_lastTap = "back";
    m_backAt = m_frame;
    note(label);
    m_waitUntil = m_frame + kReactionFrames;
}

void Autoplay::pause(int64_t frames) { m_waitUntil = std::max(m_waitUntil, m_frame + frames); }

bool Autoplay::fishOnTheLine() {
    Player* player = currentPlayer();
    if (!player) return false;
    engine::Ref<FishHook> hook = player->fishHook();
    return hook && hook->hangedFish();
}

bool Autoplay::fish() {
    engine::Ref<engine::SceneObject> button = ScreenReader::findHittable("UIPlayFishingButton");
    if (!button) return false;
    const bool casting = button->find("Casting") && button->find("Casting")->activeInHierarchy();
    const bool reeling = button->find("Reeling") && button->find("Reeling")->activeInHierarchy();
    m_lastTap.clear();
    if (reeling) {
        // The bait is in the water: a person reels in once a fish hangs on the line, or gives up
        // waiting after a while.
        if (m_biteWaitUntil < 0) {
            m_biteWaitUntil = m_frame + std::uniform_int_distribution<int64_t>(kMinBiteWaitFrames, kMaxBiteWaitFrames)(m_random);
            return false;
        }
        if (m_frame < m_biteWaitUntil && !fishOnTheLine()) return false;
        m_biteWaitUntil = -1;
        if (!m_touch.hold(*button)) return false;
        m_hold = Hold::Reel;
        m_holdEnd = m_frame + kMaxReelFrames;
        note("reel");
        return true;
    }
    if (casting) {
        std::uniform_real_distribution<float> power(kMinPower, kMaxPower);
        const float chosen = power(m_random);
        if (!m_touch.hold(*button)) return false;
        m_hold = Hold::Timed;
        m_holdEnd = m_frame + std::max<int64_t>(1, std::lround(chosen / kPowerPerSecond * 60.0f));
        m_sailing.castMade();
        m_items.castMade();
        AutoplayMaps::castMade(m_memory);
        note("cast with power " + std::to_string(std::lround(chosen * 100)) + "%");
        return true;
    }
    return false;
}

void Autoplay::beforeFrame(int64_t frame) {
    m_frame = frame;
    if (m_hold == Hold::Timed) {
        if (frame < m_holdEnd) return;
        m_touch.lift();
        m_hold = Hold::None;
        m_waitUntil = frame + kReactionFrames;
        return;
    }
    if (m_hold == Hold::Reel) {
        engine::Ref<engine::SceneObject> button = ScreenReader::findHittable("UIPlayFishingButton");
        engine::Ref<engine::SceneObject> face = button ? button->find("Reeling") : engine::Ref<engine::SceneObject>();
        // A tutorial step stops the reel: the finger goes to the step.
        if (face && face->activeInHierarchy() && frame < m_holdEnd && !AutoplayTutorial::stepShowing()) return;
        m_touch.lift();
        m_hold = Hold::None;
        m_waitUntil = frame + kReactionFrames;
        return;
    }
    if (frame < m_waitUntil) return;
    // Reading the whole screen every frame is not needed: a person glances a few times a second.
    if (frame % 6 != 0) return;
    look();
    remember();
}

void Autoplay::look() {
    const int64_t frame = m_frame;
    if (frame % 1200 == 0 && std::getenv("TIDEWAKE_AUTOPLAY_DEBUG")) {
        std::string all;
        for (auto& n : ScreenReader::hittableButtons()) all += n + " ";
        note("screen buttons: " + all);
    }
    m_items.watch(*this);
    if (m_tutorial.follow(*this)) return;
    if (answerCatch()) return;
    // The errands that opened a window of their own answer it, their questions included.
    if (m_items.answerWindow(*this) || m_maps.answerWindow(*this)) return;
    // A back key that found no window to close asks whether to quit: this player goes on.
    if (m_frame - m_backAt < kReactionFrames * 9 && tapFirst({"BtnNo"})) return;
    // Windows first, each by the behaviour that opened it, then the common claims and closes.
    if (m_quests.answerWindow(*this) || m_shopping.answerWindow(*this) || m_chests.answerWindow(*this)) return;
    if (tapFirst(windowButtons()) || closeWindow()) return;
    if (m_aquarium.stay(*this)) return;
    // On deck with nothing open: errands before the next cast.
    if (!AutoplaySailing::idleOnDeck()) {
        fish();
        return;
    }
    if (m_sailing.sellWhenFull(*this) || m_quests.openBook(*this) || m_chests.openChest(*this) ||
        m_shopping.goShopping(*this) || m_maps.lookAtMaps(*this) || m_items.buyLure(*this) || m_aquarium.visit(*this) ||
        m_sailing.sailOut(*this))
        return;
    fish();
}

}  // namespace tidewake
