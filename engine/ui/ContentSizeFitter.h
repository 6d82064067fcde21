#pragma once
// Sizes its own rectangle to the minimum or preferred size of its content (the layout elements
// on its object, such as a text or a layout group), per axis, keeping the anchors.

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return m_horizontal; }
    void setHorizontalFit(FitMode mode) { m_horizontal = mode; }
    FitMode verticalFit() const { return m_vertical; }
    void setVerticalFit(FitMode mode) { m_vertical = mode; }

    void setLayoutHorizontal() override { fit(0); }
    void setLayoutVertical() override { fit(1); }

    void onAwake() override;
    void onDestroy() override;

private:
    void fit(int axis);

    FitMode m_horizontal = FitMode::Unconstrained;
    FitMode m_vertical = FitMode::Unconstrained;
};

}  // namespace engine
