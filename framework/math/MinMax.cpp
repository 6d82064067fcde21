/*
 * Draws a random float between the two bounds of a range.
 */
#include "framework/math/MinMax.h"

#include "engine/core/Random.h"

namespace Zelkor {

float MinMax::value() const { return engine::Random::range(min, max); }

}  // namespace Zelkor
