#pragma once
// The gold check every gold purchase of the shop makes first: with too little gold the
// not-enough-gold window opens for the missing amount.

#include <cstdint>

namespace tidewake {

class GoldPayment {
public:
    // True when the gold covers price; otherwise opens the not-enough-gold window for
    // |price - gold| and gives false.
    static bool canPayOrOffer(int64_t price);
    // |price - gold| without overflow (saturates at the int64 maximum).
    static int64_t shortfall(int64_t price, int64_t gold);
};

}  // namespace tidewake
