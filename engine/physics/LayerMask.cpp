/*
 * Translates between layer names and numbers through one table shared by the whole program, and
 * builds bit masks from names. Lookups scan the 32 slots, and setLayerName keeps names unique so
 * that each resolves to a single layer.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Filled on first use, so it is ready even for calls made during static initialisation. Slots not
// set here stay empty, meaning unnamed.
std::array<std::string, LayerMask::kLayerCount>& names() {
    static std::array<std::string, LayerMask::kLayerCount> table = [] {
        std::array<std::string, LayerMask::kLayerCount> t;
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        return t;
    }();
    return table;
}
}  // namespace

int32_t LayerMask::nameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed slot, such as 3.
    if (name.empty()) return -1;
    const auto& table = names();
    for (int32_t i = 0; i < kLayerCount; ++i)
        if (table[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::layerToName(int32_t layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return names()[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::getMask(std::initializer_list<std::string_view> list) {
    uint32_t bits = 0;
    for (std::string_view n : list) {
        const int32_t layer = nameToLayer(n);
        // With the built-in names, "Default" and "UI" give 1 | 32 = 33.
        if (layer >= 0) bits |= 1u << static_cast<uint32_t>(layer);
    }
    return LayerMask(bits);
}

bool LayerMask::setLayerName(int32_t layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::error("Layer " + std::to_string(layer) + " is out of range 0..31");
        return false;
    }
    if (name.empty()) {
        Log::error("A layer name must not be empty");
        return false;
    }
    const int32_t existing = nameToLayer(name);
    if (existing == layer) return true;
    if (existing >= 0) {
        Log::error("Layer name '" + name + "' is already used by layer " + std::to_string(existing));
        return false;
    }
    // Replaces any earlier name of this layer, which then no longer resolves.
    names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

}  // namespace engine
