// The shop's gear cards (boat, crew, option item) and the lists that hold them.

#include <string>

#include "content/ContentParts.h"
#include "content/shell/WindowBuild.h"
#include "content/windows/GearListBuild.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/data/text/UIStringTableApplyer.h"
#include "game/windows/list/UIBoatLayoutGroupItem.h"
#include "game/windows/list/UICrewLayoutGroupItem.h"
#include "game/windows/list/UIOptionItemLayoutGroupItem.h"

namespace tidewake::content {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

// kLockedIcon goes to boat and crew cards through bindOwnedCard; option item cards do not use it.
const engine::Color kLockedIcon(0.25f, 0.25f, 0.3f, 1.0f);
// Tints the equipped panel in makeCard and also serves as the equipped colour of the boat's value
// background and the crew's rate background, so a change here shows in all three.
const engine::Color kEquippedBg(1.0f, 0.86f, 0.45f, 1.0f);
// Used twice on boat and crew cards: as the background's starting tint and as the colour stored
// for the unequipped state. Sharing the constant keeps the two equal.
const engine::Color kUnequippedBg(0.55f, 0.75f, 0.95f, 1.0f);

// Returns null when the atlas cannot be loaded, so the caller's sprite field may end up empty.
std::shared_ptr<engine::Sprite> iconSprite(const std::string& name) {
    auto atlas = engine::Resources::load<engine::SpriteAtlas>("Atlas/IconAtlas");
    return atlas ? atlas->getSprite(name) : nullptr;
}

// What every card has: background, equipped panel, lock mark, buy button with its price, and
// an equip button.
struct CardParts {
    Ref<SceneObject> root;
    // Both backgrounds are stretched over the whole root, and makeCard leaves them both switched
    // on.
    Ref<SceneObject> defaultBg;
    Ref<SceneObject> equippedPanel;
    Ref<SceneObject> lock;
    Ref<engine::Button> buy;
    Ref<engine::Text> price;
    Ref<engine::Button> equip;
    Ref<engine::Image> icon;
    Ref<engine::Text> name;
};

// Places the shared parts from the card's size, measured from its centre. The offsets suit the
// wide boat and crew cards; makeOptionItemCard moves several parts afterwards because its card is
// narrow.
CardParts makeCard(const std::string& name, Vector2 size) {
    CardParts card;
    card.root = makeRect(name, {}, size);
    card.defaultBg = makeStretched("DefaultBg", card.root);
    addImage(card.defaultBg, "ui_slot_bg");
    card.equippedPanel = makeStretched("EquippedPanel", card.root);
    addImage(card.equippedPanel, "ui_window_frame", kEquippedBg);
    placeIcon("Check", card.equippedPanel, {size.x * 0.5f - 50.0f, -size.y * 0.5f + 40.0f}, {56.0f, 56.0f},
              "ui_check");
    card.icon = placeIcon("Icon", card.root, {-size.x * 0.5f + 80.0f, 10.0f}, {120.0f, 120.0f}, "");
    // The lock shares the icon's position, so the two have to be moved together.
    card.lock = objectOf(placeIcon("Lock", card.root, {-size.x * 0.5f + 80.0f, 10.0f}, {48.0f, 48.0f},
                                   "ui_dim", engine::Color(0.0f, 0.0f, 0.0f, 0.5f)));
    // The width is what remains after 200, so a card 620 wide gives the name 420. At a width of
    // 200 nothing remains, which is why the option item card sets its own size.
    card.name =
        placeText("TextName", card.root, {60.0f, size.y * 0.5f - 30.0f}, {size.x - 200.0f, 40.0f}, 28);
    card.buy = placeButton("BtnBuy", card.root, {size.x * 0.5f - 100.0f, -size.y * 0.5f + 40.0f},
                           {170.0f, 60.0f}, "ui_button_yellow");
    placeIcon("IconGold", objectOf(card.buy), {-55.0f, 0.0f}, {32.0f, 32.0f}, "ui_icon_gold");
    card.price = placeText("TextPrice", objectOf(card.buy), {20.0f, 0.0f}, {110.0f, 40.0f}, 26);
    // Equip takes exactly the same rectangle as buy, at 210, -70 on a boat card of 620 by 220.
    // Moving one means moving the other.
    card.equip = placeButton("BtnEquip", card.root, {size.x * 0.5f - 100.0f, -size.y * 0.5f + 40.0f},
                             {170.0f, 60.0f}, "ui_button_blue", 2078);
    return card;
}

// The parts every gear card class names alike, and its buy and equip buttons bound.
template <class T>
void bindCard(T& item, const CardParts& card) {
    item.m_textName = card.name;
    item.m_textPrice = card.price;
    item.m_btnEquip = card.equip;
    item.m_btnBuy = card.buy;
    // Both listeners copy this ref and skip the call when it is empty.
    Ref<T> self(&item);
    card.buy->onClick().addAuthoredListener([self] {
        if (self) self->onBuy();
    });
    card.equip->onClick().addAuthoredListener([self] {
        if (self) self->onEquip();
    });
}

// A boat or crew card: the shared parts, its panels and lock mark, and the icon's tint while locked.
template <class T>
void bindOwnedCard(T& item, const CardParts& card) {
    bindCard(item, card);
    item.m_equippedPanel = card.equippedPanel;
    item.m_defaultBg = card.defaultBg;
    item.m_objLockImage = card.lock;
    item.m_colorIconLock = kLockedIcon;
}

// A label, a value and a gauge in one row of the boat card.
struct ValueRow {
    Ref<engine::Text> label;
    Ref<engine::Text> value;
    Ref<engine::Image> gauge;
};

// name forms the object names: "Carry" yields TextCarry, GaugeCarryBg, GaugeCarry and
// TextCarryCount. y is measured from the centre of parent.
ValueRow makeValueRow(const std::string& name, Ref<SceneObject> parent, float y) {
    ValueRow row;
    row.label = placeText("Text" + name, parent, {-150.0f, y}, {110.0f, 30.0f}, 22);
    Ref<SceneObject> bg =
        objectOf(placeIcon("Gauge" + name + "Bg", parent, {-10.0f, y}, {160.0f, 18.0f}, "ui_gauge_bg"));
    // The fill is a child of its background with the same size, so moving the background carries
    // the fill along.
    row.gauge = placeIcon("Gauge" + name, bg, {0.0f, 0.0f}, {160.0f, 18.0f}, "ui_gauge_fill");
    // The filled type lets the gauge show part of its image while its rect keeps the full 160
    // width.
    row.gauge->setType(engine::Image::Type::Filled);
    row.value = placeText("Text" + name + "Count", parent, {120.0f, y}, {70.0f, 30.0f}, 22);
    return row;
}

Ref<SceneObject> makeBoatCard() {
    CardParts card = makeCard("UIBoatLayoutGroupItem", {620.0f, 220.0f});
    Ref<engine::Image> valueBg =
        placeIcon("ValueBg", card.root, {70.0f, 0.0f}, {360.0f, 110.0f}, "ui_slot_bg", kUnequippedBg);
    Ref<SceneObject> values = objectOf(valueBg);
    // The rows are children of the value background, so their y values count from its centre. At
    // 34 apart and 30 high, the outer rows reach 49, inside the background's half height of 55.
    ValueRow carry = makeValueRow("Carry", values, 34.0f);
    ValueRow speed = makeValueRow("Speed", values, 0.0f);
    ValueRow move = makeValueRow("Move", values, -34.0f);
    UIBoatLayoutGroupItem& item = *card.root->addComponent<UIBoatLayoutGroupItem>();
    // The four sprites are looked up while the card is being built, so the icon atlas has to be
    // loadable by then or these fields stay null.
    item.Sprite01 = iconSprite("icon_boat_01");
    item.Sprite02 = iconSprite("icon_boat_02");
    item.Sprite03 = iconSprite("icon_boat_03");
    item.Sprite04 = iconSprite("icon_boat_04");
    bindOwnedCard(item, card);
    item.m_imgBoatIcon = card.icon;
    item.m_textCarry = carry.label;
    item.m_textSpeed = speed.label;
    item.m_textMove = move.label;
    item.m_textCarryCount = carry.value;
    item.m_textSpeedCount = speed.value;
    item.m_textMoveCount = move.value;
    item.m_imgCarryGauge = carry.gauge;
    item.m_imgSpeedGauge = speed.gauge;
    item.m_imgMoveGauge = move.gauge;
    item.m_imgValueBg = valueBg;
    // The item gets both colours along with the image, so it can switch the tint without knowing
    // the constants in this namespace.
    item.m_colorEquippedValueBg = kEquippedBg;
    item.m_colorUnequippedValueBg = kUnequippedBg;
    return card.root;
}

Ref<SceneObject> makeCrewCard() {
    CardParts card = makeCard("UICrewLayoutGroupItem", {620.0f, 180.0f});
    // The rate text is placed inside this background, and the item receives the image too so that
    // it can recolour it.
    Ref<engine::Image> rateBg =
        placeIcon("RateBg", card.root, {60.0f, -10.0f}, {300.0f, 50.0f}, "ui_slot_bg", kUnequippedBg);
    Ref<SceneObject> rate = objectOf(rateBg);
    Ref<engine::Text> rateText = placeText("TextRate", rate, {0.0f, 0.0f}, {290.0f, 44.0f}, 24);
    UICrewLayoutGroupItem& item = *card.root->addComponent<UICrewLayoutGroupItem>();
    bindOwnedCard(item, card);
    item.m_imgCrewIcon = card.icon;
    item.m_textRate = rateText;
    item.m_imgRateBg = rateBg;
    item.m_colorEquippedRateBg = kEquippedBg;
    item.m_colorUnequippedRateBg = kUnequippedBg;
    return card.root;
}

Ref<SceneObject> makeOptionItemCard() {
    CardParts card = makeCard("UIOptionItemLayoutGroupItem", {200.0f, 300.0f});
    // makeCard's formula would put the icon at -20, 10 on a card 200 wide; this centres it and
    // moves it up to leave room for the description.
    card.icon->getComponent<engine::RectTransform>()->setAnchoredPosition({0.0f, 50.0f});
    // Nothing below hands the lock to the item, so it is switched off here.
    card.lock->setActive(false);
    card.name->getComponent<engine::RectTransform>()->setAnchoredPosition({0.0f, 125.0f});
    // makeCard gave the name a width of 200 - 200 = 0, so without this line it would have no room.
    card.name->getComponent<engine::RectTransform>()->setSizeDelta({190.0f, 36.0f});
    Ref<engine::Text> count = placeText("TextCount", card.root, {60.0f, 10.0f}, {60.0f, 30.0f}, 24);
    Ref<engine::Text> desc = placeText("TextDesc", card.root, {0.0f, -45.0f}, {190.0f, 50.0f}, 18);
    // makeCard's formula already gives 0, -110 for a card of 200 by 300. Setting it here keeps
    // both buttons in the centre even if the card's size changes.
    for (Ref<engine::Button> button : {card.buy, card.equip})
        button->getComponent<engine::RectTransform>()->setAnchoredPosition({0.0f, -110.0f});
    UIOptionItemLayoutGroupItem& item = *card.root->addComponent<UIOptionItemLayoutGroupItem>();
    bindCard(item, card);
    item.m_imgItemIcon = card.icon;
    item.m_textCount = count;
    item.m_textDesc = desc;
    // This class takes the background's Image, which makeCard added, where the boat and crew cards
    // take the object.
    item.m_imgDefaultPanel = card.defaultBg->getComponent<engine::Image>();
    item.m_objEquippedPanel = card.equippedPanel;
    return card.root;
}

// A list of one card kind, the cards one below the other.
template <class L>
Ref<L> makeCardList(const std::string& name, Ref<SceneObject> parent, Vector2 size, Vector2 position,
                    const char* cardPath) {
    // The cards are stacked with a spacing of 12, and cardPath is the one item template the list
    // gets.
    return makeContentList<L, engine::VerticalLayoutGroup>(name, parent, size, position, 12.0f, {cardPath});
}

}  // namespace

