/*
 * Checks that preferences kept in a SQLite file outlive the store that wrote them. Changes show in
 * the open store at once but reach the file with save(), so several tests close a store by leaving
 * its scope, open another on the same path and compare; query() looks at the file through its own
 * connection. Further tests cover the checkpoint at pause and quit, a commit blocked by a lock,
 * damaged files, and a child process killed while it saves.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/core/Player.h"
#include "engine/prefs/Preferences.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/LogCapture.h"

using engine::PreferenceValue;
using engine::SqlitePreferenceStore;
using namespace std::string_literals;

namespace {

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SqlitePreferenceStore> openStore() {
        auto store = SqlitePreferenceStore::open(file());
        if (!store) ADD_FAILURE() << "cannot open " << file();
        return store;
    }
    std::filesystem::path file() const { return m_folder.path() / "prefs.db"; }

    // Runs one query on a separate connection and returns its first column as text.
    std::string query(const char* sql) {
        // Sees committed data only. The text stays empty when the open or the statement fails, or
        // when there is no row.
        sqlite3* db = nullptr;
        std::string result;
        if (sqlite3_open(file().c_str(), &db) == SQLITE_OK) {
            // The callback runs once per row and overwrites the text, so a query should yield a
            // single row. It captures nothing, as a C function pointer requires, and gets the
            // string through the void pointer.
            sqlite3_exec(
                db, sql,
                [](void* out, int, char** values, char**) {
                    *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "NULL";
                    return 0;
                },
                &result, nullptr);
        }
        sqlite3_close(db);
        return result;
    }

    prefs_testing::TempFolder m_folder;
};

}  // namespace

TEST_F(SqlitePreferenceStoreTest, SavedValuesSurviveAReopenAndUnsavedOnesDoNot) {
    {
        auto store = openStore();
        ASSERT_TRUE(store);
        store->setInt("Prol", 1);
        store->setInt("negative", -2147483647 - 1);
        store->setString("Info", R"({"isActiveBgm":true})");
        store->setString("gone", "x");
        ASSERT_TRUE(store->save());
        store->deleteKey("gone");
        store->setString("Info", "replaced");
        ASSERT_TRUE(store->save());
        // Without a save this lives in the open store alone, and destroying the store must not
        // commit it.
        store->setString("unsaved", "never committed");
        EXPECT_TRUE(store->hasKey("unsaved"));
    }
    auto store = openStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->get("Prol"), PreferenceValue(1));
    EXPECT_EQ(store->get("negative"), PreferenceValue(-2147483647 - 1));
    EXPECT_EQ(store->get("Info"), PreferenceValue("replaced"s));
    EXPECT_FALSE(store->hasKey("gone"));
    EXPECT_FALSE(store->hasKey("unsaved"));
    EXPECT_FALSE(store->hasPending());
    EXPECT_EQ(query("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(query("SELECT count(*) FROM preferences"), "3");
}

TEST_F(SqlitePreferenceStoreTest, PauseAndQuitPutTheCommitsIntoTheDatabaseFile) {
    // Commits go to the write-ahead log; the checkpoint at pause and at quit moves them into the
    // database file (synced) and empties the log.
    const std::filesystem::path wal = file().string() + "-wal";
    for (bool atQuit : {false, true}) {
        SCOPED_TRACE(atQuit ? "quit" : "pause");
        engine::Player player;
        ASSERT_TRUE(engine::Preferences::useSqlite(file()));
        engine::Preferences::setString("Info", atQuit ? "quit" : "pause");
        ASSERT_TRUE(engine::Preferences::save());
        EXPECT_GT(std::filesystem::file_size(wal), 0u);
        // Not saved here: pause and quit have to commit it before they move the log into the file.
        engine::Preferences::setInt("pending", 1);
        if (atQuit)
            player.quit();
        else
            player.setPaused(true);
        EXPECT_FALSE(engine::Preferences::store().hasPending());
        // The log must shrink to nothing; a checkpoint that copied the pages but left the log at
        // its size would fail here.
        EXPECT_EQ(std::filesystem::file_size(wal), 0u);
        EXPECT_EQ(query("SELECT text_value FROM preferences WHERE key = 'Info'"), atQuit ? "quit" : "pause");
        engine::Preferences::useMemory();
    }
}

TEST_F(SqlitePreferenceStoreTest, DeleteAllThenNewKeysCommitTogether) {
    {
        auto store = openStore();
        ASSERT_TRUE(store);
        for (const char* key : {"a", "b", "c"}) store->setInt(key, 1);
        ASSERT_TRUE(store->save());
        // Order matters within one save: the wipe covers a, b and c but not d, which is set after
        // it. Deleting b again must do no harm.
        store->deleteAll();
        store->setString("d", "after");
        store->deleteKey("b");
        ASSERT_TRUE(store->save());
    }
    auto store = openStore();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->hasKey("a"));
    EXPECT_FALSE(store->hasKey("b"));
    EXPECT_EQ(store->get("d"), PreferenceValue("after"s));
    EXPECT_EQ(query("SELECT count(*) FROM preferences"), "1");
}

TEST_F(SqlitePreferenceStoreTest, KeysAndTextsAreStoredVerbatim) {
    // Keys that would change a statement if pasted into its text, SQL wildcards, a parameter name,
    // non-ASCII text, the empty key and a NUL inside a key.
    const std::vector<std::string> keys = {"it's",
                                           "say \"hi\"",
                                           "a'); DROP TABLE preferences; --",
                                           "x; DELETE FROM preferences",
                                           "ключ",
                                           "鍵🔑",
                                           "",
                                           "nul\0inside"s,
                                           "%_*?[]",
                                           "?1"};
    {
        auto store = openStore();
        ASSERT_TRUE(store);
        // The added text puts quotes, a semicolon and a NUL byte into the values too. The s
        // literal keeps the full length, where a plain C string would end at the NUL.
        for (std::size_t i = 0; i < keys.size(); ++i) store->setString(keys[i], keys[i] + "'\"; \0v"s);
        store->setInt("nul\0int"s, 7);
        ASSERT_TRUE(store->save());
    }
    auto store = openStore();
    ASSERT_TRUE(store);
    for (const std::string& key : keys) {
        EXPECT_EQ(store->get(key), PreferenceValue(key + "'\"; \0v"s)) << key;
    }
    EXPECT_FALSE(store->hasKey("nul"));
    EXPECT_EQ(store->get("nul\0int"s), PreferenceValue(7));
    // Ten keys and the int make 11 rows, so no two keys were merged and the table still exists.
    EXPECT_EQ(query("SELECT count(*) FROM preferences"), std::to_string(keys.size() + 1));
}

TEST_F(SqlitePreferenceStoreTest, FailedCommitIsLoggedReturnedAndKeptPending) {
    auto store = SqlitePreferenceStore::open(file(), std::chrono::milliseconds(1));
    ASSERT_TRUE(store);
    // Another connection holding the write lock makes the commit fail like a busy or broken disk.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // In WAL mode this blocks writers while readers go on, so the store is open and working when
    // its commit fails.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    testing_support::LogCapture log;
    store->setString("Currency", "secret-cipher-text");
    EXPECT_FALSE(store->save());
    EXPECT_TRUE(log.contains(engine::LogType::Error, "cannot save"));
    EXPECT_FALSE(log.contains("secret-cipher-text"));
    EXPECT_TRUE(store->hasPending());
    EXPECT_EQ(store->get("Currency"), PreferenceValue("secret-cipher-text"s));

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // No value is set again: the retry succeeds with what the failed save kept pending.
    EXPECT_TRUE(store->save());
    EXPECT_FALSE(store->hasPending());
    EXPECT_EQ(query("SELECT text_value FROM preferences WHERE key = 'Currency'"), "secret-cipher-text");
}

// A file that is not a readable database is told apart from one that cannot be reached, so a
// caller can offer to set the damaged one aside.
TEST_F(SqlitePreferenceStoreTest, UnopenableFileIsAnErrorThatSaysWhetherItIsDamaged) {
    {
        auto store = openStore();
        ASSERT_NE(store, nullptr);
        // 200 values of 300 characters make 60,000 bytes of text, so the file has many pages and
        // halving it removes real content.
        for (int i = 0; i < 200; ++i) store->setString("key" + std::to_string(i), std::string(300, 'v'));
        ASSERT_TRUE(store->save());
        ASSERT_TRUE(store->makeDurable());
    }
    const auto size = std::filesystem::file_size(file());
    const auto cut = m_folder.path() / "cut.db";
    std::filesystem::copy_file(file(), cut);
    std::filesystem::resize_file(cut, size / 2);
    const std::string journal = "not a journal the store wrote";
    {
        std::FILE* out = std::fopen((cut.string() + "-wal").c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fputs(journal.c_str(), out);
        std::fclose(out);
    }
    const auto foreign = m_folder.path() / "foreign.db";
    {
        std::FILE* out = std::fopen(foreign.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fputs("this is not a database, just some text long enough to look like a header", out);
        std::fclose(out);
    }
    const auto folder = m_folder.path() / "folder.db";
    std::filesystem::create_directory(folder);  // a folder where the file should be

    const std::vector<std::pair<std::filesystem::path, engine::StoreOpenFailure>> cases = {
        {cut, engine::StoreOpenFailure::Damaged},
        {foreign, engine::StoreOpenFailure::Damaged},
        {folder, engine::StoreOpenFailure::Unavailable},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path.filename().string());
        testing_support::LogCapture log;
        // Starts at None so that the expected reason has to come from open(); the last check
        // starts at Damaged for the same reason.
        engine::StoreOpenFailure failure = engine::StoreOpenFailure::None;
        EXPECT_EQ(SqlitePreferenceStore::open(path, std::chrono::seconds(2), &failure), nullptr);
        EXPECT_EQ(failure, expected);
        EXPECT_TRUE(log.contains(engine::LogType::Error, "Preferences"));
        EXPECT_FALSE(std::filesystem::exists(path.string() + "-shm"));
    }
    // The failed opens left the journal beside the cut file as it was.
    EXPECT_EQ(std::filesystem::file_size(cut), size / 2);
    ASSERT_TRUE(std::filesystem::exists(cut.string() + "-wal"));
    EXPECT_EQ(std::filesystem::file_size(cut.string() + "-wal"), journal.size());
    engine::StoreOpenFailure failure = engine::StoreOpenFailure::Damaged;
    EXPECT_NE(SqlitePreferenceStore::open(file(), std::chrono::seconds(2), &failure), nullptr);
    EXPECT_EQ(failure, engine::StoreOpenFailure::None);
}

namespace {

constexpr int kCrashKeys = 40;

std::string crashKey(int index) { return "key" + std::to_string(index); }

// Values of varied length (up to a few pages) so a torn write would show.
std::string crashValue(int32_t round, int index) {
    // Round and index decide the value, so writer and checker compute it separately. Round 3,
    // index 2 gives "3:2:" and then (93 + 34) % 6000 = 127 times 'f', the letter 5 places after
    // 'a'.
    std::string value = std::to_string(round) + ":" + std::to_string(index) + ":";
    value.append(static_cast<std::size_t>((round * 31 + index * 17) % 6000),
                 static_cast<char>('a' + (round + index) % 26));
    return value;
}

// Child: saves rounds from `first` on until killed, reporting each committed round on the pipe.
[[noreturn]] void writeRounds(const std::filesystem::path& file, int32_t first, int reportFd) {
    // Opened after the fork, since a SQLite connection must not be carried into a child process.
    auto store = SqlitePreferenceStore::open(file);
    // _exit skips the exit handlers and buffers copied from the test process; the codes 2, 3 and 4
    // tell which step failed.
    if (!store) _exit(2);
    for (int32_t round = first;; ++round) {
        for (int i = 0; i < kCrashKeys; ++i) store->setString(crashKey(i), crashValue(round, i));
        // Goes into the same commit as the 40 values, so the stored round says what each of them
        // must be.
        store->setInt("round", round);
        if (!store->save()) _exit(3);
        // Sent after save() has returned true, so a reported round is a committed one. Four bytes
        // are below the pipe's atomic limit and arrive whole.
        if (write(reportFd, &round, sizeof(round)) != static_cast<ssize_t>(sizeof(round))) _exit(4);
    }
}

}  // namespace

TEST_F(SqlitePreferenceStoreTest, WriterKilledMidStreamLeavesEveryKeyWhole) {
    int32_t expectedAtLeast = 0;
    for (int kill = 0; kill < 6; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            writeRounds(file(), expectedAtLeast + 1, pipeFds[1]);
        }
        // With this copy of the write end open, the parent would not see end of file and the
        // draining loop below would hang.
        close(pipeFds[1]);
        // Let a few rounds commit, then kill the writer wherever it is.
        int32_t reported = 0;
        int rounds = 0;
        // Waits for 3 to 8 rounds, depending on the kill; a short read means the child has ended
        // and leaves the loop.
        while (rounds < 3 + kill) {
            const ssize_t got = read(pipeFds[0], &reported, sizeof(reported));
            if (got != static_cast<ssize_t>(sizeof(reported))) break;
            ++rounds;
        }
        // A sub-millisecond offset varies where in the next save the kill lands.
        usleep(static_cast<useconds_t>(kill * 150));
        ::kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the pipe is drained: by then nothing more can be written
        // and the last report is final.
        waitpid(child, &status, 0);
        int32_t late = 0;
        while (read(pipeFds[0], &late, sizeof(late)) == static_cast<ssize_t>(sizeof(late))) reported = late;
        close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early: " << status;
        ASSERT_GT(rounds, 0);

        // Opening has to cope with the log the dead writer left. The store is destroyed at the end
        // of the pass, before the next fork.
        auto store = openStore();
        ASSERT_TRUE(store);
        const int32_t round = std::get<int32_t>(store->get("round").value_or(0));
        // Every reported round was committed; the one in flight may or may not have been.
        EXPECT_GE(round, reported);
        // The child reports a round before starting the next, so at most one commit can be
        // unreported.
        EXPECT_LE(round, reported + 1);
        for (int i = 0; i < kCrashKeys; ++i) {
            // Values are compared with the stored round, so a mix of two rounds fails even if the
            // single values are intact.
            ASSERT_EQ(store->get(crashKey(i)), PreferenceValue(crashValue(round, i))) << crashKey(i);
        }
        expectedAtLeast = round;
    }
}
