/*
 * Keeps the star texts in one static table and hands out references, so a lookup copies no string.
 */
#include "game/data/text/eStringGrade.h"

namespace tidewake {

const std::array<std::string, 8> eStringGrade::Grades = {
    "", "★", "★★", "★★★", "★★★★", "★★★★★", "★★★★★★", "★★★★★★★",
};

const std::string& eStringGrade::get(int32_t grade) {
    // Static, since the returned reference has to outlive the call.
    static const std::string empty;
    if (grade < 0 || grade >= static_cast<int32_t>(Grades.size())) return empty;
    return Grades[static_cast<std::size_t>(grade)];
}

}  // namespace tidewake
