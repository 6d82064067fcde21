// The shop window: four tabs (option items, boats, crew, special goods) and the three kinds of
// goods card of the special tab.

#include <string>

#include "content/ContentParts.h"
#include "content/windows/GameWindowBuild.h"
#include "content/windows/GearListBuild.h"
#include "game/services/names/eWindow.h"
#include "game/windows/shop/UIShopAdsLayoutGroupItem.h"
#include "game/windows/shop/UIShopInAppLayoutGroupItem.h"
#include "game/windows/shop/UIShopLayoutGroup.h"
#include "game/windows/shop/UIShopLayoutGroupItem.h"
#include "game/windows/shop/UIShopWindow.h"
#include "game/windows/shop/UIShopWindowTabItem.h"
#include "game/windows/base/eShopTab.h"

namespace tidewake::content {

namespace {

// Builds the shop window and the goods cards its last tab lists, and registers all of them by path
// or window name. The cards share one template function, and the ads and in-app variants add their
// own text on the button. The window builder creates the tab bar first, then puts one list on each
// page it got back, and finally hands the lists to the window component.
const std::string kCardPath = "UI/Window/UIShopWindow/UIShopLayoutGroupItem";
const std::string kAdsCardPath = "UI/Window/UIShopWindow/UIShopAdsLayoutGroupItem";
const std::string kInAppCardPath = "UI/Window/UIShopWindow/UIShopInAppLayoutGroupItem";

// Used both for the card's root and for the list's cells, so a card always fills its cell.
constexpr engine::Vector2 kCardSize{600.0f, 150.0f};
constexpr int32_t kTextBuy = 2252;

// What a card builder needs after makeCard: the root to return, and the button to hang extra text
// on.
struct CardParts {
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::Button> button;
};

// Icon on the left, title and description in the middle, the button on the right.
template <class T>
CardParts makeCard(const std::string& name, int32_t buttonLabelId, T*& card) {
    // T has to offer the m_button, m_textTitle, m_textDesc and m_imgIcon fields and an onClick
    // method. The new component is handed back through card, so a variant can fill the fields that
    // only its own class has.
    CardParts parts;
    parts.root = makeRect(name, {}, kCardSize);
    addImage(parts.root, "ui_slot_bg");
    engine::Ref<engine::Image> image = placeIcon("Icon", parts.root, {-225.0f, 0.0f}, {120.0f, 120.0f}, "");
    // Across the 600-wide card the icon ends at x = -165, the texts run from -150 to 110 and the
    // button starts at 115. A wider text would run under the button.
    engine::Ref<engine::Text> title = placeText("Title", parts.root, {-20.0f, 40.0f}, {260.0f, 44.0f}, 30);
    engine::Ref<engine::Text> desc = placeText("Desc", parts.root, {-20.0f, -20.0f}, {260.0f, 80.0f}, 22);
    parts.button = placeButton("Button", parts.root, {200.0f, 0.0f}, {170.0f, 80.0f}, "ui_button_yellow",
                               buttonLabelId, kTabWindowLabelFont);
    card = parts.root->addComponent<T>().get();
    card->m_button = parts.button;
    card->m_textTitle = title;
    card->m_textDesc = desc;
    card->m_imgIcon = image;
    engine::Ref<T> self(card);
    parts.button->onClick().addAuthoredListener([self] { if (self) self->onClick(); });
    return parts;
}

engine::Ref<engine::SceneObject> makePlainCard() {
    // Needed only as the out parameter; the plain card has nothing more to set.
    UIShopLayoutGroupItem* card = nullptr;
    return makeCard<UIShopLayoutGroupItem>("UIShopLayoutGroupItem", kTextBuy, card).root;
}

engine::Ref<engine::SceneObject> makeAdsCard() {
    UIShopAdsLayoutGroupItem* card = nullptr;
    CardParts parts = makeCard<UIShopAdsLayoutGroupItem>("UIShopAdsLayoutGroupItem", 0, card);
    // A child of the button, so the time sits on its face where the plain card has its buy label.
    card->m_textRemainTime =
        placeText("RemainTime", objectOf(parts.button), {0.0f, 0.0f}, {160.0f, 60.0f}, 28);
    return parts.root;
}

engine::Ref<engine::SceneObject> makeInAppCard() {
    UIShopInAppLayoutGroupItem* card = nullptr;
    CardParts parts = makeCard<UIShopInAppLayoutGroupItem>("UIShopInAppLayoutGroupItem", 0, card);
    // Takes the same spot as the remaining time on the ads card, but goes into the price field.
    card->m_textInAppPrice = placeText("Price", objectOf(parts.button), {0.0f, 0.0f}, {160.0f, 60.0f}, 28);
    return parts.root;
}

engine::Ref<engine::SceneObject> makeShopWindow() {
    // Frame, tab bar and gold counter all derive from this size. The counter, for example, lands
    // at (-190, 590), 40 above the top edge at 550.
    constexpr engine::Vector2 bodySize{680.0f, 1100.0f};
    WindowParts parts = makeWindow("UIShopWindow", bodySize);
    std::vector<engine::Ref<engine::SceneObject>> pages;
    // Each entry is tab id, name string id and description string id. Pages come back in this
    // order and are used by index below, so inserting a tab shifts every later index.
    engine::Ref<UIWindowTab> tab =
        makeTabBar<UIShopWindowTabItem>(parts.body, bodySize,
                                        {{static_cast<int32_t>(eShopTab::OptionItem), 2200, 2210},
                                         {static_cast<int32_t>(eShopTab::Boat), 2201, 2211},
                                         {static_cast<int32_t>(eShopTab::Crew), 2202, 2212},
                                         {static_cast<int32_t>(eShopTab::Special), 2203, 2213}},
                                        pages);
    // makePage gets the same body size for each tab, so the first page's size serves the other
    // lists too.
    const engine::Vector2 pageSize = pages[0]->getComponent<engine::RectTransform>()->sizeDelta();
    engine::Ref<UIOptionItemLayoutGroup> optionItems = makeOptionItemList(pages[0], pageSize);
    engine::Ref<UIBoatLayoutGroup> boats = makeBoatList(pages[1], pageSize);
    engine::Ref<UICrewLayoutGroup> crew = makeCrewList(pages[2], pageSize);
    // The path order becomes the order of m_itemTemplates: 0 plain, 1 ads, 2 in-app. This list
    // stretches over its page, so it takes no size.
    engine::Ref<UIShopLayoutGroup> goods =
        makeList<UIShopLayoutGroup>(pages[3], kCardSize, 1, {kCardPath, kAdsCardPath, kInAppCardPath});
    engine::Ref<engine::Button> close = placeCornerClose(parts);
    // The purse just above the window.
    makeGoldCounter(parts.body, {-bodySize.x / 2.0f + 150.0f, bodySize.y / 2.0f + 40.0f}, 30);
    UIShopWindow& window = finishWindow<UIShopWindow>(parts);
    window.m_tab = tab;
    window.m_uiOptionItemLayoutGroup = optionItems;
    window.m_uiShopLayoutGroup = goods;
    window.m_uiBoatLayoutGroup = boats;
    window.m_uiCrewLayoutGroup = crew;
    engine::Ref<UIShopWindow> self(&window);
    close->onClick().addAuthoredListener([self] { if (self) self->onClose(); });
    return parts.root;
}

}  // namespace

// The path constants are strings built during static initialisation, so do not call this from
// another file's static initialiser. The goods cards must be registered by the time the shop
// window is built, because makeList copies them by path.
void registerShopWindowTemplates() {
    addTemplate(kCardPath, makePlainCard);
    addTemplate(kAdsCardPath, makeAdsCard);
    addTemplate(kInAppCardPath, makeInAppCard);
    addTemplate(std::string(eWindow::ShopWindow), makeShopWindow);
}

}  // namespace tidewake::content
