// The dialog and toast windows: a full-screen root with the window class and a canvas group,
// the dimmed catcher behind the body (tap outside), the body, and the screen block in front
// that swallows input while the window fades.

#include <string>

#include "content/ContentParts.h"
#include "content/shell/ShellBuild.h"
#include "content/shell/WindowBuild.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/windows/base/UIGoldToastWindow.h"
#include "game/windows/base/UIMessageWindow.h"
#include "game/windows/base/UIPackageToastWindow.h"
#include "game/windows/base/UIToastWindow.h"

namespace tidewake::content {

namespace {

// The dialog: description, Ok, Yes and No along the bottom, close at the top right.
engine::Ref<engine::SceneObject> makeMessageWindow(const std::string& name) {
    // The parts come back with root, block and body; the screen block stays empty until
    // finishWindow fills it. The pieces below hang under the body, so their positions count from
    // its centre.
    WindowParts parts = makeWindow(name, {640.0f, 420.0f});
    engine::Ref<engine::Text> desc = placeText("Desc", parts.body, {0.0f, 40.0f}, {560.0f, 240.0f}, 30);
    // With centred pivots the button reaches 290 + 32 = 322 across and 180 + 32 = 212 up, against
    // body half sizes of 320 and 210, so it covers the corner and juts out by 2 units.
    engine::Ref<engine::Button> close =
        placeButton("BtnClose", parts.body, {290.0f, 180.0f}, {64.0f, 64.0f}, "ui_button_close");
    // Ok spans -100 to 100, Yes -220 to -20 and No 20 to 220 on the same row, so Ok overlaps the
    // other two. They are alternatives, and the window gets a reference to each of them so that it
    // can choose.
    engine::Ref<engine::Button> ok =
        placeButton("BtnOk", parts.body, {0.0f, -150.0f}, {200.0f, 72.0f}, "ui_button_yellow", 2240);
    engine::Ref<engine::Button> yes =
        placeButton("BtnYes", parts.body, {-120.0f, -150.0f}, {200.0f, 72.0f}, "ui_button_yellow", 2241);
    engine::Ref<engine::Button> no =
        placeButton("BtnNo", parts.body, {120.0f, -150.0f}, {200.0f, 72.0f}, "ui_button_gray", 2242);
    UIMessageWindow& window = finishWindow<UIMessageWindow>(parts);
    window.m_btnClose = close;
    window.m_btnOk = ok;
    window.m_btnYes = yes;
    window.m_btnNo = no;
    window.m_desc = desc;
    engine::Ref<UIMessageWindow> self(&window);
    // Ok and Yes share one handler, so a notice with one button and a question with two report
    // agreement the same way.
    ok->onClick().addAuthoredListener([self] { if (self) self->onClickYes(); });
    yes->onClick().addAuthoredListener([self] { if (self) self->onClickYes(); });
    no->onClick().addAuthoredListener([self] { if (self) self->onClickNo(); });
    // Closing goes to onClose and not to onClickNo, so at this point it is kept apart from an
    // explicit No.
    close->onClick().addAuthoredListener([self] { if (self) self->onClose(); });
    return parts.root;
}

// A toast: a strip in the upper middle of the screen, the window below left visible.
template <class W>
W& makeToastWindow(WindowParts& parts, float closeDelay) {
    engine::Ref<engine::Text> desc = makeText("Desc", parts.body, {580.0f, 56.0f}, 28);
    desc->setRaycastTarget(false);
    // W needs m_desc and m_closeDelay besides the members that finishWindow sets.
    W& window = finishWindow<W>(parts);
    window.m_desc = desc;
    window.m_closeDelay = closeDelay;
    return window;
}

// Attaches no window class yet, so a caller can put more pieces on the body before makeToastWindow
// finishes it, as the gold toast does.
WindowParts makeToastParts(const std::string& name, engine::Vector2 size) {
    // A dim alpha of 0 keeps the catcher but leaves it undimmed.
    WindowParts parts = makeWindow(name, size, "ui_toast_bg", 0.0f);
    parts.body->getComponent<engine::RectTransform>()->setAnchoredPosition({0.0f, 180.0f});
    return parts;
}

}  // namespace

void registerShellWindowTemplates() {
    addTemplate("UI/Window/UIMessageWindow/UIMessageWindow", [] { return makeMessageWindow("UIMessageWindow"); });
    // Same layout and same UIMessageWindow class as above; the template path and the root's name
    // are what differ.
    addTemplate("UI/Window/UIUpdateMessageWindow/UIUpdateMessageWindow",
                [] { return makeMessageWindow("UIUpdateMessageWindow"); });
    addTemplate("UI/Window/UIToastWindow/UIToastWindow", [] {
        WindowParts parts = makeToastParts("UIToastWindow", {640.0f, 72.0f});
        makeToastWindow<UIToastWindow>(parts, 1.0f);
        return parts.root;
    });
    addTemplate("UI/Window/UIGoldToastWindow/UIGoldToastWindow", [] {
        WindowParts parts = makeToastParts("UIGoldToastWindow", {640.0f, 120.0f});
        placeIcon("IconGold", parts.body, {-60.0f, -28.0f}, {48.0f, 48.0f}, "ui_icon_gold");
        engine::Ref<engine::Text> gold =
            placeText("TextGold", parts.body, {60.0f, -28.0f}, {240.0f, 48.0f}, 32);
        UIGoldToastWindow& window = makeToastWindow<UIGoldToastWindow>(parts, 1.0f);
        // makeText takes no position, so the description is moved here. At 24 with height 56 it
        // spans -4 to 52, and the gold row at -28 with height 48 spans -52 to -4, so the two lines
        // meet without overlapping.
        window.m_desc->getComponent<engine::RectTransform>()->setAnchoredPosition({0.0f, 24.0f});
        window.m_textGold = gold;
        return parts.root;
    });
    addTemplate("UI/Window/UIPackageToastWindow/UIPackageToastWindow", [] {
        // Longer: a package lists several lines.
        WindowParts parts = makeToastParts("UIPackageToastWindow", {640.0f, 160.0f});
        UIPackageToastWindow& window = makeToastWindow<UIPackageToastWindow>(parts, 1.5f);
        // Replaces the one-line height of 56 set by makeToastWindow; 140 in a body of 160 leaves
        // 10 units above and below.
        window.m_desc->getComponent<engine::RectTransform>()->setSizeDelta({580.0f, 140.0f});
        return parts.root;
    });
}

}  // namespace tidewake::content
