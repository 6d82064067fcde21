#pragma once
// Chooses when it wakes how its canvas scales: screens at least 0.6 as high as wide (tablets,
// landscape) match the width, taller ones the height.

#include "engine/core/Behaviour.h"

namespace tidewake {

class CanvasMatchWidthOrHeight : public engine::Behaviour {
public:
    // The match value for a screen: 0 (width) when height / width >= 0.6, else 1 (height).
    static float matchFor(int32_t width, int32_t height);

protected:
    void onAwake() override;
};

}  // namespace tidewake
