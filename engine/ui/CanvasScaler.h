#pragma once
// Sets the scale factor of the root canvas on its object from the screen: a constant factor, a
// factor that makes a reference resolution fit the screen, or one from the screen's density.
//
// Matching width or height blends in log space, so halfway between a screen twice as wide and
// one twice as tall gives 1:  factor = 2 ^ lerp(log2(W / refW), log2(H / refH), match).

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    enum class PhysicalUnit { Centimeters, Millimeters, Inches, Points, Picas };

    ScaleMode uiScaleMode() const { return m_scaleMode; }
    void setUiScaleMode(ScaleMode mode);
    // Resolution the layout was made for, pixels; 800 x 600 by default. Both must be positive.
    Vector2 referenceResolution() const { return m_referenceResolution; }
    void setReferenceResolution(Vector2 resolution);
    ScreenMatchMode screenMatchMode() const { return m_matchMode; }
    void setScreenMatchMode(ScreenMatchMode mode);
    // 0 matches the width, 1 the height; clamped to 0..1.
    float matchWidthOrHeight() const { return m_match; }
    void setMatchWidthOrHeight(float match);
    // The factor of ConstantPixelSize; 1 by default; must be positive.
    float scaleFactor() const { return m_scaleFactor; }
    void setScaleFactor(float factor);
    PhysicalUnit physicalUnit() const { return m_physicalUnit; }
    void setPhysicalUnit(PhysicalUnit unit);
    // Density assumed when the screen reports none; 96 by default.
    float fallbackScreenDpi() const { return m_fallbackDpi; }
    void setFallbackScreenDpi(float dpi);

    // The factor for the current screen (always positive and finite).
    float computeScaleFactor() const;

    void onEnable() override { refit(); }
    void onDisable() override { refit(); }

private:
    void refit();

    ScaleMode m_scaleMode = ScaleMode::ConstantPixelSize;
    Vector2 m_referenceResolution{800.0f, 600.0f};
    ScreenMatchMode m_matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_match = 0.0f;
    float m_scaleFactor = 1.0f;
    PhysicalUnit m_physicalUnit = PhysicalUnit::Points;
    float m_fallbackDpi = 96.0f;
};

}  // namespace engine