Ref<UIBoatLayoutGroup> makeBoatList(Ref<SceneObject> parent, Vector2 size) {
    return makeCardList<UIBoatLayoutGroup>("UIBoatLayoutGroup", parent, size, {0.0f, 0.0f}, kBoatCardPath);
}

Ref<UICrewLayoutGroup> makeCrewList(Ref<SceneObject> parent, Vector2 size) {
    return makeCardList<UICrewLayoutGroup>("UICrewLayoutGroup", parent, size, {0.0f, 0.0f}, kCrewCardPath);
}

// Builds the three column lists first, then an outer list that refers to them. The columns are
// plain UILayoutGroup lists sharing one card path; what tells them apart is the field of the outer
// list they are stored in.
Ref<UIOptionItemLayoutGroup> makeOptionItemList(Ref<SceneObject> parent, Vector2 size) {
    // The outer list holds no cards: its own content stays empty; the columns sit beside it.
    Ref<SceneObject> object = placeRect("UIOptionItemLayoutGroup", parent, {0.0f, 0.0f}, size);
    // For a width of 600 the columns are 190 wide and centred at -200, 0 and 200, which leaves
    // gaps of 10.
    const Vector2 column{size.x / 3.0f - 10.0f, size.y};
    Ref<UILayoutGroup> guard = makeCardList<UILayoutGroup>("UIBaitGuardLayoutGroup", object, column,
                                                           {-size.x / 3.0f, 0.0f}, kOptionItemCardPath);
    Ref<UILayoutGroup> hide = makeCardList<UILayoutGroup>("UIHideBaitLayoutGroup", object, column,
                                                          {0.0f, 0.0f}, kOptionItemCardPath);
    Ref<UILayoutGroup> hook = makeCardList<UILayoutGroup>("UIHookLayoutGroup", object, column,
                                                          {size.x / 3.0f, 0.0f}, kOptionItemCardPath);
    Ref<SceneObject> content = makeStretched("Content", object);
    // The layout has no cards to arrange; it is there so that the outer list's m_layoutGroup is
    // set.
    Ref<engine::VerticalLayoutGroup> layout = content->addComponent<engine::VerticalLayoutGroup>();
    // Off while the list is set up: it wakes with its sub-lists set, also outside a template.
    object->setActive(false);
    Ref<UIOptionItemLayoutGroup> list = object->addComponent<UIOptionItemLayoutGroup>();
    list->m_layoutGroup = layout;
    list->m_uiBaitGuardLayoutGroup = guard;
    list->m_uiHideBaitLayoutGroup = hide;
    list->m_uiHookLayoutGroup = hook;
    // This stays last: a field assigned after it would still be unset when the list wakes.
    object->setActive(true);
    return list;
}

// The lists above name their cards by these paths, so this has to run before the list builders do.
void registerGearListTemplates() {
    addTemplate(kBoatCardPath, makeBoatCard);
    addTemplate(kCrewCardPath, makeCrewCard);
    addTemplate(kOptionItemCardPath, makeOptionItemCard);
}

}  // namespace tidewake::content
