// The book window (quest board, fish catalogue, map list) with its quest and map cards, and the
// map window.

#include <string>

#include "content/ContentParts.h"
#include "content/windows/FishCardBuild.h"
#include "content/windows/GameWindowBuild.h"
#include "game/services/names/eWindow.h"
#include "game/windows/book/UIBookWindow.h"
#include "game/windows/book/UIBookWindowTabItem.h"
#include "game/windows/book/UICatalogLayoutGroup.h"
#include "game/windows/book/UIMapLayoutGroup.h"
#include "game/windows/book/UIMapLayoutGroupItem.h"
#include "game/windows/book/UIMapWindow.h"
#include "game/windows/book/UIQuestLayoutGroup.h"
#include "game/windows/book/UIQuestLayoutGroupItem.h"
#include "game/windows/base/eBookTab.h"
#include "game/windows/fish/UIFishLayoutGroup.h"

namespace tidewake::content {

namespace {

// These paths serve twice: as the key under which a card is registered and as the name its list is
// given in makeBookWindow. Sharing the constant keeps the two equal. Being std::string objects at
// namespace scope, they are built during static initialization, so the registration must not be
// called from another file's static initializer.
const std::string kQuestCardPath = "UI/Window/UIBookWindow/UIQuestLayoutGroupItem";
const std::string kMapCardPath = "UI/Window/UIBookWindow/UIMapLayoutGroupItem";
// Used for the card's root and for the cell of its list, so a change of size reaches both.
constexpr engine::Vector2 kQuestCardSize{600.0f, 420.0f};
constexpr engine::Vector2 kMapCardSize{600.0f, 180.0f};
constexpr int32_t kTextClaim = 2257;
constexpr int32_t kTextSkip = 2258;
constexpr int32_t kTextComplete = 2259;
constexpr int32_t kTextComingSoon = 2269;
constexpr int32_t kTextHere = 2270;
constexpr int32_t kTextSailHere = 2271;

using Obj = engine::Ref<engine::SceneObject>;

// A video button: the label moved right of the video mark (centred once the mark hides).
engine::Ref<engine::Button> makeVideoButton(const std::string& name, Obj parent, engine::Vector2 position,
                                            int32_t labelId, Obj& mark, engine::Ref<engine::RectTransform>& label) {
    // No labelId is passed, because placeButton would add its own label over the button; the label
    // here is placed by hand beside the mark.
    engine::Ref<engine::Button> button = placeButton(name, parent, position, {200.0f, 76.0f}, "ui_button_blue");
    mark = placeImage("AdsIcon", objectOf(button), {-68.0f, 0.0f}, {44.0f, 44.0f}, "ui_arrow_send");
    // placeImage leaves its object switched off, but the mark is part of the button's first look.
    mark->setActive(true);
    // The label box spans 22 - 70 = -48 to 22 + 70 = 92, inside the button's -100 to 100. The
    // RectTransform goes back to the caller so that the card can shift the label later.
    label = placeText("Text", objectOf(button), {22.0f, 0.0f}, {140.0f, 60.0f}, 28, labelId)
                ->getComponent<engine::RectTransform>();
    return button;
}

engine::Ref<engine::SceneObject> makeQuestCard() {
    Obj root = makeRect("UIQuestLayoutGroupItem", {}, kQuestCardSize);
    addImage(root, "ui_slot_bg");
    engine::Ref<engine::Text> name = placeText("QuestName", root, {-60.0f, 165.0f}, {440.0f, 44.0f}, 30);
    engine::Ref<engine::Text> desc = placeText("Desc", root, {-60.0f, 118.0f}, {440.0f, 50.0f}, 22);
    placeIcon("IconGold", root, {200.0f, 165.0f}, {40.0f, 40.0f}, "ui_icon_gold");
    engine::Ref<engine::Text> reward = placeText("Reward", root, {250.0f, 165.0f}, {90.0f, 40.0f}, 26);
    // The quest's three target fish in one row.
    engine::Ref<UIFishLayoutGroup> fish = makeFishList<UIFishLayoutGroup>(
        "FishList", root, {0.0f, -8.0f}, {3.0f * kFishCardWidth + 32.0f, kFishCardHeight}, 3);
    // Filled by makeVideoButton through its reference parameters, then handed to the card together
    // with the buttons.
    Obj skipMark;
    Obj completeMark;
    engine::Ref<engine::RectTransform> skipLabel;
    engine::Ref<engine::RectTransform> completeLabel;
    // Skip, Complete and GetReward have the same position and size, so they cover one another and
    // suit a single state of the quest each. The card receives references to the three and can
    // show the fitting one.
    engine::Ref<engine::Button> skip = makeVideoButton("BtnSkip", root, {0.0f, -155.0f}, kTextSkip, skipMark, skipLabel);
    engine::Ref<engine::Button> complete =
        makeVideoButton("BtnComplete", root, {0.0f, -155.0f}, kTextComplete, completeMark, completeLabel);
    // An ordinary button with a centred label: this one has no video mark, so it needs neither a
    // mark nor a label reference.
    engine::Ref<engine::Button> getReward =
        placeButton("BtnGetReward", root, {0.0f, -155.0f}, {200.0f, 76.0f}, "ui_button_yellow", kTextClaim,
                    kTabWindowLabelFont);
    UIQuestLayoutGroupItem& card = *root->addComponent<UIQuestLayoutGroupItem>();
    card.m_textReward = reward;
    card.m_textQuestName = name;
    card.m_textDesc = desc;
    card.m_uiFishLayoutGroup = fish;
    card.m_btnSkip = skip;
    card.m_btnGetReward = getReward;
    card.m_btnComplete = complete;
    card.m_objAdsSkipIcon = skipMark;
    card.m_objAdsCompleteIcon = completeMark;
    card.m_rectSkipText = skipLabel;
    card.m_rectCompleteText = completeLabel;
    engine::Ref<UIQuestLayoutGroupItem> self(&card);
    // The three buttons lead to three different handlers; the first two belong to the video
    // buttons.
    skip->onClick().addAuthoredListener([self] { if (self) self->onAdSkip(); });
    complete->onClick().addAuthoredListener([self] { if (self) self->onAdsComplete(); });
    getReward->onClick().addAuthoredListener([self] { if (self) self->onGetReward(); });
    return root;
}

// A panel with one text (a label, or a text set by the card).
Obj makeTextPanel(const std::string& name, Obj parent, engine::Vector2 position, engine::Vector2 size,
                  int32_t labelId, engine::Ref<engine::Text>* text = nullptr) {
    Obj panel = placeRect(name, parent, position, size);
    engine::Ref<engine::Text> t = placeText("Text", panel, {0.0f, 0.0f}, size, 24, labelId);
    // A caller with a fixed label passes no pointer. A caller whose text changes, such as the name
    // or the price, passes one and gives the result to the card.
    if (text) *text = t;
    return panel;
}

engine::Ref<engine::SceneObject> makeMapCard() {
    Obj root = makeRect("UIMapLayoutGroupItem", {}, kMapCardSize);
    addImage(root, "ui_slot_bg");
    // The button sits on the root, so the whole card is one tap target and the pieces on it need
    // no listeners of their own.
    engine::Ref<engine::Button> tap = root->addComponent<engine::Button>();
    engine::Ref<engine::Image> icon = placeIcon("MapIcon", root, {-200.0f, 0.0f}, {180.0f, 150.0f}, "");
    // Same place and size as the icon and added after it, so it covers the icon when switched on.
    // placeImage leaves it off, so the card starts without the lock showing.
    Obj lock = placeImage("LockImage", root, {-200.0f, 0.0f}, {180.0f, 150.0f}, "ui_dim");
    engine::Ref<engine::Text> name;
    Obj namePanel = makeTextPanel("NamePanel", root, {60.0f, 50.0f}, {320.0f, 44.0f}, 0, &name);
    engine::Ref<engine::Text> price;
    Obj pricePanel = makeTextPanel("PricePanel", root, {60.0f, 0.0f}, {320.0f, 40.0f}, 0, &price);
    // It looks like a button but is a plain icon that lets taps through, so a tap on it reaches
    // the button on the root.
    Obj movePanel =
        objectOf(placeIcon("MovePanel", root, {120.0f, -40.0f}, {200.0f, 72.0f}, "ui_button_yellow"));
    placeText("Text", movePanel, {0.0f, 0.0f}, {200.0f, 72.0f}, 26, kTextSailHere);
    // Shares its place with MovePanel, as CommingSoonText shares the centre of PricePanel; the
    // card should show one of such a pair at a time.
    Obj curPanel = makeTextPanel("CurPanel", root, {120.0f, -40.0f}, {200.0f, 72.0f}, kTextHere);
    Obj comingSoon = makeTextPanel("CommingSoonText", root, {60.0f, 0.0f}, {320.0f, 60.0f}, kTextComingSoon);
    engine::Ref<engine::Text> condition;
    Obj conditionPanel = makeTextPanel("OpenConditionPanel", root, {30.0f, -30.0f}, {260.0f, 80.0f}, 0, &condition);
    // The opening fish beside the condition, shown with it.
    engine::Ref<UIFishLayoutGroupItem> openingFish = placeFishCard(conditionPanel, {200.0f, 20.0f});
    // The reference is tested because placeFishCard may return an empty one. Scaling to 0.6
    // shrinks the fish card to 60 percent of its width and height and leaves its layout untouched.
    if (openingFish) openingFish->transform().setLocalScale({0.6f, 0.6f, 1.0f});
    // The panels that depend on the map's state start hidden, leaving the icon and the name. The
    // opening fish is a child of the condition panel, so it is hidden along with it.
    for (const Obj& panel : {pricePanel, movePanel, curPanel, comingSoon, conditionPanel}) panel->setActive(false);
    UIMapLayoutGroupItem& card = *root->addComponent<UIMapLayoutGroupItem>();
    card.m_imgMapIcon = icon;
    card.m_objLockImage = lock;
    card.m_textName = name;
    card.m_textPrice = price;
    card.m_objPricePanel = pricePanel;
    card.m_objNamePanel = namePanel;
    card.m_objMovePanel = movePanel;
    card.m_objCurPanel = curPanel;
    card.m_objCommingSoonText = comingSoon;
    card.m_objOpenConditionPanel = conditionPanel;
    card.m_textOpenCondition = condition;
    card.m_uiFishLayoutGroupItem = openingFish;
    engine::Ref<UIMapLayoutGroupItem> self(&card);
    // One handler serves the card in every state, so what a tap means has to be decided in
    // onClick.
    tap->onClick().addAuthoredListener([self] { if (self) self->onClick(); });
    return root;
}

engine::Ref<engine::SceneObject> makeBookWindow() {
    constexpr engine::Vector2 bodySize{680.0f, 1100.0f};
    WindowParts parts = makeWindow("UIBookWindow", bodySize);
    // makeTabBar fills this with the pages in the order of the tab list: 0 for quests, 1 for the
    // catalogue, 2 for maps. The indices below rely on that order, so moving, adding or removing a
    // tab means changing them too.
    std::vector<Obj> pages;
    engine::Ref<UIWindowTab> tab =
        makeTabBar<UIBookWindowTabItem>(parts.body, bodySize,
                                        {{static_cast<int32_t>(eBookTab::Quest), 2205, 2215},
                                         {static_cast<int32_t>(eBookTab::Category), 2206, 2216},
                                         {static_cast<int32_t>(eBookTab::Map), 2207, 2217}},
                                        pages);
    // One column with cells of the card's own size; the path names the template for the cards.
    engine::Ref<UIQuestLayoutGroup> quests = makeList<UIQuestLayoutGroup>(pages[0], kQuestCardSize, 1, {kQuestCardPath});
    // Three fish cards to a row.
    engine::Ref<UICatalogLayoutGroup> catalog =
        makeList<UICatalogLayoutGroup>(pages[1], {kFishCardWidth, kFishCardHeight}, 3, {kFishCardPath});
    // The count belongs to the catalogue group and not to the window, so it is set on the group.
    // It is placed on the catalogue's page and therefore shows and hides with that page.
    catalog->m_textCatalogCount = placeText("CatalogCount", pages[1], {220.0f, 400.0f}, {160.0f, 40.0f}, 26);
    engine::Ref<UIMapLayoutGroup> maps = makeList<UIMapLayoutGroup>(pages[2], kMapCardSize, 1, {kMapCardPath});
    engine::Ref<engine::Button> close = placeCornerClose(parts);
    // Called after the tabs, lists and close button are in place, so that the screen block it adds
    // lies in front of them all and can hold back their input during a fade.
    UIBookWindow& window = finishWindow<UIBookWindow>(parts);
    window.m_tab = tab;
    window.m_uiQuestLayoutGroup = quests;
    window.m_uICatalogLayoutGroup = catalog;
    window.m_uiMapLayoutGroup = maps;
    engine::Ref<UIBookWindow> self(&window);
    close->onClick().addAuthoredListener([self] { if (self) self->onClose(); });
    return parts.root;
}

engine::Ref<engine::SceneObject> makeMapWindow() {
    constexpr engine::Vector2 bodySize{640.0f, 800.0f};
    WindowParts parts = makeWindow("UIMapWindow", bodySize);
    // The corner close is the one piece added to the body here, so no references are needed beyond
    // those that finishWindow sets.
    engine::Ref<engine::Button> close = placeCornerClose(parts);
    UIMapWindow& window = finishWindow<UIMapWindow>(parts);
    engine::Ref<UIMapWindow> self(&window);
    close->onClick().addAuthoredListener([self] { if (self) self->onClose(); });
    return parts.root;
}

}  // namespace

void registerBookWindowTemplates() {
    // The cards get templates of their own because the lists ask for them by path. The windows are
    // registered under the eWindow names instead, converted to std::string for addTemplate.
    addTemplate(kQuestCardPath, makeQuestCard);
    addTemplate(kMapCardPath, makeMapCard);
    addTemplate(std::string(eWindow::BookWindow), makeBookWindow);
    addTemplate(std::string(eWindow::MapWindow), makeMapWindow);
}

}  // namespace tidewake::content
