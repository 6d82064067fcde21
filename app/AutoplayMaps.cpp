#include "app/AutoplayMaps.h"

#include <limits>
#include <string>

#include "app/Autoplay.h"
#include "app/AutoplaySailing.h"
#include "app/ScreenReader.h"

namespace tidewake {

namespace {

// Between two looks at the maps (seconds of the wall clock).
constexpr int64_t kLookSeconds = 60 * 5;
constexpr int64_t kTabTurnFrames = 60;
constexpr int kMaxTabTaps = 6;
// A new map is kept when its first kTrialCasts casts land at least kTrialCatches fish.
constexpr int kTrialCasts = 12;
constexpr int kTrialCatches = 4;
// After a failed trial, the rod levels to gain before the next try.
constexpr int64_t kRetryRodLevels = 2;

bool shownIn(const engine::SceneObject& card, const char* name) { return !ScreenReader::shownUnder(card, name).empty(); }

}  // namespace

int64_t AutoplayMaps::rodLevel() {
    engine::Ref<engine::SceneObject> box = ScreenReader::findShown("BoxMenuButton");
    engine::Ref<engine::SceneObject> level = box ? box->find("RodLevel") : engine::Ref<engine::SceneObject>();
    if (!level || !level->activeInHierarchy()) return -1;
    const int64_t shown = ScreenReader::numberIn(ScreenReader::textUnder(*level));
    // "Max" carries no digits.
    return shown < 0 ? std::numeric_limits<int32_t>::max() : shown;
}

void AutoplayMaps::castMade(AutoplayMemory& memory) {
    if (memory.trialCasts < 0) return;
    if (++memory.trialCasts < kTrialCasts) return;
    memory.goBack = memory.trialCatches < kTrialCatches;
    memory.trialCasts = -1;
}

void AutoplayMaps::fishLanded(AutoplayMemory& memory) {
    if (memory.trialCasts >= 0) ++memory.trialCatches;
}

bool AutoplayMaps::lookAtMaps(Autoplay& autoplay) {
    AutoplayMemory& memory = autoplay.memory();
    if (!memory.goBack && (!autoplay.due(memory.lastMapLook, kLookSeconds) || rodLevel() < memory.readyRodLevel))
        return false;
    // A new map is tried from the port with an empty hold; a failed trial ends wherever it ends.
    if (!memory.goBack) {
        if (AutoplaySailing::where() != AutoplaySailing::Where::Port) return false;
        int count = 0, capacity = 0;
        if (!AutoplaySailing::readHold(count, capacity) || count > 0) return false;
    }
    engine::Ref<engine::SceneObject> book = ScreenReader::findHittable("BookButton");
    if (!book ||
        !autoplay.tapObject(*book, memory.goBack ? "BookButton, back to the last map" : "BookButton for the maps"))
        return false;
    m_aim = memory.goBack ? Aim::Back : Aim::Forward;
    m_asked = false;
    m_tabTaps = 0;
    memory.lastMapLook = autoplay.clockTicks();
    return true;
}

bool AutoplayMaps::answerWindow(Autoplay& autoplay) {
    if (m_aim == Aim::None) return false;
    engine::Ref<engine::SceneObject> book = ScreenReader::findShown("UIBookWindow");
    if (!book) {
        // Closed, or gone with the scene change the question started.
        m_aim = Aim::None;
        return false;
    }
    return answerBook(autoplay, *book);
}

void AutoplayMaps::endVisit(Autoplay& autoplay) {
    if (autoplay.closeWindow()) m_aim = Aim::None;
}

bool AutoplayMaps::answerBook(Autoplay& autoplay, const engine::SceneObject& window) {
    AutoplayMemory& memory = autoplay.memory();
    if (m_asked) {
        // "Sail to ...?": yes. Without the question (the card did nothing), the visit ends.
        if (autoplay.tapFirst({"BtnYes"})) {
            if (m_aim == Aim::Forward) {
                memory.trialCasts = 0;
                memory.trialCatches = 0;
            } else {
                memory.goBack = false;
                memory.readyRodLevel = rodLevel() + kRetryRodLevels;
            }
            return true;
        }
        endVisit(autoplay);
        return true;
    }
    auto cards = ScreenReader::shownUnder(window, "UIMapLayoutGroupItem");
    if (cards.empty()) {
        // The book opens on its quest tab: the map tab first.
        if (++m_tabTaps > kMaxTabTaps) endVisit(autoplay);
        else if (autoplay.tapFirst({"TabItem2"})) autoplay.pause(kTabTurnFrames);
        else autoplay.pause(kTabTurnFrames / 2);
        return true;
    }
    // Cards stand in map order: forward, the last open map after the current one; back, the
    // open map right before it.
    engine::Ref<engine::SceneObject> chosen;
    bool pastCurrent = false;
    for (const auto& card : cards) {
        if (shownIn(*card, "CurPanel")) {
            pastCurrent = true;
            continue;
        }
        if (!shownIn(*card, "MovePanel") || !ScreenReader::isHittable(*card)) continue;
        if (m_aim == Aim::Forward ? pastCurrent : !pastCurrent) chosen = card;
    }
    if (!chosen) {
        memory.goBack = false;
        endVisit(autoplay);
        return true;
    }
    m_asked = true;
    auto name = ScreenReader::shownUnder(*chosen, "NamePanel");
    return autoplay.tapObject(*chosen, "sail to " + (name.empty() ? std::string("another map") : ScreenReader::textUnder(*name.front())));
}

}  // namespace tidewake
