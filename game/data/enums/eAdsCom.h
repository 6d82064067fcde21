#pragma once

#include "framework/ads/AdsUnit.h"

namespace tidewake {

// Advertisement networks of the advertisement id table: the advertising layer's network kinds.
using eAdsCom = Zelkor::AdsUnit::eCom;

}  // namespace tidewake
