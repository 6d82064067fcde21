/*
 * Keeps the fill amount in range and takes sizes from the sprite; without a sprite the preferred
 * size is 0 and setNativeSize changes nothing.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteMetrics.h"

namespace engine {

void Image::setFillAmount(float amount) { m_fillAmount = std::isnan(amount) ? 0.0f : Mathf::clamp01(amount); }

void Image::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !m_sprite) return;
    // While the anchors are apart, sizeDelta is relative to the parent's size, so they are brought
    // together first.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(SpriteMetrics::size(*m_sprite));
}

float Image::preferredWidth() const { return m_sprite ? SpriteMetrics::size(*m_sprite).x : 0.0f; }
float Image::preferredHeight() const { return m_sprite ? SpriteMetrics::size(*m_sprite).y : 0.0f; }

}  // namespace engine
