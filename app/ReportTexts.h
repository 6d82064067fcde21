#pragma once
// The names the run's log gives: each text as the game shows it (the string table's column the
// settings chose) and, after it in brackets, the table's English text where that differs, for
// readers of the log who cannot read the shown language. Reads the shipped string table only.

#include <cstdint>
#include <string>
#include <unordered_map>

namespace tidewake {

class ReportTexts {
public:
    // The shown text of a string id with its English: "沙丁小鱼 (Sand Sprat)"; the id's decimal
    // text when the table has no such row.
    std::string named(int32_t stringId);
    // A text read off the screen with its English when the string table holds it whole.
    std::string withEnglish(const std::string& shown);

private:
    // Reads the table once the game's own tables are loaded (the shown column comes from them).
    bool ready();

    bool m_loaded = false;
    std::unordered_map<int32_t, std::string> m_englishById;
    std::unordered_map<std::string, std::string> m_englishByShown;
};

}  // namespace tidewake
