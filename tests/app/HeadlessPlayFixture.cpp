/*
 * Lets tests play the game headless inside the test process, start the real binary as a child
 * process, and read the store either one leaves. Each test gets its own temporary folder, with the
 * player's data in a subfolder that successive runs share. Preferences, scenes, constants and
 * resources are process-wide, so play() resets them before a run, and TearDown() clears them after
 * the test. Outside a run the preferences stay on the in-memory store; a test that wants to change
 * the folder's store opens it, saves and switches back.
 */
#include "tests/app/HeadlessPlayFixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "content/ContentRegistry.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/WallClock.h"
#include "framework/console/Console.h"
#include "framework/crypto/AES.h"
#include "game/data/records/UserCarryData.h"
#include "game/data/records/UserCurrencyData.h"
#include "game/data/save/GameConstants.h"
#include "game/data/save/UserDataSerializer.h"
#include "game/player/user/User.h"
#include "tests/support/EngineReset.h"
#include "tests/support/LogCapture.h"

extern char** environ;

void HeadlessPlayFixture::SetUp() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and the process id keep tests that run at the same time in separate folders.
    // A folder left by an earlier process with the same id is removed.
    m_folder = std::filesystem::temp_directory_path() /
               ("tidewake_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_folder);
}

void HeadlessPlayFixture::TearDown() {
    // Comes first, so that the preferences have left the folder's store before the folder is
    // deleted below.
    engine::Preferences::useMemory();
    engine::SceneManager::clearBuildList();
    tidewake::GameConstants::reset();
    testing_support::resetEngine();
    engine::WallClock::reset();
    std::filesystem::remove_all(m_folder);
}

// Seed and start time are fixed so that runs can be repeated. Each call gives the same start time:
// a test that continues an earlier run has to move it on itself.
tidewake::AppOptions HeadlessPlayFixture::options(double seconds) const {
    tidewake::AppOptions o;
    o.seconds = seconds;
    o.quiet = true;
    o.seed = 7;
    o.dataFolder = (m_folder / "data").string();
    o.startTime = tidewake::CommandLine::parseIsoTime("2026-05-01T08:00:00");
    return o;
}

// Resets before the run and not after it, so a test can still look at User::instance() as the run
// left it. The folder's store is no longer in use by then, so changes made to the user need
// Preferences::open() first to reach it.
int HeadlessPlayFixture::play(const tidewake::AppOptions& options, const tidewake::HeadlessRun::FrameHook& beforeFrame) {
    engine::Preferences::useMemory();
    engine::SceneManager::clearBuildList();
    tidewake::GameConstants::reset();
    testing_support::resetEngine();
    engine::Resources::setRoot(TIDEWAKE_BINARY_DIR "/app/Resources");
    tidewake::content::registerAll();
    // The output of a quiet run is captured just to be dropped. A caller that captures stdout
    // itself must turn quiet off.
    if (options.quiet) testing::internal::CaptureStdout();
    const int code = tidewake::HeadlessRun::play(options, beforeFrame);
    if (options.quiet) testing::internal::GetCapturedStdout();
    engine::Preferences::useMemory();
    return code;
}

nlohmann::json HeadlessPlayFixture::playForStats(tidewake::AppOptions options) {
    std::filesystem::create_directories(m_folder);
    options.statsFile = (m_folder / "stats.json").string();
    // Without this, a run that wrote no stats could pass off those of the run before.
    std::filesystem::remove(options.statsFile);
    if (play(options) != 0) return {};
    std::ifstream in(options.statsFile);
    // With exceptions off, a missing or broken file gives a discarded value, and a failed run
    // gives null above. Callers catch both with is_object().
    return nlohmann::json::parse(in, nullptr, false);
}

void HeadlessPlayFixture::makePlayerPastTutorials() {
    tidewake::AppOptions o = options(5.0);
    o.fresh = true;
    ASSERT_EQ(play(o), 0);
    // play() ended on the in-memory store, so the folder is opened again for the completed
    // tutorials to be saved there.
    ASSERT_TRUE(engine::Preferences::open(o.dataFolder));
    tidewake::User::instance().userTutorial().completeAll();
    ASSERT_TRUE(engine::Preferences::save());
    engine::Preferences::useMemory();
}

