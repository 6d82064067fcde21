#pragma once
// One tutorial step laid over the whole UI: it waits its open delay, fades in, runs its kind's
// begin(), and once completed fades out, waits its close delay and hands itself back to the
// manager through the close callback. Waits and fades run on real time, so a step advances
// while the game's time stands.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/singleton/DisposableBehaviour.h"
#include "game/windows/tutorial/TutorialCreateData.h"

namespace tidewake {

class Tutorial : public Zelkor::DisposableBehaviour {
public:
    using Zelkor::DisposableBehaviour::Dispose;

    // Authored.
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<engine::RectTransform> m_blockCircle;
    std::function<void()> m_disposeEvent;

    engine::Ref<engine::RectTransform> blockCircle() const { return m_blockCircle; }
    const std::shared_ptr<const TutorialRow>& tutorialRow() const { return m_tutorialRow; }
    bool isTweening() const { return m_isTweening; }
    bool isDelay() const { return m_isDelay; }
    bool isPrevTimeStop() const { return m_isPrevTimeStop; }
    int32_t tableId() const { return m_tutorialRow ? m_tutorialRow->id() : 0; }
    int32_t nextTableId() const { return m_tutorialRow ? m_tutorialRow->nextId() : 0; }

    virtual void initialize(const TutorialCreateData& createData);
    // Kind-specific start once faded in.
    virtual void begin() {}
    // Fades out, then the closing routine; only once per step.
    virtual void close();
    // Runs the dispose event and destroys the step's object; the time scale it changed is
    // given back when it never reached its own close.
    void Dispose(bool disposing) override;

    // Records the step as cleared (saved).
    void complete();
    void setCanvasAlpha(float alpha);

    // Operations the templates' events call.
    void onEventCloseWindow();
    void onEventOpenReserveWindow();
    void onEventActiveFishingButton();
    void onEventActiveMainUI();
    void onSkipAll();
    void forceDisposeEvent();

protected:
    void onDestroy() override;
    // Gives back the time scale the step took, unless time stood before it opened.
    void restoreTimeScale();

    std::shared_ptr<const TutorialRow> m_tutorialRow;
    std::function<void(Tutorial&)> m_closeCallback;
    bool m_isTweening = false;
    bool m_isDelay = false;
    bool m_isPrevTimeStop = false;

private:
    engine::Routine coOpen();
    engine::Routine coClose();

    bool m_isClosing = false;
    bool m_isDisposed = false;
};

}  // namespace tidewake
