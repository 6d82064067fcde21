// A damaged saved game at start-up: damaged records are reported and kept before the game writes
// them, a damaged store file stops the game until --fresh sets it aside, and a resource folder
// without the design tables stops it before it plays.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/SaveRecovery.h"
#include "engine/prefs/Preferences.h"
#include "game/data/records/UserBoatData.h"
#include "game/data/records/UserCatalogData.h"
#include "game/data/records/UserCurrencyData.h"
#include "game/data/save/UserDataSerializer.h"
#include "tests/app/HeadlessPlayFixture.h"

namespace fs = std::filesystem;
using tidewake::eUserDataKey;

namespace {

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xff);
    return bytes;
}

// Names of the files in a folder whose bytes differ between two listings (or that are in one only).
std::vector<std::string> differing(const std::map<std::string, std::string>& a,
                                   const std::map<std::string, std::string>& b) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : a)
        if (!b.contains(name) || b.at(name) != bytes) names.push_back(name);
    for (const auto& [name, bytes] : b)
        if (!a.contains(name)) names.push_back(name);
    return names;
}

// Files in a folder by name, with their bytes.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = readBytes(entry.path());
    return files;
}

size_t countOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The stored text of every saved record of the store in a data folder.
std::map<std::string, std::string> storedTexts(const fs::path& data) {
    std::map<std::string, std::string> texts;
    if (!engine::Preferences::open(data)) return texts;
    for (std::string_view key : tidewake::kUserDataKeyNames)
        if (engine::Preferences::hasKey(key)) texts[std::string(key)] = engine::Preferences::getString(key);
    engine::Preferences::useMemory();
    return texts;
}

class SaveRecoveryTest : public HeadlessPlayFixture {
protected:
    // A saved game past the tutorials with 1234 gold, a boat and a catalog.
    tidewake::AppOptions savedGame() {
        makePlayerPastTutorials();
        tidewake::AppOptions o = options(1.0);
        o.autoplay = false;
        EXPECT_TRUE(engine::Preferences::open(o.dataFolder));
        tidewake::UserDataSerializer store;
        tidewake::UserCurrencyData::Data currency;
        currency.gold = 1234;
        store.setData<tidewake::UserCurrencyData>(eUserDataKey::Currency, currency);
        tidewake::UserBoatData::Data boat;
        boat.equipId = 2;
        boat.boatDatas = {{1}, {2}};
        store.setData<tidewake::UserBoatData>(eUserDataKey::Boat, boat);
        tidewake::UserCatalogData::Data catalog;
        catalog.fishIds = {1, 2, 3};
        store.setData<tidewake::UserCatalogData>(eUserDataKey::Catalog, catalog);
        engine::Preferences::useMemory();
        return o;
    }
    // Changes the first character of each record's stored text, as a stray write would; the
    // garbled texts by key.
    static std::map<std::string, std::string> garble(const fs::path& data, const std::vector<std::string>& keys) {
        std::map<std::string, std::string> garbled;
        EXPECT_TRUE(engine::Preferences::open(data));
        for (const std::string& key : keys) {
            std::string text = engine::Preferences::getString(key);
            EXPECT_FALSE(text.empty()) << key;
            if (text.empty()) continue;
            text[0] = text[0] == 'B' ? 'C' : 'B';
            engine::Preferences::setString(key, text);
            garbled[key] = text;
        }
        EXPECT_TRUE(engine::Preferences::save());
        engine::Preferences::useMemory();
        return garbled;
    }
    // Plays with its stderr; the exit code.
    int playCapturingStderr(const tidewake::AppOptions& o, std::string& printed) {
        testing::internal::CaptureStderr();
        const int code = play(o);
        printed = testing::internal::GetCapturedStderr();
        return code;
    }
};

}  // namespace

// Quest is rewritten by the load itself (reset to the first quests), Currency and Boat at their
// next save: each damaged text must be on the disk before then.
TEST_F(SaveRecoveryTest, DamagedRecordsAreReportedAndKeptBeforeTheGameWritesThem) {
    const tidewake::AppOptions o = savedGame();
    const std::map<std::string, std::string> before = storedTexts(o.dataFolder);
    const std::map<std::string, std::string> garbled = garble(o.dataFolder, {"Currency", "Boat", "Quest"});

    std::string printed;
    ASSERT_EQ(playCapturingStderr(o, printed), 0) << printed;
    const fs::path damaged = fs::path(o.dataFolder) / tidewake::SaveRecovery::kDamagedFolder;
    const std::map<std::string, std::string> copies = filesIn(damaged);
    ASSERT_EQ(copies.size(), 3u) << printed;
    for (const auto& [key, text] : garbled) {
        SCOPED_TRACE(key);
        EXPECT_EQ(countOf(printed, "saved record " + key + " "), 1u) << printed;
        const auto copy = std::find_if(copies.begin(), copies.end(),
                                       [&](const auto& file) { return file.first.starts_with(key + "-"); });
        ASSERT_NE(copy, copies.end());
        EXPECT_TRUE(copy->second == text);
        EXPECT_NE(printed.find((damaged / copy->first).string()), std::string::npos) << printed;
    }
    const std::map<std::string, std::string> after = storedTexts(o.dataFolder);
    EXPECT_NE(after.at("Quest"), garbled.at("Quest"));  // the load's reset was written over it
    for (const auto& [key, text] : before) {
        if (garbled.contains(key)) continue;
        EXPECT_EQ(after.at(key), text) << key;
    }
    const StoredGame stored = readStore(o.dataFolder);
    EXPECT_EQ(stored.unreadable, (std::vector<std::string>{"Currency", "Boat"}));

    // A record still damaged at the next start is reported again but not copied twice.
    ASSERT_EQ(playCapturingStderr(o, printed), 0) << printed;
    EXPECT_EQ(differing(filesIn(damaged), copies), std::vector<std::string>{});
    EXPECT_EQ(countOf(printed, "saved record Currency "), 1u) << printed;
    EXPECT_EQ(countOf(printed, "saved record Quest "), 0u) << printed;
}

