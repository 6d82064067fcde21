#pragma once
// Builders shared by every window template: the full-screen root with the window class and a
// canvas group, the catcher behind the body (tap outside), the body, the screen block in front
// that swallows input while the window fades, and labelled buttons.

#include <string>

#include "content/shell/ShellBuild.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/window/UIWindowBlock.h"

namespace tidewake::content {

struct WindowParts {
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::SceneObject> block;
    engine::Ref<engine::SceneObject> body;
    engine::Ref<engine::SceneObject> screenBlock;
};

// Root, catcher (dimmed to dimAlpha) and body; the screen block is added by finishWindow.
WindowParts makeWindow(const std::string& name, engine::Vector2 bodySize, const std::string& bodySprite,
                       float dimAlpha);

// A button with a sprite at a position of parent; labelId > 0 adds a string-table label.
engine::Ref<engine::Button> makeButton(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                       engine::Vector2 position, engine::Vector2 size, const std::string& sprite,
                                       int32_t labelId);

// A text at position under parent that lets taps through.
engine::Ref<engine::Text> makeLabel(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                    engine::Vector2 position, engine::Vector2 size, int32_t fontSize);

// The screen block, then the window class W, added last so that it wakes with every authored
// reference set.
template <class W>
W& finishWindow(WindowParts& parts) {
    parts.screenBlock = makeStretched("ScreenBlock", parts.root);
    addImage(parts.screenBlock, "", engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    W& window = *parts.root->addComponent<W>();
    window.m_screenBlock = parts.screenBlock;
    window.m_windowBlock = parts.block->getComponent<UIWindowBlock>();
    window.m_windowTransform = parts.body->getComponent<engine::RectTransform>();
    return window;
}

}  // namespace tidewake::content
