// The templates of the game's pools and the authored pool list of GamePoolManager. Until the
// pooled classes exist, each template carries the game's pooled base on its root; the comment
// at each names the class that will take its place.

#include <string>

#include "content/ContentParts.h"
#include "content/fishing/FishKinds.h"
#include "content/shell/ShellBuild.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Templates.h"
#include "engine/ui/RectTransform.h"
#include "game/windows/hud/UIChestGainItem.h"
#include "game/windows/effect/UICommonEffect.h"
#include "game/windows/hud/UITriggerTextEffect.h"
#include "game/fishing/effect/CommonEffect.h"
#include "game/services/pool/GameBasePool.h"
#include "game/services/pool/GamePoolManager.h"

namespace tidewake::content {

namespace {

// A burst of particles in the world, returned to its pool after its duration.
engine::Ref<engine::SceneObject> makeWorldEffect(const std::string& name, float duration, float rate,
                                                 int32_t maxParticles) {
    engine::Ref<engine::SceneObject> root = engine::World::createObject(name);
    engine::Ref<engine::ParticleSystem> particles = root->addComponent<engine::ParticleSystem>();
    particles->setDuration(duration);
    particles->setLoop(false);
    particles->setStartLifetime(duration * 0.8f);
    particles->setEmissionRateOverTime(rate);
    particles->setMaxParticles(maxParticles);
    engine::Ref<CommonEffect> effect = root->addComponent<CommonEffect>();
    effect->m_effect = root;
    effect->m_duration = duration;
    return root;
}

// A mark over a fish's head: a sprite that pops up.
engine::Ref<engine::SceneObject> makeMarkEffect(const std::string& name) {
    engine::Ref<engine::SceneObject> root = engine::World::createObject(name);
    engine::Ref<engine::SceneObject> mark = engine::World::createObject("Mark", &root->transform());
    mark->transform().setLocalPosition({0.0f, 0.6f, 0.0f});
    mark->addComponent<engine::SpriteRenderer>();
    // Long enough to read over a fish that turns to follow.
    engine::Ref<CommonEffect> effect = root->addComponent<CommonEffect>();
    effect->m_effect = mark;
    effect->m_duration = 1.2f;
    return root;
}

// The rising text over the play HUD.
engine::Ref<engine::SceneObject> makeTriggerText(const std::string& name) {
    engine::Ref<engine::SceneObject> root = makeRect(name, {}, {420.0f, 80.0f});
    engine::Ref<engine::Text> text = makeText("Text", root, {420.0f, 80.0f}, 36);
    text->setRaycastTarget(false);
    root->addComponent<UITriggerTextEffect>()->m_text = text;
    return root;
}

void registerPoolTemplates() {
    addTemplate("UI/Effect/UITriggerTextEffect", [] { return makeTriggerText("UITriggerTextEffect"); });
    addTemplate("UI/Effect/UITriggerDontMoveTextEffect",
                           [] { return makeTriggerText("UITriggerDontMoveTextEffect"); });
    addTemplate("Effect/WaterSplashEffect", [] { return makeWorldEffect("WaterSplashEffect", 0.8f, 60.0f, 40); });
    addTemplate("Effect/ChestGetEffect", [] { return makeWorldEffect("ChestGetEffect", 1.2f, 40.0f, 30); });
    addTemplate("Effect/ExclamationEffect", [] { return makeMarkEffect("ExclamationEffect"); });
    addTemplate("Effect/QuestionEffect", [] { return makeMarkEffect("QuestionEffect"); });
    addTemplate("Effect/DisappearEffect", [] { return makeWorldEffect("DisappearEffect", 0.6f, 80.0f, 30); });
    addTemplate("UI/Effect/UIChestGainItem", [] {
        engine::Ref<engine::SceneObject> root = makeRect("UIChestGainItem", {}, {96.0f, 96.0f});
        engine::Ref<engine::SceneObject> icon = makeRect("Icon", root, {96.0f, 96.0f});
        engine::Ref<engine::Image> image = addImage(icon, "");
        image->setRaycastTarget(false);
        root->addComponent<UIChestGainItem>()->m_imgIcon = image;
        return root;
    });
    addTemplate("UI/Effect/FeedEffect", [] {
        engine::Ref<engine::SceneObject> root = makeRect("FeedEffect", {}, {200.0f, 200.0f});
        engine::Ref<engine::ParticleSystem> particles = root->addComponent<engine::ParticleSystem>();
        particles->setDuration(1.5f);
        particles->setLoop(false);
        particles->setEmissionRateOverTime(30.0f);
        // Back to its pool once the burst is over.
        engine::Ref<UICommonEffect> effect = root->addComponent<UICommonEffect>();
        effect->m_effect = root;
        effect->m_duration = 1.5f;
        return root;
    });
    addTemplate("UI/Effect/TapEffect", [] {
        engine::Ref<engine::SceneObject> root = makeRect("TapEffect", {}, {96.0f, 96.0f});
        engine::Ref<engine::SceneObject> ring = makeRect("Ring", root, {96.0f, 96.0f});
        addImage(ring, "ui_tap_ring")->setRaycastTarget(false);
        engine::Ref<UICommonEffect> effect = root->addComponent<UICommonEffect>();
        effect->m_effect = ring;
        // One ring pulse.
        effect->m_duration = 0.6f;
        return root;
    });
}

}  // namespace

void registerShellPoolTemplates() {
    registerPoolTemplates();
    addTemplate("Manager/GamePoolManager", [] {
        engine::Ref<engine::SceneObject> root = engine::World::createObject("GamePoolManager");
        engine::Ref<GamePoolManager> manager = root->addComponent<GamePoolManager>();
        // Counts: what one busy moment of play shows at once; maxCount bounds a runaway.
        manager->m_gamePools = {
            {"UI/Effect/UITriggerTextEffect", 5, 20, true},
            {"UI/Effect/UITriggerDontMoveTextEffect", 2, 6, true},
            {"Effect/WaterSplashEffect", 3, 10, false},
            {"Effect/ChestGetEffect", 2, 6, false},
            {"Effect/ExclamationEffect", 3, 12, false},
            {"Effect/QuestionEffect", 3, 12, false},
            {"UI/Effect/UIChestGainItem", 4, 12, true},
            {"Effect/DisappearEffect", 2, 6, false},
            {"UI/Effect/FeedEffect", 2, 6, true},
            {"UI/Effect/TapEffect", 2, 6, true},
        };
        // One pool per fish kind for the aquarium, made on demand: 30 fish at most in all tanks.
        for (const FishKind& kind : kFishKinds)
            manager->m_gamePools.push_back({"Fish/" + std::string(kind.name), 0, 30, false});
        return root;
    });
}

}  // namespace tidewake::content
