/*
 * Gets the saved game ready at start-up without losing damaged data. openStore comes first: it
 * opens the store and, for a damaged file with fresh set, renames the store's files aside and
 * opens a new one. keepDamagedRecords then needs that open store, as it asks the serializer for
 * unreadable records and writes their stored text to files. Both return false with a reason in
 * error when the start must stop, and both put the local time in the names they create.
 */
#include "app/SaveRecovery.h"

#include <time.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "game/data/save/UserDataSerializer.h"

namespace tidewake {

namespace fs = std::filesystem;

namespace {

// Local wall time as 20260501-080000: when the damage was found, for the person who looks.
std::string timeStamp() {
    const time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// nullopt means the file could not be read, which keeps it apart from an empty file, read as an
// empty string.
std::optional<std::string> readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// An earlier copy of this record holding exactly these bytes, if one is kept.
std::optional<fs::path> identicalCopy(const fs::path& folder, const std::string& key, const std::string& bytes) {
    std::error_code ec;
    const std::string prefix = key + "-";
    // A folder that cannot be listed ends the loop, and the caller then writes a new copy: a
    // duplicate is better than a record not kept.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || !it->is_regular_file(ec)) continue;
        // An unreadable file gives nullopt, which equals no string, so it does not pass for a copy
        // even of an empty record.
        if (readWhole(it->path()) == bytes) return it->path();
    }
    return std::nullopt;
}

// base + extension, or base-2 + extension, ... : the first name not taken.
fs::path freeName(const fs::path& folder, const std::string& base, const std::string& extension) {
    std::error_code ec;
    fs::path candidate = folder / (base + extension);
    // With key-20260501-080000.txt taken, the next name tried is key-20260501-080000-2.txt.
    for (int n = 2; fs::exists(candidate, ec); ++n) candidate = folder / (base + "-" + std::to_string(n) + extension);
    return candidate;
}

bool writeCopy(const fs::path& file, const std::string& bytes) {
    {
        // The inner block closes the stream before the file is removed below.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // The stream tests true only if the open, the write and the flush all succeeded, so a full
        // disk is noticed here.
        if (out.flush()) return true;
    }
    std::error_code ignored;
    // A partly written copy must not stay behind and look like the kept record.
    fs::remove(file, ignored);
    return false;
}

// Moves the store file and its journal files aside, all or none; the main file's new name.
std::optional<fs::path> moveStoreAside(const fs::path& dataFolder, std::string& error) {
    const fs::path store = dataFolder / engine::Preferences::kFileName;
    const std::string stem = store.stem().string();
    const std::string extension = store.extension().string();
    std::error_code ec;
    const std::string stamp = timeStamp();
    fs::path target = dataFolder / (stem + "-damaged-" + stamp + extension);
    // A rename can replace an existing file, so a name whose main or -wal file is already there is
    // passed over, keeping earlier damaged stores.
    for (int n = 2; fs::exists(target, ec) || fs::exists(target.string() + "-wal", ec); ++n)
        target = dataFolder / (stem + "-damaged-" + stamp + "-" + std::to_string(n) + extension);
    // The journal files go along: one left behind would be replayed into the new store.
    std::vector<std::pair<fs::path, fs::path>> moved;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path from = store.string() + suffix;
        const fs::path to = target.string() + suffix;
        // Journal files exist only at times, so a missing one is no error.
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, to, ec);
        if (ec) {
            error = "cannot move the damaged saved game " + from.string() + " aside: " + ec.message();
            // Undone in reverse order, with a separate error code so that the message above keeps
            // the first failure. Without this the main file could be parted from its journal.
            for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
                std::error_code ignored;
                fs::rename(it->second, it->first, ignored);
            }
            return std::nullopt;
        }
        moved.emplace_back(from, to);
    }
    return target;
}

}  // namespace

bool SaveRecovery::openStore(const fs::path& dataFolder, bool fresh, std::string& error) {
    const fs::path store = dataFolder / engine::Preferences::kFileName;
    engine::StoreOpenFailure failure = engine::StoreOpenFailure::None;
    if (engine::Preferences::open(dataFolder, &failure)) return true;
    // Only a file known to be damaged may be moved: after any other failure fresh has no effect
    // and the file stays in place.
    if (failure != engine::StoreOpenFailure::Damaged) {
        error = "cannot open the saved game " + store.string();
        return false;
    }
    if (!fresh) {
        error = "cannot open the saved game " + store.string() +
                ": the file is damaged and was left as it is; run with --fresh to move it aside (nothing is "
                "deleted) and start a new game";
        return false;
    }
    // Must come before the second open, which needs the store's name free to create a new file.
    const std::optional<fs::path> aside = moveStoreAside(dataFolder, error);
    if (!aside) return false;
    std::fprintf(stderr, "tidewake: the damaged saved game is kept as %s; a new game starts\n", aside->c_str());
    if (engine::Preferences::open(dataFolder)) return true;
    error = "cannot open a new saved game " + store.string();
    return false;
}

bool SaveRecovery::keepDamagedRecords(const fs::path& dataFolder, std::string& error) {
    const std::vector<DataSerializer::DamagedEntry> damaged = UserDataSerializer::findDamagedEntries();
    if (damaged.empty()) return true;
    const fs::path folder = dataFolder / kDamagedFolder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    // An existing folder also makes create_directories return false, so the error code is tested,
    // not the result.
    if (ec) {
        error = "cannot keep the damaged saved records in " + folder.string() + ": " + ec.message();
        return false;
    }
    const std::string stamp = timeStamp();
    for (const DataSerializer::DamagedEntry& entry : damaged) {
        fs::path copy;
        // A record still damaged at the next start finds its earlier copy here, so restarts repeat
        // the warning but do not pile up files.
        if (std::optional<fs::path> earlier = identicalCopy(folder, entry.key, entry.storedText)) {
            copy = *earlier;
        } else {
            copy = freeName(folder, entry.key + "-" + stamp, ".txt");
            if (!writeCopy(copy, entry.storedText)) {
                error = "cannot keep a copy of the damaged saved record " + entry.key + " in " + copy.string() +
                        "; nothing was changed";
                // Copies already written stay; a later run finds them as identical and goes on
                // from there.
                return false;
            }
        }
        std::fprintf(stderr, "tidewake: warning: the saved record %s %s and is not loaded; its stored text is kept in %s\n",
                     entry.key.c_str(), entry.reason.c_str(), copy.c_str());
    }
    return true;
}

}  // namespace tidewake
