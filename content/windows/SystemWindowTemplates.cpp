// The pause window, the options, the rating window and the debug panel.

#include <string>

#include "content/ContentParts.h"
#include "content/shell/WindowBuild.h"
#include "engine/ui/InputField.h"
#include "game/services/names/eWindow.h"
#include "game/windows/system/UICheat.h"
#include "game/windows/system/UIOptionWindow.h"
#include "game/windows/system/UIPauseWindow.h"
#include "game/windows/system/UIReviewWindow.h"

namespace tidewake::content {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

// Builds four UI object trees in code (pause window, options, rating window, cheat panel) and
// registers each builder under a string key. A window builder calls makeWindow, places children
// under parts.body, and calls finishWindow to obtain the window component; only then can fields be
// filled and buttons bound, since both need that component. The cheat panel skips these helpers
// and adds its component to a plain rect. Clicks travel from a button's listener through a checked
// Ref into a method of the window, star or panel component.
template <class W, class F>
Ref<engine::Button> boundButton(W& window, const std::string& name, Ref<SceneObject> parent, Vector2 position,
                                Vector2 size, const std::string& sprite, int32_t labelId, F action) {
    Ref<engine::Button> button = placeButton(name, parent, position, size, sprite, labelId);
    // The listener outlives this call, so it captures a Ref by value instead of the plain
    // reference. The Ref is tested on each click, and an empty one makes the click do nothing.
    Ref<W> self(&window);
    button->onClick().addAuthoredListener([self, action] { if (self) action(*self); });
    return button;
}

// The "Paused" text with resume and the count-down below it; no dimmed catcher taps.
Ref<SceneObject> makePauseWindow() {
    WindowParts parts = makeWindow("UIPauseWindow", {520.0f, 420.0f}, "ui_window_bg", 0.7f);
    Ref<engine::Text> text = placeText("TextCount", parts.body, {0.0f, 60.0f}, {400.0f, 160.0f}, 96);
    // The text had to wait in a local until here, because the component that stores it is only
    // available from finishWindow.
    UIPauseWindow& window = finishWindow<UIPauseWindow>(parts);
    window.m_text = text;
    window.m_defaultCount = 3;
    // The two buttons sit 240 apart and are 200 wide, which leaves a gap of 40; widening either by
    // more than that total makes them touch.
    boundButton(window, "BtnResume", parts.body, {-120.0f, -130.0f}, {200.0f, 72.0f}, "ui_button_yellow", 2241,
                [](UIPauseWindow& w) { w.onResume(); });
    boundButton(window, "BtnCountDown", parts.body, {120.0f, -130.0f}, {200.0f, 72.0f}, "ui_button_blue", 0,
                [](UIPauseWindow& w) { w.runCountDown(); });
    return parts.root;
}

// A sound switch row: an on and an off button, each with its image.
void makeSwitch(UIOptionWindow& window, const std::string& name, Ref<SceneObject> panel, float y,
                Ref<engine::Image>& onImage, Ref<engine::Image>& offImage, void (UIOptionWindow::*on)(),
                void (UIOptionWindow::*off)()) {
    // The name is both the visible text and part of the object names: "Music" gives TextMusic,
    // BtnMusicOn and BtnMusicOff. Changing the wording therefore renames the objects as well.
    placeText("Text" + name, panel, {-170.0f, y}, {160.0f, 50.0f}, 28)->setText(name);
    // The member function pointer is copied into the lambda, so it stays usable after makeSwitch
    // returns; the window to call it on arrives with the click.
    Ref<engine::Button> onButton = boundButton(window, "Btn" + name + "On", panel, {20.0f, y}, {140.0f, 60.0f},
                                               "ui_button_blue", 0, [on](UIOptionWindow& w) { (w.*on)(); });
    Ref<engine::Button> offButton = boundButton(window, "Btn" + name + "Off", panel, {170.0f, y}, {140.0f, 60.0f},
                                                "ui_button_gray", 0, [off](UIOptionWindow& w) { (w.*off)(); });
    // onImage and offImage are references to the window's own fields, so these assignments fill
    // the window directly. They rely on placeButton putting the Image on the same object as the
    // Button.
    onImage = onButton->getComponent<engine::Image>();
    offImage = offButton->getComponent<engine::Image>();
}

Ref<SceneObject> makeOptionWindow() {
    WindowParts parts = makeWindow("UIOptionWindow", {620.0f, 760.0f});
    Ref<SceneObject> sound = placeRect("SoundPanel", parts.body, {0.0f, 250.0f}, {560.0f, 160.0f});
    // The four buttons for leaderboard, achievements, save and load become children of this panel.
    // The window keeps the panel in m_objGooglePanel, so hiding or moving it takes all four along.
    Ref<SceneObject> google = placeRect("GooglePanel", parts.body, {0.0f, 10.0f}, {560.0f, 260.0f});
    Ref<engine::Text> version = placeText("TextVersion", parts.body, {0.0f, -340.0f}, {300.0f, 36.0f}, 22);
    Ref<engine::Text> facebook =
        placeText("TextFacebook", parts.body, {140.0f, -250.0f}, {240.0f, 40.0f}, 24);
    UIOptionWindow& window = finishWindow<UIOptionWindow>(parts);
    // The rows are at 40 and -40 in the sound panel, 80 apart with buttons 60 high, so 20 remains
    // between them. The Bgm fields and handlers belong to the row labelled Music, the SE ones to
    // the row labelled Sound.
    makeSwitch(window, "Music", sound, 40.0f, window.m_imgBgmOn, window.m_imgBgmOff, &UIOptionWindow::onBgmOn,
               &UIOptionWindow::onBgmOff);
    makeSwitch(window, "Sound", sound, -40.0f, window.m_imgSEOn, window.m_imgSEOff, &UIOptionWindow::onSEOn,
               &UIOptionWindow::onSEOff);
    boundButton(window, "BtnLeaderboard", google, {-140.0f, 70.0f}, {240.0f, 70.0f}, "ui_button_blue", 0,
                [](UIOptionWindow& w) { w.onLeaderboard(); });
    boundButton(window, "BtnAchievement", google, {140.0f, 70.0f}, {240.0f, 70.0f}, "ui_button_blue", 0,
                [](UIOptionWindow& w) { w.onArchivement(); });
    boundButton(window, "BtnSave", google, {-140.0f, -40.0f}, {240.0f, 70.0f}, "ui_button_yellow", 0,
                [](UIOptionWindow& w) { w.onSave(); });
    boundButton(window, "BtnLoad", google, {140.0f, -40.0f}, {240.0f, 70.0f}, "ui_button_yellow", 0,
                [](UIOptionWindow& w) { w.onLoad(); });
    boundButton(window, "BtnPrivacy", parts.body, {-140.0f, -250.0f}, {240.0f, 64.0f}, "ui_button_gray", 0,
                [](UIOptionWindow& w) { w.onPrivacy(); });
    Ref<engine::Button> like = boundButton(window, "BtnFacebook", parts.body, {140.0f, -250.0f}, {240.0f, 64.0f},
                                           "ui_button_blue", 0, [](UIOptionWindow& w) { w.onFaceBookLikeIt(); });
    facebook->transform().setParent(&like->transform(), false);
    boundButton(window, "BtnClose", parts.body, {280.0f, 350.0f}, {64.0f, 64.0f}, "ui_button_close", 0,
                [](UIOptionWindow& w) { w.onClose(); });
    window.m_textVersion = version;
    window.m_objGooglePanel = google;
    // The window receives the panel's RectTransform rather than the object; both switch rows hang
    // under it and follow any move.
    window.m_rectSoundPanel = sound->getComponent<engine::RectTransform>();
    window.m_textFacebook = facebook;
    return parts.root;
}

// The star row works apart from the window's own buttons: each star's click goes to its own
// UIReviewGrade, and the window only receives the controller that sits on the row.
Ref<SceneObject> makeReviewWindow() {
    WindowParts parts = makeWindow("UIReviewWindow", {600.0f, 380.0f});
    Ref<SceneObject> row = placeRect("Stars", parts.body, {0.0f, 40.0f}, {500.0f, 100.0f});
    Ref<UIReviewGradeController> stars = row->addComponent<UIReviewGradeController>();
    // x runs from -200 in steps of 100, so i = 0 to 4 gives -200, -100, 0, 100 and 200, named
    // Star1 to Star5 from left to right. At 90 wide the stars stay 10 apart.
    for (int i = 0; i < 5; ++i) {
        Ref<SceneObject> star =
            placeRect("Star" + std::to_string(i + 1), row, {-200.0f + 100.0f * i, 0.0f}, {90.0f, 90.0f});
        Ref<engine::Image> icon = addImage(star, "");
        Ref<UIReviewGrade> grade = star->addComponent<UIReviewGrade>();
        grade->m_imgIcon = icon;
        Ref<engine::Button> button = star->addComponent<engine::Button>();
        // grade is local to the loop body and captured by value, so each button keeps its own
        // star's component.
        button->onClick().addAuthoredListener([grade] { if (grade) grade->onClick(); });
    }
    UIReviewWindow& window = finishWindow<UIReviewWindow>(parts);
    window.m_uiReviewGradeController = stars;
    boundButton(window, "BtnRateIt", parts.body, {0.0f, -120.0f}, {240.0f, 72.0f}, "ui_button_yellow", 2240,
                [](UIReviewWindow& w) { w.onRateIt(); });
    return parts.root;
}

// The label is a separate child object, slightly smaller than the field's background, and
// setTextComponent links it to the field. Without that link the InputField would have no text to
// show its content in.
Ref<engine::InputField> makeInput(const std::string& name, Ref<SceneObject> parent, float y) {
    Ref<SceneObject> object = placeRect(name, parent, {0.0f, y}, {240.0f, 56.0f});
    addImage(object, "ui_slot_bg");
    Ref<engine::Text> text = placeText("Text", object, {0.0f, 0.0f}, {230.0f, 50.0f}, 24);
    Ref<engine::InputField> field = object->addComponent<engine::InputField>();
    field->setTextComponent(text);
    return field;
}

// A drop-up button at the lower left with the panel of four fields above it.
Ref<SceneObject> makeCheat() {
    // The empty parent makes this a root object of its own, which the function returns to be used
    // as the template.
    Ref<SceneObject> root = placeRect("UICheat", {}, {-500.0f, -300.0f}, {260.0f, 340.0f});
    Ref<SceneObject> panel = placeRect("CheatPanel", root, {0.0f, 40.0f}, {260.0f, 280.0f});
    addImage(panel, "ui_window_bg", engine::Color(1.0f, 1.0f, 1.0f, 0.8f));
    // The fields step down by 66 (100, 34, -32, -98); with a height of 56 this keeps 10 between
    // them.
    Ref<engine::InputField> gold = makeInput("InputGold", panel, 100.0f);
    Ref<engine::InputField> power = makeInput("InputPower", panel, 34.0f);
    Ref<engine::InputField> length = makeInput("InputLength", panel, -32.0f);
    Ref<engine::InputField> grade = makeInput("InputBaitGrade", panel, -98.0f);
    // The panel starts closed. The drop-up button is placed under root and not under the panel,
    // because a child of an inactive object is hidden too and could not be clicked to open it.
    panel->setActive(false);
    Ref<engine::Button> drop =
        placeButton("BtnDropUp", root, {0.0f, -140.0f}, {120.0f, 50.0f}, "ui_button_gray");
    Ref<UICheat> cheat = root->addComponent<UICheat>();
    cheat->m_objCheatPanel = panel;
    cheat->m_goldInputField = gold;
    cheat->m_powerInputField = power;
    cheat->m_lengthInputField = length;
    cheat->m_gradeInputField = grade;
    drop->onClick().addAuthoredListener([cheat] { if (cheat) cheat->onClickDropUpButton(); });
    return root;
}

}  // namespace

// Passes the builder functions themselves, so nothing is built here. The builders are local to
// this source file, which makes this function the only way to reach them from outside. The keys
// must match the ones used to request the windows.
void registerSystemWindowTemplates() {
    addTemplate(std::string(eWindow::PauseWindow), makePauseWindow);
    addTemplate(std::string(eWindow::OptionWindow), makeOptionWindow);
    addTemplate(std::string(eWindow::ReviewWindow), makeReviewWindow);
    addTemplate("UI/Cheat/UICheat", makeCheat);
}

}  // namespace tidewake::content
