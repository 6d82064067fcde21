/*
 * Shifts the panel's anchored position by its stored offset on very tall screens and leaves it
 * alone on others.
 */
#include "framework/ui/UIIphoneXAnchoredPositionAdjust.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/console/Console.h"

namespace Zelkor {

void UIIphoneXAnchoredPositionAdjust::adjust() {
    const float ratio =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // 1080 x 2160 is exactly 0.5 and stays; 1080 x 2340 is about 0.46 and moves.
    if (!(ratio < 0.5f)) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    Console::assert_(rect != nullptr, "obj is null");
    if (rect) rect->setAnchoredPosition(rect->anchoredPosition() + m_anchoredPositionOffset);
}

}  // namespace Zelkor
