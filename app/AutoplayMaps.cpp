#include "app/AutoplayMaps.h"

#include <limits>
#include <string>

#include "app/Autoplay.h"
#include "app/AutoplaySailing.h"
#include "app/ScreenReader.h"

namespace tidewake {

namespace {

// Between two looks at the maps (frames).
constexpr int64_t kLookFrames = 60 * 60 * 5;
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

void AutoplayMaps::castMade() {
    if (m_trialCasts < 0) return;
    if (++m_trialCasts < kTrialCasts) return;
    m_goBack = m_trialCatches < kTrialCatches;
    m_trialCasts = -1;
}

void AutoplayMaps::fishLanded() {
    if (m_trialCasts >= 0) ++m_trialCatches;
}

bool AutoplayMaps::lookAtMaps(Autoplay& autoplay) {
    if (!m_goBack && (autoplay.frame() < m_nextLook || rodLevel() < m_readyRodLevel)) return false;
    // A new map is tried from the port with an empty hold; a failed trial ends wherever it ends.
    if (!m_goBack) {
        if (AutoplaySailing::where() != AutoplaySailing::Where::Port) return false;
        int count = 0, capacity = 0;
        if (!AutoplaySailing::readHold(count, capacity) || count > 0) return false;
    }
    engine::Ref<engine::SceneObject> book = ScreenReader::findHittable("BookButton");
    if (!book || !autoplay.tapObject(*book, m_goBack ? "BookButton, back to the last map" : "BookButton for the maps"))
        return false;
    m_aim = m_goBack ? Aim::Back : Aim::Forward;
    m_asked = false;
    m_tabTaps = 0;
    m_nextLook = autoplay.frame() + kLookFrames;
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
    if (m_asked) {
        // "Sail to ...?": yes. Without the question (the card did nothing), the visit ends.
        if (autoplay.tapFirst({"BtnYes"})) {
            if (m_aim == Aim::Forward) {
                m_trialCasts = 0;
                m_trialCatches = 0;
            } else {
                m_goBack = false;
                m_readyRodLevel = rodLevel() + kRetryRodLevels;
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
        m_goBack = false;
        endVisit(autoplay);
        return true;
    }
    m_asked = true;
    auto name = ScreenReader::shownUnder(*chosen, "NamePanel");
    return autoplay.tapObject(*chosen, "sail to " + (name.empty() ? std::string("another map") : ScreenReader::textUnder(*name.front())));
}

}  // namespace tidewake
