#pragma once
// A step ended by a tap anywhere (or the back key), allowed 0.3 s of real time after it begins.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/windows/tutorial/Tutorial.h"
#include "game/windows/base/UIWindowBlock.h"

namespace tidewake {

class TapTutorial : public Tutorial {
public:
    using Tutorial::Dispose;

    // Authored.
    std::function<void()> m_tapEvent;
    engine::Ref<engine::Text> m_textDesc;
    engine::Ref<UIWindowBlock> m_block;

    void initialize(const TutorialCreateData& createData) override;
    void begin() override;
    void Dispose(bool disposing) override;

    bool isDoneTapDelay() const { return m_isDoneTapDelay; }
    void onTap();

protected:
    void onAwake() override;

private:
    engine::Routine coTapDelay();

    bool m_isDoneTapDelay = false;
};

}  // namespace tidewake
