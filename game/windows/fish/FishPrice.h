#pragma once
// The gold a fish is worth with the equipped crew member's bonus, computed in single precision
// as the sale pays it, and its texts.

#include <cstdint>
#include <string>

namespace tidewake {

class FishPrice {
public:
    // The equipped crew member's gold bonus rate (0 without its row).
    static float goldBonusRate();
    // The integer part of rate × price (single precision), held to the 64-bit range.
    static int64_t bonus(int32_t price, float rate);
    // The integer part of rate × price + price (single precision), held to the 64-bit range.
    static int64_t saleGold(int32_t price, float rate);
    // A fish's bonus: "+{0}" with the grouped bonus whenever the crew pays one (a rate above 0),
    // so a bonus cut to 0 still reads "+0"; empty for a rate of 0 or less.
    static std::string bonusText(int32_t price, float rate);
    // The hold's bonus: "+{0}" with the grouped bonus, or empty when the bonus is 0 or less.
    static std::string holdBonusText(int32_t price, float rate);
};

}  // namespace tidewake
