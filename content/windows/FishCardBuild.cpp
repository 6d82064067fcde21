/*
 * Builds the fish card from code and registers it as two templates: a full-size card that takes
 * taps and a scaled one that lets them through. placeFishCard copies the full-size template into a
 * window. makeFishListObject builds the frame of a card list and hands its content and card
 * template back through reference parameters, from which makeFishList fills the list component.
 * Both routes go through kFishCardPath, so registerFishCardTemplate has to come before them.
 */
#include "content/windows/FishCardBuild.h"

#include "content/shell/PlayHudBuild.h"
#include "content/shell/ShellBuild.h"
#include "content/shell/WindowBuild.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace tidewake::content {

namespace {

// The star row's start of -54 is half of (4 - 1) * 36, so the count and that offset change
// together.
constexpr int32_t kStarCount = 4;

// k scales the card; a card that is not tappable leaves taps to what lies under it.
engine::Ref<engine::SceneObject> makeFishCard(float k, bool tappable) {
    // k multiplies the sizes and positions throughout the card; a new part placed without it would
    // sit wrong at scales other than 1.
    const engine::Vector2 size{kFishCardWidth * k, kFishCardHeight * k};
    engine::Ref<engine::SceneObject> root = makeRect("UIFishLayoutGroupItem", {}, size);
    // The tap target: a clear image over the whole card.
    addImage(root, "", engine::Color(1.0f, 1.0f, 1.0f, 0.0f))->setRaycastTarget(tappable);
    // The picture-only card gets no button component, and the empty ref is what the listener step
    // below tests for.
    engine::Ref<engine::Button> button = tappable ? root->addComponent<engine::Button>() : engine::Ref<engine::Button>();
    engine::Ref<engine::SceneObject> panel = makeRect("Panel", root, size);
    panel->addComponent<engine::CanvasGroup>();
    // The background covers the same area as the tap image, so it must not catch raycasts itself,
    // on the tappable card or on the picture-only one.
    addImage(panel, "ui_slot_bg")->setRaycastTarget(false);
    engine::Ref<engine::Image> iconImage =
        placeIcon("Icon", panel, {0.0f, 16.0f * k}, {128.0f * k, 128.0f * k}, "");
    std::vector<engine::Ref<engine::Image>> stars;
    // At k = 1 the centres fall at -54, -18, 18 and 54, with gaps of 4 between stars 32 wide.
    for (int32_t i = 0; i < kStarCount; ++i)
        stars.push_back(placeIcon("Star" + std::to_string(i), panel,
                                  {(-54.0f + 36.0f * static_cast<float>(i)) * k, -76.0f * k},
                                  {32.0f * k, 32.0f * k}, "ui_star", kStarColor));
    engine::Ref<engine::Image> checkImage =
        placeIcon("CheckMark", panel, {62.0f * k, 72.0f * k}, {48.0f * k, 48.0f * k}, "ui_check");
    engine::Ref<engine::SceneObject> arrow = objectOf(
        placeIcon("SendTriangle", panel, {62.0f * k, -72.0f * k}, {48.0f * k, 48.0f * k}, "ui_arrow_send"));
    engine::Ref<UIFishLayoutGroupItem> card = root->addComponent<UIFishLayoutGroupItem>();
    card->m_fishIcon = iconImage;
    card->m_imgStars = stars;
    // The card is handed the inner panel's transform and canvas group, so changes made through
    // these fields leave the root alone, whose place a grid or placeFishCard sets.
    card->m_rectPanel = panel->getComponent<engine::RectTransform>();
    card->m_canvasGroupPanel = panel->getComponent<engine::CanvasGroup>();
    card->m_imgCheckMark = checkImage;
    card->m_sendTriangle = arrow;
    card->m_activeMarkColor = engine::Color(0.3f, 0.85f, 0.35f, 1.0f);
    card->m_deactiveMarkColor = engine::Color(0.55f, 0.55f, 0.55f, 1.0f);
    card->m_deactiveFishColor = engine::Color::black();
    if (button)
        button->onClick().addAuthoredListener([card] {
            if (card) card->onClick();
        });
    return root;
}

}  // namespace

void registerFishCardTemplate() {
    addTemplate(kFishCardPath, [] { return makeFishCard(1.0f, true); });
    // The play HUD's quest entry: a picture only, its taps go to the entry.
    addTemplate(kQuestFishCardPath, [] { return makeFishCard(kQuestFishCardScale, false); });
}

// parent is dereferenced at once and must not be empty. An empty ref comes back when the template
// cannot be instantiated, so callers have to allow for that.
engine::Ref<UIFishLayoutGroupItem> placeFishCard(engine::Ref<engine::SceneObject> parent, engine::Vector2 position) {
    engine::Ref<engine::SceneObject> object = engine::instantiate(kFishCardPath, &parent->transform());
    if (!object) return {};
    object->getComponent<engine::RectTransform>()->setAnchoredPosition(position);
    return object->getComponent<UIFishLayoutGroupItem>();
}

// The returned object carries no list class yet; makeFishList adds it and stores the two outputs.
// Whatever content and cardTemplate held before is overwritten.
engine::Ref<engine::SceneObject> makeFishListObject(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                                    engine::Vector2 position, engine::Vector2 size, int32_t columns,
                                                    engine::Ref<engine::SceneObject>& content,
                                                    engine::Ref<engine::SceneObject>& cardTemplate) {
    engine::Ref<engine::SceneObject> object = makeRect(name, parent, size, position);
    content = makeStretched("Content", object);
    engine::Ref<engine::GridLayoutGroup> grid = content->addComponent<engine::GridLayoutGroup>();
    grid->setCellSize({kFishCardWidth, kFishCardHeight});
    grid->setSpacing({16.0f, 16.0f});
    // The column count is fixed and further cards start new rows, so the caller picks a width that
    // fits: three columns need 3 * 180 + 2 * 16 = 572.
    grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(columns);
    grid->setChildAlignment(engine::TextAnchor::UpperCenter);
    // The authored card the list copies, kept switched off beside the content.
    cardTemplate = keepItemTemplate(object, kFishCardPath);
    return object;
}

}  // namespace tidewake::content