TEST_F(SaveRecoveryTest, ADamagedRecordThatCannotBeKeptStopsTheGameWithNothingWritten) {
    const tidewake::AppOptions o = savedGame();
    const std::map<std::string, std::string> garbled = garble(o.dataFolder, {"Quest"});
    const std::map<std::string, std::string> before = storedTexts(o.dataFolder);
    writeBytes(fs::path(o.dataFolder) / tidewake::SaveRecovery::kDamagedFolder, "a file in the folder's place");

    std::string printed;
    EXPECT_EQ(playCapturingStderr(o, printed), 1);
    EXPECT_NE(printed.find("cannot keep the damaged saved records"), std::string::npos) << printed;
    EXPECT_EQ(storedTexts(o.dataFolder), before);
}

// Cut in half or overwritten: the game names the file and --fresh and touches nothing; --fresh
// keeps the file and its journal files under one dated name and starts a new game.
TEST_F(SaveRecoveryTest, ADamagedStoreFileStopsTheGameAndFreshSetsItAside) {
    const tidewake::AppOptions saved = savedGame();
    const fs::path data = saved.dataFolder;
    const fs::path store = data / engine::Preferences::kFileName;
    const std::string whole = readBytes(store);
    ASSERT_GT(whole.size(), 4096u);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"random bytes", randomBytes(whole.size(), 5)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(data);
        fs::create_directories(data);
        writeBytes(store, bytes);
        const std::string wal = randomBytes(100, 6);
        writeBytes(store.string() + "-wal", wal);
        const std::map<std::string, std::string> left = filesIn(data);

        tidewake::AppOptions o = saved;
        std::string printed;
        EXPECT_EQ(playCapturingStderr(o, printed), 1);
        EXPECT_NE(printed.find("cannot open the saved game " + store.string()), std::string::npos) << printed;
        EXPECT_NE(printed.find("--fresh"), std::string::npos) << printed;
        EXPECT_EQ(differing(filesIn(data), left), std::vector<std::string>{});

        o.fresh = true;
        ASSERT_EQ(playCapturingStderr(o, printed), 0) << printed;
        std::map<std::string, std::string> aside;
        for (const auto& [file, content] : filesIn(data))
            if (file.starts_with("preferences-damaged-")) aside[file] = content;
        ASSERT_EQ(aside.size(), 2u);
        const std::string db = aside.begin()->first;  // "...db" sorts before "...db-wal"
        EXPECT_TRUE(db.ends_with(".db")) << db;
        EXPECT_TRUE(aside.begin()->second == bytes);
        EXPECT_TRUE(aside.contains(db + "-wal") && aside.at(db + "-wal") == wal);
        EXPECT_NE(printed.find((data / db).string()), std::string::npos) << printed;
        EXPECT_TRUE(readStore(data).opened);
    }
}

// The program itself: --resources is checked before anything is opened or played.
TEST_F(SaveRecoveryTest, AResourceFolderWithoutTheDesignTablesStopsBeforePlaying) {
    const fs::path shipped = TIDEWAKE_BINARY_DIR "/app/Resources";
    const fs::path partial = m_folder / "partial";
    fs::create_directories(m_folder / "empty");
    fs::copy(shipped, partial, fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(partial / "Table" / "QuestTable.txt"));
    const std::vector<std::pair<fs::path, std::string>> cases = {
        {m_folder / "missing", "does not exist"},
        {m_folder / "empty", "holds none of the game's design tables"},
        {partial, "lacks 1 of the game's 24 design tables: Table/QuestTable"},
        {shipped, ""},
    };
    const fs::path data = m_folder / "data";
    const fs::path printedFile = m_folder / "stderr.txt";
    for (const auto& [root, message] : cases) {
        SCOPED_TRACE(root.string());
        fs::remove_all(data);
        const std::string command = std::string("'" TIDEWAKE_BINARY_DIR "/app/tidewake' --quiet --frames 2 --data '") +
                                    data.string() + "' --resources '" + root.string() + "' >/dev/null 2>'" +
                                    printedFile.string() + "'";
        const int status = std::system(command.c_str());
        const std::string printed = readBytes(printedFile);
        if (message.empty()) {
            EXPECT_EQ(status, 0) << printed;
            EXPECT_TRUE(fs::exists(data));
            continue;
        }
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_NE(printed.find("tidewake: the resources folder " + root.string() + " " + message), std::string::npos)
            << printed;
        EXPECT_FALSE(fs::exists(data));
    }
}
