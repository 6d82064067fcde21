/*
 * Taps chest icons and answers the window that follows; openChest() leaves the tapped icon's name
 * in m_lastIcon, and answerWindow() adds it to videoChests, which openChest() skips from then on.
 */
#include "app/AutoplayChests.h"

#include "app/Autoplay.h"
#include "app/ScreenReader.h"

namespace tidewake {

namespace {

constexpr int64_t kOpeningFrames = 60;

}  // namespace

bool AutoplayChests::answerWindow(Autoplay& autoplay) {
    if (!ScreenReader::isShown("UIChestInfoWindow")) return false;
    if (autoplay.tapFirst({"BtnGet"})) return true;
    // With neither button in reach, false passes the window on to the common claims and closes in
    // Autoplay::look().
    if (!ScreenReader::findHittable("BtnAdsGet")) return false;
    if (!m_lastIcon.empty()) autoplay.memory().videoChests.insert(m_lastIcon);
    return autoplay.closeWindow();
}

bool AutoplayChests::openChest(Autoplay& autoplay) {
    engine::Ref<engine::SceneObject> strip = ScreenReader::findShown("UIPlayChestNotificator");
    // The icons stand in the strip's list content.
    engine::Ref<engine::SceneObject> content = strip ? strip->find("Content") : engine::Ref<engine::SceneObject>();
    if (!content) return false;
    const std::set<std::string>& videoOnly = autoplay.memory().videoChests;
    for (const engine::SceneObject* icon : content->children()) {
        if (!icon || videoOnly.count(icon->name()) || !ScreenReader::isHittable(*icon)) continue;
        if (!autoplay.tapObject(*icon, "chest " + icon->name())) continue;
        // Set only after a tap that went through, so a video-only window marks the icon that was
        // touched.
        m_lastIcon = icon->name();
        // The chest opens before its window shows.
        autoplay.pause(kOpeningFrames);
        return true;
    }
    return false;
}

}  // namespace tidewake
