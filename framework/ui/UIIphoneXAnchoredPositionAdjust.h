#pragma once
// A panel that moves itself by an authored offset on screens taller than 1:2.

#include "engine/core/math/Vector2.h"
#include "framework/ui/UIPanel.h"

namespace Zelkor {

class UIIphoneXAnchoredPositionAdjust : public UIPanel {
public:
    // The authored offset in canvas units; zero by default.
    engine::Vector2 anchoredPositionOffset() const { return m_anchoredPositionOffset; }
    void setAnchoredPositionOffset(engine::Vector2 offset) { m_anchoredPositionOffset = offset; }

protected:
    // Adds the offset to the anchored position when width / height < 0.5 (again on every call).
    void adjust();

private:
    engine::Vector2 m_anchoredPositionOffset;
};

}  // namespace Zelkor
