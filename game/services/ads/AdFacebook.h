#pragma once
// An advertisement unit of the Facebook network; nothing else of the base is changed and the
// game makes none.

#include "framework/ads/AdsUnit.h"

namespace tidewake {

class AdFacebook : public Zelkor::AdsUnit {
public:
    eCom comType() const override { return eCom::Facebook; }
};

}  // namespace tidewake
