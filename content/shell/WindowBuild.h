#pragma once
// Builders shared by every window template: the full-screen root with the window class and a
// canvas group, the catcher behind the body (tap outside), the body, the screen block in front
// that swallows input while the window fades, and the pieces placed on a body. Every piece
// takes its position (canvas units from the parent's centre) before its size.

#include <cstdint>
#include <string>

#include "content/shell/ShellBuild.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/windows/base/UIWindowBlock.h"

namespace tidewake::content {

struct WindowParts {
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::SceneObject> block;
    engine::Ref<engine::SceneObject> body;
    engine::Ref<engine::SceneObject> screenBlock;
};

// The font size of a button's table label unless the window says otherwise.
inline constexpr int32_t kButtonLabelFont = 30;

// Root, catcher (dimmed to dimAlpha) and body; the screen block is added by finishWindow.
WindowParts makeWindow(const std::string& name, engine::Vector2 bodySize,
                       const std::string& bodySprite = "ui_window_bg", float dimAlpha = 0.6f);

// The screen block, then the window class W, added last so that it wakes with every authored
// reference set.
template <class W>
W& finishWindow(WindowParts& parts) {
    parts.screenBlock = makeStretched("ScreenBlock", parts.root);
    addImage(parts.screenBlock, "", engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    W& window = *parts.root->template addComponent<W>();
    window.m_screenBlock = parts.screenBlock;
    window.m_windowBlock = parts.block->template getComponent<UIWindowBlock>();
    window.m_windowTransform = parts.body->template getComponent<engine::RectTransform>();
    return window;
}

// An object of that size at position under parent.
engine::Ref<engine::SceneObject> placeRect(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                           engine::Vector2 position, engine::Vector2 size);
// A text that lets taps through; labelId above 0 makes it a string-table label.
engine::Ref<engine::Text> placeText(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                    engine::Vector2 position, engine::Vector2 size, int32_t fontSize,
                                    int32_t labelId = 0);
// A button with a sprite; labelId above 0 adds a string-table label "Text" over it.
engine::Ref<engine::Button> placeButton(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                        engine::Vector2 position, engine::Vector2 size,
                                        const std::string& sprite, int32_t labelId = 0,
                                        int32_t labelFontSize = kButtonLabelFont);
// An image of the UI atlas that lets taps through (icons, marks, stars).
engine::Ref<engine::Image> placeIcon(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                     engine::Vector2 position, engine::Vector2 size,
                                     const std::string& sprite, engine::Color color = engine::Color::white());
// The same switched off until the window shows it (effects, marks, panels).
engine::Ref<engine::SceneObject> placeImage(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                            engine::Vector2 position, engine::Vector2 size,
                                            const std::string& sprite);

}  // namespace tidewake::content
