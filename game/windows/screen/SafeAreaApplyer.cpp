/*
 * The transform is looked up once on waking, and each update turns the safe area from pixels into
 * fractions of the screen.
 */
#include "game/windows/screen/SafeAreaApplyer.h"

#include "engine/ui/Screen.h"

namespace tidewake {

void SafeAreaApplyer::onAwake() { m_rectTransform = sceneObject().getComponent<engine::RectTransform>(); }

void SafeAreaApplyer::onUpdate() {
    engine::RectTransform* rect = m_rectTransform.get();
    if (!rect) return;
    const engine::Rect area = engine::Screen::safeArea();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // On a 1000 x 2000 screen, an area at (0, 100) sized 1000 x 1800 gives anchors (0, 0.05) and
    // (1, 0.95).
    rect->setAnchorMin({area.x / w, area.y / h});
    rect->setAnchorMax({(area.x + area.width) / w, (area.y + area.height) / h});
}

}  // namespace tidewake
