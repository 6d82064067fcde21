#pragma once

namespace tidewake {

// Unit letters of the water-depth readout: yards for English, metres otherwise.
struct eStringDistance {
    static constexpr char Meter = 'm';
    static constexpr char Yard = 'y';
};

}  // namespace tidewake