// Reads through a store object of its own and leaves the global preferences alone. A store that
// does not open, an absent key, a value that is no string and a text that deciphers to nothing all
// give nullopt.
std::optional<std::string> HeadlessPlayFixture::committedJson(const std::filesystem::path& dataFolder,
                                                              std::string_view key) {
    std::unique_ptr<engine::SqlitePreferenceStore> file =
        engine::SqlitePreferenceStore::open(dataFolder / engine::Preferences::kFileName);
    if (!file) return std::nullopt;
    const std::optional<engine::PreferenceValue> value = file->get(key);
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    if (!text) return std::nullopt;
    std::string json = Zelkor::AES::Decode(*text, tidewake::GameConstants::AESIv(), tidewake::GameConstants::AESKey());
    if (json.empty()) return std::nullopt;
    return json;
}

// Copies the records into memory and lets the game's own serializer read the copy, so the file is
// open only during the copying. In unreadable, entries of the wrong kind come first, then those
// the serializer reports: a Quest stored as a number precedes a torn Carry.
HeadlessPlayFixture::StoredGame HeadlessPlayFixture::readStore(const std::filesystem::path& dataFolder,
                                                               std::chrono::milliseconds busyTimeout) {
    using tidewake::eUserDataKey;
    StoredGame stored;
    auto memory = std::make_unique<engine::MemoryPreferenceStore>();
    {
        std::unique_ptr<engine::SqlitePreferenceStore> file =
            engine::SqlitePreferenceStore::open(dataFolder / engine::Preferences::kFileName, busyTimeout);
        // Returns before the global state is touched, with opened still false, so a caller can
        // tell a store that did not open from an empty one.
        if (!file) return stored;
        stored.opened = true;
        for (std::string_view key : tidewake::kUserDataKeyNames) {
            const std::optional<engine::PreferenceValue> value = file->get(key);
            if (!value) continue;
            // Counted before its kind is checked, so a broken record still counts as present and
            // only a vanished one lowers the number.
            ++stored.records;
            // An entry of the wrong kind is as broken as one that does not decipher.
            if (const auto* text = std::get_if<std::string>(&*value))
                memory->setString(key, *text);
            else
                stored.unreadable.emplace_back(key);
        }
    }
    engine::Preferences::use(std::move(memory));
    tidewake::GameConstants::reset();
    engine::Resources::setRoot(TIDEWAKE_BINARY_DIR "/app/Resources");
    // The game may have turned its console off; a record that does not read must be heard.
    Zelkor::Console::resetSettings();
    // Must be in place before readAllData(), whose logged errors are the sign of a record that
    // does not read.
    testing_support::LogCapture log;
    tidewake::UserDataSerializer serializer;
    serializer.readAllData();
    for (std::string_view key : tidewake::kUserDataKeyNames) {
        // The space after the key keeps it from matching a longer key that begins the same way. An
        // entry of the wrong kind was not copied, so it is not expected to be named a second time
        // here.
        const std::string prefix = "Failed readData(), " + std::string(key) + " ";
        if (log.contains(engine::LogType::Error, prefix)) stored.unreadable.emplace_back(key);
    }
    if (auto currency = serializer.getData<tidewake::UserCurrencyData, tidewake::UserCurrencyData::Data>(eUserDataKey::Currency))
        stored.gold = currency->gold;
    if (auto carry = serializer.getData<tidewake::UserCarryData, tidewake::UserCarryData::Data>(eUserDataKey::Carry))
        stored.hold = carry->carryDatas;
    engine::Preferences::useMemory();
    return stored;
}

// Returns the child's pid, or -1 if it could not be started. The caller has to end the child and
// wait for it.
pid_t HeadlessPlayFixture::spawnGame(std::vector<std::string> args) {
    const std::string binary = TIDEWAKE_BINARY_DIR "/app/tidewake";
    args.insert(args.begin(), binary);
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so the list must not change after this; the
    // program's name was inserted before for that reason.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawn returns an error number, 0 meaning success. The child gets this process's
    // environment, and both its output streams go to /dev/null.
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}
