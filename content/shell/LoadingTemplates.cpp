// The two loading overlays: the full-screen scene overlay with its progress image, and the
// short wait overlay. Both are placed under the kept "LoadingCanvas" when they start.

#include "content/ContentParts.h"
#include "content/shell/ShellBuild.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/services/loading/GameLoadingContainer.h"
#include "game/services/loading/GameSceneLoadingContainer.h"
#include "game/services/loading/GameSceneUILoading.h"
#include "game/services/loading/GameUILoading.h"

namespace tidewake::content {

void registerLoadingTemplates() {
    addTemplate(GameSceneLoadingContainer::ResPath, [] {
        engine::Ref<engine::SceneObject> root = makeStretched("UISceneLoading", {});
        engine::Ref<engine::CanvasGroup> group = root->addComponent<engine::CanvasGroup>();
        // A black sheet that swallows every touch while the scene changes.
        addImage(root, "", engine::Color(0.02f, 0.05f, 0.12f, 1.0f));
        engine::Ref<engine::SceneObject> progress = makeRect("ProgressImage", root, {220.0f, 220.0f});
        progress->getComponent<engine::RectTransform>()->setAnchoredPosition({0.0f, -640.0f});
        engine::Ref<engine::CanvasGroup> imageGroup = progress->addComponent<engine::CanvasGroup>();
        addImage(progress, "ui_tap_ring");
        engine::Ref<GameSceneUILoading> overlay = root->addComponent<GameSceneUILoading>();
        overlay->m_canvasGroup = group;
        overlay->m_imageCanvasGroup = imageGroup;
        return root;
    });
    addTemplate(GameLoadingContainer::ResPath, [] {
        engine::Ref<engine::SceneObject> root = makeStretched("UILoading", {});
        engine::Ref<engine::CanvasGroup> group = root->addComponent<engine::CanvasGroup>();
        addImage(root, "", engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
        engine::Ref<engine::SceneObject> wheel = makeRect("Wheel", root, {160.0f, 160.0f});
        addImage(wheel, "ui_tap_ring");
        root->addComponent<GameUILoading>()->m_canvasGroup = group;
        return root;
    });
}

}  // namespace tidewake::content
