/*
 * Shows or hides the dimming block; colour and draw order are set only on showing, so hiding
 * leaves them as they were.
 */
#include "framework/ui/UIScene.h"

#include "engine/core/math/Color.h"
#include "framework/ui/CanvasHelper.h"

namespace Zelkor {

void UIScene::setActiveBlock(bool active, float alpha) {
    engine::Image* block = m_block.get();
    if (!block) return;
    block->sceneObject().setActive(active);
    if (!active) return;
    block->setColor(engine::Color(0.0f, 0.0f, 0.0f, alpha));
    CanvasHelper::setFront(&transform(), &block->transform());
}

}  // namespace Zelkor
