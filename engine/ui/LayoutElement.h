/*
 * Stores layout wishes and hands them back through the layout interfaces. Setters keep the value
 * exactly as given, without clamping, and start no layout pass themselves, so a change shows only
 * once a layout calculation reads it.
 */
#pragma once
// Sizes a rectangle asks of the layout groups above it, over what its content would give
// (priority 1). A negative value means "not set".

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return m_ignoreLayout; }
    void setIgnoreLayout(bool on) { m_ignoreLayout = on; }
    float minWidth() const override { return m_minWidth; }
    void setMinWidth(float v) { m_minWidth = v; }
    float minHeight() const override { return m_minHeight; }
    void setMinHeight(float v) { m_minHeight = v; }
    float preferredWidth() const override { return m_preferredWidth; }
    void setPreferredWidth(float v) { m_preferredWidth = v; }
    float preferredHeight() const override { return m_preferredHeight; }
    void setPreferredHeight(float v) { m_preferredHeight = v; }
    float flexibleWidth() const override { return m_flexibleWidth; }
    void setFlexibleWidth(float v) { m_flexibleWidth = v; }
    float flexibleHeight() const override { return m_flexibleHeight; }
    void setFlexibleHeight(float v) { m_flexibleHeight = v; }
    int layoutPriority() const override { return m_priority; }
    void setLayoutPriority(int p) { m_priority = p; }

private:
    bool m_ignoreLayout = false;
    // Sizes start out as not set, so a new element states no size of its own until a setter is
    // called. Zero is different: it is a real request for no room, so use a negative value to
    // withdraw a size.
    float m_minWidth = -1.0f, m_minHeight = -1.0f;
    float m_preferredWidth = -1.0f, m_preferredHeight = -1.0f;
    float m_flexibleWidth = -1.0f, m_flexibleHeight = -1.0f;
    int m_priority = 1;
};

}  // namespace engine
