/*
 * Checks each component on its own with EXPECT, so one failure neither hides the others nor stops
 * the test. The tolerance is per component: at the default 1e-4 a passing Vector3 may lie about
 * 1.7e-4 away in a straight line.
 */
#pragma once
// Component-wise EXPECT_NEAR for the engine's vector and colour types; `what` names the check in
// the failure message.

#include <gtest/gtest.h>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace testing_support {

inline void expectNear(engine::Vector2 actual, engine::Vector2 expected, float tolerance = 1e-4f,
                       const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

inline void expectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f,
                       const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Alpha counts as well: colours alike in r, g and b still fail when a differs by more than the
// tolerance.
inline void expectNear(engine::Color actual, engine::Color expected, float tolerance = 1e-4f,
                       const char* what = "") {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
    EXPECT_NEAR(actual.a, expected.a, tolerance) << what;
}

}  // namespace testing_support
