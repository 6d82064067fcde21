#include "game/windows/system/UIPauseWindow.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/console/Console.h"
#include "game/data/enums/eString.h"
#include "game/data/text/StringHelper.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUISetActiveMainPanel.h"

namespace tidewake {

void UIPauseWindow::onAwake() {
    UIGameWindow::onAwake();
    Zelkor::Console::assert_(m_text.isValid(), "m_text is null");
    // The transform is fetched once here; without it or the text, runCountDown does not start.
    if (m_text) m_rectText = m_text->getComponent<engine::RectTransform>();
}

void UIPauseWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    m_count = m_defaultCount;
    showCount();
}

void UIPauseWindow::showCount() {
    // A count of 0 shows an empty text, so no "0" appears at the end.
    if (engine::Text* text = m_text.get()) text->setText(m_count > 0 ? std::to_string(m_count) : std::string());
}

void UIPauseWindow::onResume() {
    killTweens();
    engine::Time::setTimeScale(1.0f);
    GameMsgManager::post<MsgUISetActiveMainPanel>(true, false);
    onCloseImmediate();
}

void UIPauseWindow::runCountDown() {
    if (m_isRunCountDown) return;
    // With no count the loops would never run out and time would stay stopped.
    if (m_defaultCount <= 0) {
        onResume();
        return;
    }
    engine::Text* text = m_text.get();
    engine::RectTransform* rect = m_rectText.get();
    // This test comes before the flag is set, so a call that cannot start leaves the count-down
    // free to start later.
    if (!text || !rect) return;
    m_isRunCountDown = true;
    showCount();
    text->setColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Each loop lasts one second and restarts from alpha 0, so every number fades in anew.
    m_alphaTween = engine::UiTweens::fade(*text, 1.0f, 1.0f)
                       .setEase(engine::Ease::OutQuart)
                       .setUnscaledTime()
                       .setLoops(m_defaultCount, engine::LoopType::Restart);
    rect->setLocalScale(engine::Vector3{0.8f, 0.8f, 0.8f});
    engine::Ref<UIPauseWindow> self(this);
    m_scaleTween = engine::TransformTweens::localScale(*rect, 1.1f, 1.0f)
                       .setEase(engine::Ease::OutQuart)
                       .setUnscaledTime()
                       .setLoops(m_defaultCount, engine::LoopType::Restart)
                       .onStepComplete([self] {
                           // Runs at the end of each one-second loop. From a start of 3 the text
                           // reads 3, 2 and 1 for a second each.
                           if (!self) return;
                           --self->m_count;
                           self->showCount();
                       })
                       .onComplete([self] {
                           if (!self) return;
                           engine::Time::setTimeScale(1.0f);
                           self->onCloseImmediate();
                       });
}

void UIPauseWindow::reset() {
    // The tweens are stopped before the text is changed; a fade still running would overwrite the
    // full alpha that white brings back.
    killTweens();
    m_isRunCountDown = false;
    m_count = m_defaultCount;
    if (engine::Text* text = m_text.get()) {
        text->setText(StringHelper::get(eString::Pause));
        text->setColor(engine::Color::white());
    }
}

void UIPauseWindow::killTweens() {
    m_alphaTween.kill();
    m_scaleTween.kill();
}

void UIPauseWindow::onCloseImmediate() {
    killTweens();
    UIGameWindow::onCloseImmediate();
}

void UIPauseWindow::onDestroy() {
    killTweens();
    UIGameWindow::onDestroy();
}

}  // namespace tidewake
