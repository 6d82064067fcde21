// Templates of the aquarium HUD: the fish slot of the slot list (icon, four size stars and the
// gauge of the fish's earning time on a panel that fades when the fish is sold).

#include <string>

#include "content/ContentParts.h"
#include "content/aquarium/AquariumHudBuild.h"
#include "content/shell/ShellBuild.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/windows/aquarium/UIAquariumFishLayoutGroupItem.h"

namespace tidewake::content {

namespace {

using engine::Ref;
using engine::SceneObject;

constexpr int kStarCount = 4;
constexpr float kStarSize = 26.0f;

// Root carries the item and its button, while everything visible hangs under Panel, so the
// CanvasGroup there can fade the pictures without touching the root.
Ref<SceneObject> fishItem() {
    Ref<SceneObject> root = makeRect("UIAquariumFishLayoutGroupItem", {}, {120.0f, 170.0f});
    Ref<UIAquariumFishLayoutGroupItem> item = root->addComponent<UIAquariumFishLayoutGroupItem>();
    Ref<SceneObject> panel = makeStretched("Panel", root);
    panel->addComponent<engine::CanvasGroup>();
    item->m_rectPanel = panel->getComponent<engine::RectTransform>();
    addImage(panel, "ui_slot_bg");
    item->m_fishIcon = addImage(makeRect("FishIcon", panel, {100.0f, 100.0f}, {0.0f, 25.0f}), "");
    // Icon, stars and both gauge images give up raycasts; only the panel's background keeps its
    // own setting beneath them.
    item->m_fishIcon->setRaycastTarget(false);
    for (int i = 0; i < kStarCount; ++i) {
        // Centres the row on x = 0: (0 - 1.5) * 26 puts the first star at -39, and the rest follow
        // at -13, 13 and 39. The stars are pushed from left to right, so index 0 is the leftmost.
        const float x = (static_cast<float>(i) - (kStarCount - 1) * 0.5f) * kStarSize;
        Ref<SceneObject> star = makeRect("Star" + std::to_string(i + 1), panel, {kStarSize, kStarSize}, {x, -42.0f});
        item->m_imgStars.push_back(addImage(star, "ui_star"));
        item->m_imgStars.back()->setRaycastTarget(false);
    }
    Ref<SceneObject> gaugeBg = makeRect("GaugeBg", panel, {100.0f, 16.0f}, {0.0f, -68.0f});
    item->m_imgGaugeBg = addImage(gaugeBg, "ui_gauge_bg");
    item->m_imgGaugeBg->setRaycastTarget(false);
    item->m_imgGauge = addImage(makeStretched("Gauge", gaugeBg), "ui_gauge_fill");
    item->m_imgGauge->setRaycastTarget(false);
    Ref<engine::Button> button = root->addComponent<engine::Button>();
    // The lambda holds its own copy of the Ref and tests it first, so a click does nothing once
    // the item is gone.
    button->onClick().addAuthoredListener([item] {
        if (item) item->onClick();
    });
    return root;
}

}  // namespace

void registerAquariumTemplates() { addTemplate(kAquariumFishItemPath, fishItem); }

}  // namespace tidewake::content
