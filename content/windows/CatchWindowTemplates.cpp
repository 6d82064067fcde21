// The catch-result windows: the landed fish, the lost bait and the bait tips.

#include <string>
#include <vector>

#include "content/ContentParts.h"
#include "content/shell/ShellBuild.h"
#include "content/shell/WindowBuild.h"
#include "content/windows/FishCardBuild.h"
#include "engine/ui/Image.h"
#include "game/services/names/eWindow.h"
#include "game/windows/catch/UIBaitTipLayoutGroup.h"
#include "game/windows/catch/UIBaitTipWindow.h"
#include "game/windows/catch/UIFailedWindow.h"
#include "game/windows/catch/UISuccessWindow.h"

namespace tidewake::content {

namespace {

// Builds the windows that follow a catch attempt and registers a builder for each. Every builder
// places its widgets in a fresh frame, takes the window component from finishWindow, fills that
// component's fields and routes the clicks to it. The success and bait tip windows reuse the fish
// card helpers from FishCardBuild.h, while the failed window draws its own row of stars.
constexpr int32_t kTextSuccess = 2013;
constexpr int32_t kTextKeep = 2249;
constexpr int32_t kTextUseBait = 2250;
constexpr int32_t kTextBaitTips = 2251;
constexpr int32_t kTextBaitEaten = 2520;
constexpr int32_t kTextRecoverBait = 2521;
// The star row's starting x in makeFailedWindow is worked out for this count, so change the two
// together.
constexpr int32_t kStarCount = 4;

// No close button is placed: the player goes on through keep or use-as-bait, or opens the tips.
engine::Ref<engine::SceneObject> makeSuccessWindow() {
    WindowParts parts = makeWindow("UISuccessWindow", {860.0f, 940.0f});
    placeText("Title", parts.body, {0.0f, 400.0f}, {600.0f, 72.0f}, 48, kTextSuccess);
    engine::Ref<UIFishLayoutGroupItem> card = placeFishCard(parts.body, {0.0f, 200.0f});
    engine::Ref<engine::Text> name = placeText("TextName", parts.body, {0.0f, 40.0f}, {700.0f, 64.0f}, 42);
    placeIcon("IconGold", parts.body, {-170.0f, -60.0f}, {56.0f, 56.0f}, "ui_icon_gold");
    engine::Ref<engine::Text> price =
        placeText("TextPrice", parts.body, {-20.0f, -60.0f}, {240.0f, 56.0f}, 38);
    engine::Ref<engine::Text> bonus =
        placeText("TextBonusPrice", parts.body, {190.0f, -60.0f}, {180.0f, 56.0f}, 32);
    bonus->setColor(kBonusPriceColor);
    // Only the listener at the end ties this button to the window; no field holds it.
    engine::Ref<engine::Button> tips = placeButton("BtnBaitTip", parts.body, {0.0f, -190.0f}, {260.0f, 72.0f},
                                                   "ui_button_gray", kTextBaitTips);
    engine::Ref<engine::Button> keep = placeButton("BtnCarry", parts.body, {-200.0f, -350.0f},
                                                   {320.0f, 104.0f}, "ui_button_yellow", kTextKeep);
    engine::Ref<engine::Button> useBait = placeButton("BtnUseBait", parts.body, {200.0f, -350.0f},
                                                      {320.0f, 104.0f}, "ui_button_blue", kTextUseBait);
    // The targets of the keep and use-as-bait tutorial steps.
    keep->sceneObject().setTag("TutorialCarry");
    // Tags are looked up by their text, so renaming one here means renaming it wherever the
    // tutorial searches for it.
    useBait->sceneObject().setTag("TutorialUseBait");
    UISuccessWindow& window = finishWindow<UISuccessWindow>(parts);
    window.m_fishLayoutGroupItem = card;
    window.m_textName = name;
    window.m_textPrice = price;
    window.m_textBonusPrice = bonus;
    // The window receives the rectangles of the two buttons, not the buttons themselves, so it can
    // tell where they are and how large. Their clicks are wired separately below.
    window.m_rectCarryButton = keep->getComponent<engine::RectTransform>();
    window.m_rectUseBaitButton = useBait->getComponent<engine::RectTransform>();
    engine::Ref<UISuccessWindow> self(&window);
    keep->onClick().addAuthoredListener([self] { if (self) self->onCarray(); });
    useBait->onClick().addAuthoredListener([self] { if (self) self->onUseBait(); });
    tips->onClick().addAuthoredListener([self] { if (self) self->onOpenBaitTipWindow(); });
    return parts.root;
}

engine::Ref<engine::SceneObject> makeFailedWindow() {
    WindowParts parts = makeWindow("UIFailedWindow", {760.0f, 640.0f});
    placeText("TextDesc", parts.body, {0.0f, 180.0f}, {640.0f, 120.0f}, 40, kTextBaitEaten);
    // Filled from left to right, so index i in m_imgStars is the star named "Star" plus i.
    std::vector<engine::Ref<engine::Image>> stars;
    for (int32_t i = 0; i < kStarCount; ++i) {
        // The stars land at x = -114, -38, 38 and 114, a row centred on the body with 12 units
        // between the 64-wide images. The start is half the row's span: 76 * 3 / 2 = 114. A fifth
        // star would need -152 to stay centred.
        stars.push_back(placeIcon("Star" + std::to_string(i), parts.body,
                                  {-114.0f + 76.0f * static_cast<float>(i), 20.0f}, {64.0f, 64.0f}, "ui_star",
                                  kStarColor));
    }
    engine::Ref<engine::Button> recover = placeButton("BtnAdsRecovery", parts.body, {0.0f, -170.0f},
                                                      {360.0f, 104.0f}, "ui_button_blue", kTextRecoverBait);
    engine::Ref<engine::Button> close =
        placeButton("BtnClose", parts.body, {340.0f, 280.0f}, {72.0f, 72.0f}, "ui_button_close");
    UIFailedWindow& window = finishWindow<UIFailedWindow>(parts);
    // Copies the vector of references; the window and this function refer to the same images.
    window.m_imgStars = stars;
    engine::Ref<UIFailedWindow> self(&window);
    // Recovering the bait and closing are separate handlers, so the close button never starts a
    // recovery by itself.
    recover->onClick().addAuthoredListener([self] { if (self) self->onAdsRecovery(); });
    close->onClick().addAuthoredListener([self] { if (self) self->onClose(); });
    return parts.root;
}

engine::Ref<engine::SceneObject> makeBaitTipWindow() {
    WindowParts parts = makeWindow("UIBaitTipWindow", {860.0f, 860.0f});
    // Placed without a string id, unlike the fixed text of the failed window, so the window
    // supplies the wording through m_desc.
    engine::Ref<engine::Text> desc = placeText("TextDesc", parts.body, {0.0f, 350.0f}, {740.0f, 96.0f}, 34);
    // The same grid helper as the hold window's, with another list class as its template argument.
    // The list covers y from -360 to 280, below the description, whose lower edge is at 302. Four
    // 180-wide cards use 720 of its 800 units.
    engine::Ref<UIBaitTipLayoutGroup> list =
        makeFishList<UIBaitTipLayoutGroup>("BaitTipList", parts.body, {0.0f, -40.0f}, {800.0f, 640.0f}, 4);
    engine::Ref<engine::Button> close =
        placeButton("BtnClose", parts.body, {390.0f, 390.0f}, {72.0f, 72.0f}, "ui_button_close");
    UIBaitTipWindow& window = finishWindow<UIBaitTipWindow>(parts);
    window.m_desc = desc;
    window.m_uiBaitTipLayoutGroup = list;
    engine::Ref<UIBaitTipWindow> self(&window);
    close->onClick().addAuthoredListener([self] { if (self) self->onClose(); });
    return parts.root;
}

}  // namespace

// Passes builders, not finished windows. The fish card template that these windows rely on is
// registered by registerCarryWindowTemplates, so both functions belong in the content set-up.
void registerCatchWindowTemplates() {
    addTemplate(std::string(eWindow::SuccessWindow), [] { return makeSuccessWindow(); });
    addTemplate(std::string(eWindow::FailedlWindow), [] { return makeFailedWindow(); });
    addTemplate(std::string(eWindow::BaitTipWindow), [] { return makeBaitTipWindow(); });
}

}  // namespace tidewake::content
