#pragma once
// A counter handing out increasing ids: make() returns 1, 2, 3, ...

#include <cstdint>

namespace Zelkor {

class UUID {
public:
    // Back to 0 (the next id is 1).
    void initialize() { m_uuid = 0; }
    // The next id. Past the top of int it wraps to the bottom and counts on, so every id stays
    // distinct for a whole turn of the counter (the unsigned sum keeps the step defined).
    int32_t make() {
        m_uuid = static_cast<int32_t>(static_cast<uint32_t>(m_uuid) + 1u);
        return m_uuid;
    }

protected:
    int32_t m_uuid = 0;  // the last id handed out
};

}  // namespace Zelkor
