// Templates of the play HUD: the quest entry with its fish, the equipped item icon, the chest icons of the
// chest strip (silver at index 0 and gold at 1, as the chest rows name them) and the chest
// opening.

#include <string>
#include <vector>

#include "content/ContentParts.h"
#include "content/shell/PlayHudBuild.h"
#include "content/shell/ShellBuild.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/windows/effect/UIChestOpen.h"
#include "game/windows/hud/UICartoon.h"
#include "game/windows/hud/UIEquippedOptionItemLayoutGroupItem.h"
#include "game/windows/hud/UIPlayChestNotificatorItem.h"
#include "game/windows/hud/UIQuestMiniLayoutGroupItem.h"
#include "game/services/names/ePanel.h"
#include "game/windows/fish/UIFishLayoutGroup.h"

namespace tidewake::content {

namespace {

using engine::Ref;
using engine::SceneObject;

// The quest's target fish in one row of small cards under the name, their card template kept
// switched off beside the row.
Ref<UIFishLayoutGroup> questFishRow(Ref<SceneObject> parent) {
    // Centred at y -30 and 80 high, the row spans -70 to 10 inside the 150 high entry, below the
    // name, which spans 20 to 70.
    Ref<SceneObject> object = makeRect("FishList", parent, {400.0f, kQuestFishRowHeight}, {30.0f, -30.0f});
    Ref<SceneObject> content = makeStretched("Content", object);
    Ref<engine::HorizontalLayoutGroup> layout = content->addComponent<engine::HorizontalLayoutGroup>();
    layout->setSpacing(8.0f);
    Ref<UIFishLayoutGroup> list = object->addComponent<UIFishLayoutGroup>();
    list->m_layoutGroup = layout;
    // The card hangs on the list's object and not on Content, so the layout group there does not
    // place it among the row's cards. Its template has to be registered by the time this builder
    // runs; with an empty result the row is still returned, just without a card template.
    Ref<SceneObject> card = engine::instantiate(std::string_view(kQuestFishCardPath), &object->transform());
    if (card) {
        card->setActive(false);
        list->m_itemTemplates.push_back(card);
    }
    return list;
}

// Builds one quest entry as a parentless root. The root carries the background, the item component
// and the Button together, so a click anywhere on the entry reaches the item's onClick.
Ref<SceneObject> questMiniItem() {
    Ref<SceneObject> root = makeRect("UIQuestMiniLayoutGroupItem", {}, {520.0f, 150.0f});
    addImage(root, "ui_slot_bg");
    Ref<UIQuestMiniLayoutGroupItem> item = root->addComponent<UIQuestMiniLayoutGroupItem>();
    item->m_textQuestName = makeText("QuestName", root, {400.0f, 50.0f}, 32);
    item->m_textQuestName->getComponent<engine::RectTransform>()->setAnchoredPosition({30.0f, 45.0f});
    item->m_uiFishLayoutGroup = questFishRow(root);
    item->m_objQuestMark = makeRect("QuestMark", root, {60.0f, 60.0f});
    // Both marks take the same spot: x -250 to -190, which is 10 units inside the 520 wide entry
    // and 20 clear of the name starting at -170. Neither is switched off here, so a built entry
    // starts with both active.
    item->m_objQuestMark->getComponent<engine::RectTransform>()->setAnchoredPosition({-220.0f, 0.0f});
    // Not a raycast target, so the pointer hits the entry's own image behind the mark.
    addImage(item->m_objQuestMark, "ui_marker_new")->setRaycastTarget(false);
    item->m_objQuestCompleteMark = makeRect("QuestCompleteMark", root, {60.0f, 60.0f});
    item->m_objQuestCompleteMark->getComponent<engine::RectTransform>()->setAnchoredPosition({-220.0f, 0.0f});
    addImage(item->m_objQuestCompleteMark, "ui_check")->setRaycastTarget(false);
    Ref<engine::Button> button = root->addComponent<engine::Button>();
    // The listener holds its own copy of the Ref and tests it at each click, so a click with an
    // empty Ref does nothing.
    button->onClick().addAuthoredListener([item] {
        if (item) item->onClick();
    });
    return root;
}

Ref<SceneObject> equippedItem() {
    Ref<SceneObject> root = makeRect("UIEquippedOptionItemLayoutGroupItem", {}, {90.0f, 90.0f});
    addImage(root, "ui_slot_bg");
    Ref<UIEquippedOptionItemLayoutGroupItem> item = root->addComponent<UIEquippedOptionItemLayoutGroupItem>();
    Ref<SceneObject> icon = makeStretched("Icon", root);
    item->m_imgItemIcon = addImage(icon, "");
    item->m_imgItemIcon->setRaycastTarget(false);
    Ref<SceneObject> count = makeRect("Count", root, {36.0f, 36.0f});
    // The 36 unit badge reaches from 12 to 48 on x, and the slot ends at 45, so it overhangs the
    // lower right corner by 3 units.
    count->getComponent<engine::RectTransform>()->setAnchoredPosition({30.0f, -30.0f});
    item->m_imgCount = addImage(count, "ui_marker_new");
    item->m_imgCount->setRaycastTarget(false);
    Ref<engine::Button> button = root->addComponent<engine::Button>();
    button->onClick().addAuthoredListener([item] {
        if (item) item->onClick();
    });
    return root;
}

// One builder serves both chests: kind is spliced into the sprite names, so "silver" asks the
// atlas for icon_chest_silver_close and icon_chest_silver_open. Both sprites must exist under
// exactly these names.
Ref<SceneObject> chestIcon(const std::string& name, const std::string& kind) {
    Ref<SceneObject> root = makeRect(name, {}, {100.0f, 100.0f});
    // Alpha 0 keeps this image invisible. It is still needed as the area that takes the pointer
    // for the Button, because both icons above it are taken out of raycasts.
    addImage(root, "", engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    Ref<UIPlayChestNotificatorItem> item = root->addComponent<UIPlayChestNotificatorItem>();
    item->m_canvsGroup = root->addComponent<engine::CanvasGroup>();
    item->m_closeIcon = addImage(makeStretched("CloseIcon", root), "icon_chest_" + kind + "_close");
    item->m_closeIcon->setRaycastTarget(false);
    item->m_openIcon = addImage(makeStretched("OpenIcon", root), "icon_chest_" + kind + "_open");
    item->m_openIcon->setRaycastTarget(false);
    item->m_button = root->addComponent<engine::Button>();
    item->m_button->onClick().addAuthoredListener([item] {
        if (item) item->onClick();
    });
    return root;
}

// The opening ends itself through the animator: the "Open" clip runs, its event fires, and the
// binding calls UIChestOpen's onEnd. The renderer gets no material here; the silver and gold ones
// are handed to the component instead.
Ref<SceneObject> chestOpen() {
    Ref<SceneObject> root = makeStretched("UIChestOpen", {});
    Ref<UIChestOpen> open = root->addComponent<UIChestOpen>();
    Ref<SceneObject> chest = makeRect("Chest", root, {600.0f, 600.0f});
    open->m_meshRenderer = chest->addComponent<engine::MeshRenderer>();
    // The material names must match the shaders added in registerPlayHudTemplates, which adds them
    // before it registers this builder.
    open->m_matSilver = std::make_shared<engine::Material>("Tidewake/ChestSilver");
    open->m_matGold = std::make_shared<engine::Material>("Tidewake/ChestGold");
    open->m_animator = root->addComponent<engine::Animator>();
    // The blur that comes with the opening stops scaled time.
    open->m_animator->setUpdateMode(engine::Animator::UpdateMode::UnscaledTime);
    engine::AnimationClip clip;
    clip.name = "Open";
    clip.length = kChestOpenTime;
    // The event sits at the clip's very end, 1.5 of 1.5 seconds. The clip is given no curves here,
    // so it serves as a timer; a changed length must move the event with it, which the shared
    // constant ensures.
    clip.events.push_back({kChestOpenTime, "onEnd"});
    open->m_animator->addClip(std::move(clip));
    // The name has to equal the one in the clip's event, or onEnd is not reached.
    open->m_animator->bindEvent("onEnd", [open] {
        if (open) open->onEnd();
    });
    return root;
}

// The opening cartoon: five cuts under a cover that fades in and out, letterbox bars and a
// skip button.
Ref<SceneObject> cartoon() {
    Ref<SceneObject> root = makeStretched("UICartoon", {});
    Ref<SceneObject> cuts = makeStretched("CutContent", root);
    std::vector<Ref<SceneObject>> cutObjects;
    for (int i = 0; i < 5; ++i) {
        Ref<SceneObject> cut = makeRect("Cut" + std::to_string(i + 1), cuts, {1000.0f, 360.0f});
        // The cuts stack from top to bottom without gaps: their centres are at 720, 360, 0, -360
        // and -720, each is 360 high, and together they cover 900 to -900.
        cut->getComponent<engine::RectTransform>()->setAnchoredPosition({0.0f, 720.0f - 360.0f * static_cast<float>(i)});
        addImage(cut, "ui_window_bg");
        // Every cut starts hidden. The list keeps them in stacking order, so index 0 is Cut1 at
        // the top.
        cut->setActive(false);
        cutObjects.push_back(cut);
    }
    Ref<SceneObject> top = makeRect("TopBlock", root, {1080.0f, 200.0f});
    // Both anchors share one point on the parent's top edge, so the bar follows that edge and
    // keeps its 1080 by 200 size. The bottom bar does the same at the lower edge.
    top->getComponent<engine::RectTransform>()->setAnchorMin({0.5f, 1.0f});
    top->getComponent<engine::RectTransform>()->setAnchorMax({0.5f, 1.0f});
    addImage(top, "ui_dim", engine::Color::black());
    Ref<SceneObject> bottom = makeRect("BottomBlock", root, {1080.0f, 200.0f});
    bottom->getComponent<engine::RectTransform>()->setAnchorMin({0.5f, 0.0f});
    bottom->getComponent<engine::RectTransform>()->setAnchorMax({0.5f, 0.0f});
    addImage(bottom, "ui_dim", engine::Color::black());
    Ref<SceneObject> skipObject = makeRect("Skip", root, {240.0f, 100.0f});
    skipObject->getComponent<engine::RectTransform>()->setAnchoredPosition({400.0f, -860.0f});
    addImage(skipObject, "ui_button_gray");
    makeText("Label", skipObject, {220.0f, 90.0f}, 40, "SKIP");
    Ref<engine::Button> skip = skipObject->addComponent<engine::Button>();
    Ref<SceneObject> cover = makeStretched("Cover", root);
    // The cover is black at alpha 0, so the cartoon starts uncovered.
    Ref<engine::Image> coverImage = addImage(cover, "ui_dim", engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    Ref<UICartoon> panel = root->addComponent<UICartoon>();
    panel->obj = cutObjects;
    panel->m_imgPanel = coverImage;
    panel->m_btnSkip = skip;
    panel->m_objCutContent = cuts;
    panel->m_rectTopBlock = top->getComponent<engine::RectTransform>();
    panel->m_rectBottomBlock = bottom->getComponent<engine::RectTransform>();
    skip->onClick().addAuthoredListener([panel] {
        if (panel) panel->onSkip();
    });
    return root;
}

}  // namespace

// Hands the builders themselves to addTemplate, each under the path its users instantiate. The
// quest entry also needs the card at kQuestFishCardPath, which is not registered here.
void registerPlayHudTemplates() {
    // The chest opening's two looks; added on every call like the other shaders (the engine's
    // reset drops them).
    engine::Shader::add("Tidewake/ChestSilver", {{"_Color", engine::Color(0.78f, 0.8f, 0.84f)}});
    engine::Shader::add("Tidewake/ChestGold", {{"_Color", engine::Color(1.0f, 0.82f, 0.3f)}});
    addTemplate("UI/UICartoon/UICartoon", cartoon);
    addTemplate(kQuestMiniItemPath, questMiniItem);
    addTemplate(kEquippedItemPath, equippedItem);
    // Wrapped in a lambda because chestIcon takes arguments, while the other builders are passed
    // as they are.
    addTemplate(kSilverChestIconPath, [] { return chestIcon("UIPlayChestNotificatorItemSilver", "silver"); });
    addTemplate(kGoldChestIconPath, [] { return chestIcon("UIPlayChestNotificatorItemGold", "gold"); });
    // The key comes from ePanel rather than a path constant, so the template stays in step with
    // the panel's name.
    addTemplate(std::string(ePanel::ChestOpen), chestOpen);
}

}  // namespace tidewake::content
