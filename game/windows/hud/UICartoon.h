#pragma once
// The opening cartoon over the play scene, made once for a player who has never seen it: it
// marks itself seen at once, covers and clears the screen in 2 s of real time and hands play
// over to Intro.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIPanel.h"

namespace tidewake {

class UICartoon : public Zelkor::UIPanel {
public:
    using Zelkor::UIPanel::Dispose;

    // Authored: the cartoon's cuts (five used), the cover, the skip button, the cuts' holder
    // and the letterbox bars.
    std::vector<engine::Ref<engine::SceneObject>> obj;
    engine::Ref<engine::Image> m_imgPanel;
    engine::Ref<engine::Button> m_btnSkip;
    engine::Ref<engine::SceneObject> m_objCutContent;
    engine::Ref<engine::RectTransform> m_rectTopBlock;
    engine::Ref<engine::RectTransform> m_rectBottomBlock;

    // Seen, skip off, music fading out; cover in and out (1 s each, real time), then Intro and
    // the panel destroyed.
    void onSkip();

protected:
    void onAwake() override;

private:
    engine::Routine coCuts();
    bool m_skipping = false;
};

}  // namespace tidewake
