#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tidewake {

// The stored parts of the player's state; each name is the preference key of that part's record.
enum class eUserDataKey : int32_t {
    Info = 0,
    Currency = 1,
    OptionItem = 2,
    Chest = 3,
    Crew = 4,
    Boat = 5,
    Carry = 6,
    Quest = 7,
    Rod = 8,
    Reel = 9,
    FishLine = 10,
    Aquarium = 11,
    Catalog = 12,
    Map = 13,
    DailyReserve = 14,
    Tutorial = 15,
    ShopFreeGold = 16,
};

// Number of stored keys (17).
inline constexpr std::size_t kUserDataKeyCount = 17;

// The key names in value order.
inline constexpr std::array<std::string_view, kUserDataKeyCount> kUserDataKeyNames{
    "Info", "Currency", "OptionItem", "Chest",   "Crew", "Boat",         "Carry",    "Quest",       "Rod",
    "Reel", "FishLine", "Aquarium",   "Catalog", "Map",  "DailyReserve", "Tutorial", "ShopFreeGold"};

// The preference key of a part ("Info", "Currency", ...); "" for a value outside the enumeration.
constexpr std::string_view toName(eUserDataKey key) {
    const auto index = static_cast<int32_t>(key);
    if (index < 0 || static_cast<std::size_t>(index) >= kUserDataKeyCount) return {};
    return kUserDataKeyNames[static_cast<std::size_t>(index)];
}

}  // namespace tidewake
