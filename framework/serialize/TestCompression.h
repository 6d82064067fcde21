#pragma once

#include "engine/core/Behaviour.h"

namespace Zelkor {

// A component with nothing to do: its first-frame and per-frame hooks are empty.
class TestCompression : public engine::Behaviour {
public:
    void onStart() override {}
    void onUpdate() override {}
};

}  // namespace Zelkor
