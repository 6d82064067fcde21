/*
 * Opens the book when its marker shows, then claims one reward per look until none can be tapped
 * and closes it.
 */
#include "app/AutoplayQuests.h"

#include "app/Autoplay.h"
#include "app/ScreenReader.h"

namespace tidewake {

bool AutoplayQuests::answerWindow(Autoplay& autoplay) {
    if (!ScreenReader::isShown("UIBookWindow")) return false;
    // tapFirst() passes over a button already tapped twice in a row, so one that stays cannot hold
    // the book open.
    return autoplay.tapFirst({"BtnGetReward"}) || autoplay.closeWindow();
}

namespace {

constexpr int64_t kRevisitFrames = 60 * 60;

}  // namespace

bool AutoplayQuests::openBook(Autoplay& autoplay) {
    if (autoplay.frame() < m_nextLook) return false;
    engine::Ref<engine::SceneObject> book = ScreenReader::findHittable("BookButton");
    if (!book) return false;
    engine::Ref<engine::SceneObject> marker = book->find("Marker");
    if (!marker || !marker->activeInHierarchy()) return false;
    if (!autoplay.tapObject(*book, "BookButton")) return false;
    // At 60 frames a second this is a minute, counted from the tap.
    m_nextLook = autoplay.frame() + kRevisitFrames;
    return true;
}

}  // namespace tidewake
