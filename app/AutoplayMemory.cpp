/*
 * Turns the autoplay's memory into text and back, and keeps that text in one file of the data
 * folder. Saving writes the output of text() through replaceFileWhole; loading checks the file's
 * size, reads it whole and hands it to parse(). Parsing is all or nothing: one bad line discards
 * everything read so far, and load() then returns a default memory, with the reason in its out
 * parameter. The writer and the parser must therefore change together.
 */
#include "app/AutoplayMemory.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/FileReplace.h"

namespace tidewake {

namespace {

// Compared as a whole line, so changing any character here makes files already saved load as
// Unreadable and start afresh.
constexpr std::string_view kHeading = "tidewake autoplay memory 1";
constexpr std::string_view kEnd = "end";
// A file larger than this is no memory of ours.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

// The whole text must be one decimal number within low and high, both included: "12x" stops before
// the end and fails, as do an empty text, a leading space and an overflow. On failure value is
// left untouched.
bool readNumber(std::string_view text, int64_t low, int64_t high, int64_t& value) {
    int64_t read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc() || end != text.data() + text.size() || read < low || read > high) return false;
    value = read;
    return true;
}

}  // namespace

std::string AutoplayMemory::text() const {
    std::ostringstream out;
    out << kHeading << '\n'
        << "trialCasts " << trialCasts << '\n'
        << "trialCatches " << trialCatches << '\n'
        << "goBack " << (goBack ? 1 : 0) << '\n'
        << "readyRodLevel " << readyRodLevel << '\n'
        << "lastMapLook " << lastMapLook << '\n'
        << "lastAquariumVisit " << lastAquariumVisit << '\n'
        << "aquariumWait " << aquariumWait << '\n'
        << "lureWanted " << (lureWanted ? 1 : 0) << '\n'
        << "lureRodLevel " << lureRodLevel << '\n';
    // One line per chest under a repeated key; a set iterates in order, so equal memories give
    // equal text.
    for (const std::string& name : videoChests) out << "videoChest " << name << '\n';
    out << kEnd << '\n';
    return out.str();
}

std::optional<AutoplayMemory> AutoplayMemory::parse(std::string_view text) {
    AutoplayMemory memory;
    bool headed = false, ended = false;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        if (eol == std::string_view::npos) return std::nullopt;  // every line ends: a cut file does not
        const std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol + 1);
        // Nothing may follow the end line, not even an empty line.
        if (ended) return std::nullopt;
        if (!headed) {
            if (line != kHeading) return std::nullopt;
            headed = true;
            continue;
        }
        if (line == kEnd) {
            ended = true;
            continue;
        }
        // Splits at the first space only: a second one stays in the value, where both the number
        // reader and the chest name check refuse it.
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos) return std::nullopt;
        const std::string_view key = line.substr(0, space);
        const std::string_view value = line.substr(space + 1);
        if (key == "videoChest") {
            if (value.empty() || value.find_first_of(" \t\r") != std::string_view::npos) return std::nullopt;
            memory.videoChests.emplace(value);
            continue;
        }
        // Every number is range-checked: a value out of its range is no value this file holds.
        constexpr int64_t kCountMax = int64_t{1} << 30;
        constexpr int64_t kTicksMax = int64_t{1} << 62;
        struct Field {
            std::string_view key;
            int64_t* target;
            bool* flag;
            int64_t low, high;
        };
        // Each row sets either target or flag. A key written by text() but absent here makes the
        // whole text fail, while a key absent from the text keeps its default and a repeated one
        // takes its last value.
        const Field fields[] = {
            {"trialCasts", &memory.trialCasts, nullptr, -1, kCountMax},
            {"trialCatches", &memory.trialCatches, nullptr, 0, kCountMax},
            {"goBack", nullptr, &memory.goBack, 0, 1},
            {"readyRodLevel", &memory.readyRodLevel, nullptr, 0, kTicksMax},
            {"lastMapLook", &memory.lastMapLook, nullptr, 0, kTicksMax},
            {"lastAquariumVisit", &memory.lastAquariumVisit, nullptr, 0, kTicksMax},
            {"aquariumWait", &memory.aquariumWait, nullptr, 0, kCountMax},
            {"lureWanted", nullptr, &memory.lureWanted, 0, 1},
            {"lureRodLevel", &memory.lureRodLevel, nullptr, 0, kTicksMax},
        };
        bool ok = false;
        for (const Field& field : fields) {
            if (field.key != key) continue;
            int64_t n = 0;
            ok = readNumber(value, field.low, field.high, n);
            // A failed read stores 0 here, which does no harm because the whole memory is dropped
            // just below.
            if (field.target) *field.target = n;
            if (field.flag) *field.flag = n != 0;
            break;
        }
        if (!ok) return std::nullopt;
    }
    // A text cut exactly after a complete line passes every check above; only the absent end line
    // gives it away.
    if (!ended) return std::nullopt;
    return memory;
}

AutoplayMemory AutoplayMemory::load(const std::filesystem::path& dataFolder, Found& found) {
    const std::filesystem::path file = dataFolder / kFileName;
    std::error_code ec;
    // With an error code, exists() also returns false when the check itself fails, so ec separates
    // that case from a file that is not there.
    if (!std::filesystem::exists(file, ec)) {
        found = ec ? Found::Unreadable : Found::Missing;
        return {};
    }
    // The size is checked before the read, so an oversized file is never pulled into memory.
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || size > kMaxFileBytes || !in) {
        found = Found::Unreadable;
        return {};
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<AutoplayMemory> memory = parse(text);
    found = memory ? Found::Read : Found::Unreadable;
    return memory.value_or(AutoplayMemory{});
}

bool AutoplayMemory::save(const std::filesystem::path& dataFolder) const {
    return replaceFileWhole(dataFolder / kFileName, text());
}

}  // namespace tidewake
