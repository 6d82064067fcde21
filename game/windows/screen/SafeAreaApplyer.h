#pragma once
// Fits its rectangle's anchors to the screen's safe area every frame; the offsets stay as
// authored.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace tidewake {

class SafeAreaApplyer : public engine::Behaviour {
protected:
    void onAwake() override;
    void onUpdate() override;

private:
    engine::Ref<engine::RectTransform> m_rectTransform;
};

}  // namespace tidewake
