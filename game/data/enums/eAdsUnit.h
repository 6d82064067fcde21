#pragma once

#include "framework/ads/AdsUnit.h"

namespace tidewake {

// Kinds of advertisement: the advertising layer's unit kinds.
using eAdsUnit = Zelkor::AdsUnit::eUnit;

}  // namespace tidewake
