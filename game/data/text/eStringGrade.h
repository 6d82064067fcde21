#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tidewake {

// Star texts of a size grade: index n holds n black stars (U+2605), index 0 the empty text.
class eStringGrade {
public:
    static const std::array<std::string, 8> Grades;

    // Grades[grade] for 0 to 7; the empty text outside that range.
    static const std::string& get(int32_t grade);
};

}  // namespace tidewake
