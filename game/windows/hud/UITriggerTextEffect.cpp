/*
 * Shows short floating HUD texts with pooled objects. The static pop takes an instance from the
 * named pool, resets it under the holder, formats the text and calls initialize, which runs a move
 * tween on the rectangle and a fade tween on the label side by side. The end of the fade calls
 * Dispose, so the fade alone decides how long an instance stays in use.
 */
#include "game/windows/hud/UITriggerTextEffect.h"

#include "engine/text/Formatter.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/console/Console.h"
#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/services/pool/GamePoolManager.h"

namespace tidewake {

void UITriggerTextEffect::onAwake() {
    Zelkor::Console::assert_(m_text.isValid(), "m_text is null");
    if (engine::Text* text = m_text.get()) {
        m_rectText = text->sceneObject().getComponent<engine::RectTransform>();
        // Read once, before the first rise, so that a reused instance starts from here again and
        // not from where its last move ended.
        if (engine::RectTransform* rect = m_rectText.get()) m_defaultPos = rect->anchoredPosition();
    }
}

void UITriggerTextEffect::initialize(Type type, const std::string& text) {
    sceneObject().transform().setAsFirstSibling();
    engine::Text* label = m_text.get();
    engine::RectTransform* rect = m_rectText.get();
    if (!label || !rect) return;
    const bool fishing = type == Type::Fishing;
    rect->setAnchoredPosition(m_defaultPos);
    label->setColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    label->setText(text);
    engine::TransformTweens::localMoveY(*rect, fishing ? 50.0f : 30.0f, fishing ? 2.0f : 1.0f)
        .setEase(engine::Ease::OutQuad)
        .setUnscaledTime();
    engine::Tweens::kill(*label);
    engine::Ref<UITriggerTextEffect> self(this);
    // One leg of the fade lasts half the move: with two Yoyo loops alpha goes 0, 1, 0 in 2 x 1.0 =
    // 2 s for Fishing and 2 x 0.5 = 1 s for Damage, ending together with the rise.
    engine::UiTweens::color(*label, engine::Color::white(), fishing ? 1.0f : 0.5f)
        .setEase(engine::Ease::Linear)
        .setLoops(2, engine::LoopType::Yoyo)
        .setUnscaledTime()
        .onComplete([self] {
            if (self) self->Dispose();
        });
}

void UITriggerTextEffect::pop(std::string_view poolName, Type type, const std::string& text, const Zelkor::Args& args) {
    // Outside "Play" there is no holder: a popped text would stay handed out for good.
    engine::Ref<UIPlayScene> ui = HudState::playUI();
    engine::Ref<GamePoolManager> pools = GamePoolManager::instance();
    engine::RectTransform* holder = ui ? ui->triggerTextHolder().get() : nullptr;
    if (!holder || !pools) return;
    engine::Ref<UITriggerTextEffect> effect = pools->pop<UITriggerTextEffect>(poolName);
    if (!effect) return;
    engine::Transform& t = effect->sceneObject().transform();
    t.setParent(holder, false);
    t.setLocalPosition({0.0f, 0.0f, 0.0f});
    t.setLocalScale({1.0f, 1.0f, 1.0f});
    std::string shown = text;
    if (!args.empty()) {
        engine::FormatArgs formatArgs;
        for (const std::any& a : args) formatArgs.push_back(engine::FormatArg::fromAny(a));
        shown = engine::format(text, formatArgs);
    }
    // Has to come after setParent, because initialize moves the object to first place among the
    // holder's children.
    effect->initialize(type, shown);
}

}  // namespace tidewake
