#pragma once
// A counter handing out increasing ids: make() returns 1, 2, 3, ...

#include <cstdint>
#include <limits>

#include "framework/console/Console.h"

namespace Zelkor {

class UUID {
public:
    // Back to 0 (the next id is 1).
    void initialize() { m_uuid = 0; }
    // The next id. At the top of int it stays there (logged) instead of overflowing.
    int32_t make() {
        if (m_uuid == std::numeric_limits<int32_t>::max()) {
            Console::error("UUID exhausted at {0}", m_uuid);
            return m_uuid;
        }
        return ++m_uuid;
    }

private:
    int32_t m_uuid = 0;
};

}  // namespace Zelkor
