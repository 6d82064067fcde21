#pragma once
// Named layers (0..31) and masks of them. Layer 0 is "Default"; the engine also names 1
// "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI"; content names the game's own
// layers (e.g. "3DGroundObject") once at start with setLayerName.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int32_t kLayerCount = 32;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : m_bits(bits) {}

    // The mask's bits (bit n: layer n).
    constexpr uint32_t value() const { return m_bits; }
    // True when the layer (0..31) is in the mask; false out of range.
    constexpr bool contains(int32_t layer) const {
        return layer >= 0 && layer < kLayerCount && (m_bits & (1u << static_cast<uint32_t>(layer))) != 0;
    }

    // Layer number of a name; -1 when no layer has that name.
    static int32_t nameToLayer(std::string_view name);
    // Name of a layer; empty when unnamed or out of range.
    static std::string layerToName(int32_t layer);
    // Mask of the named layers; unknown names add nothing.
    static LayerMask getMask(std::initializer_list<std::string_view> names);
    // Names a layer. Refused with an error (false) out of range, for an empty name, or when
    // another layer already has that name; renaming a layer to its own name is a no-op.
    static bool setLayerName(int32_t layer, std::string name);

private:
    uint32_t m_bits = 0;
};

}  // namespace engine
