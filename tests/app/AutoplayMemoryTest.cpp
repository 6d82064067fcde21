/*
 * Checks that the autoplay's memory survives the trip to its file and back, and that damage to the
 * file costs no more than a fresh start. The first tests work on the text alone: text() against
 * parse(), then parse() against broken variants. The next goes through load() and save() in a
 * temporary folder and tells the three Found results apart. The last plays whole headless runs
 * through the fixture and reads their printed log, then loads the file each run left.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/AutoplayMemory.h"
#include "tests/app/HeadlessPlayFixture.h"

using tidewake::AutoplayMemory;

namespace {

// The two long numbers need 64 bits and differ from each other, so a narrowed field or two swapped
// ones would show up in the comparison.
AutoplayMemory someMemory() {
    AutoplayMemory memory;
    memory.trialCasts = 4;
    memory.trialCatches = 1;
    memory.goBack = true;
    memory.readyRodLevel = 5;
    memory.lastMapLook = 639000000000000000;
    memory.lastAquariumVisit = 639000000100000000;
    memory.aquariumWait = 600;
    memory.lureWanted = true;
    memory.lureRodLevel = 7;
    memory.videoChests = {"UIPlayChestNotificatorItemGold"};
    return memory;
}

// Creates the folder too, since the callers may have just removed it. The stream is a temporary:
// it is flushed and closed at the end of its statement, so the text is in the file when this
// returns.
void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

TEST(AutoplayMemory, ItsTextReadsBackAsTheSameMemory) {
    const AutoplayMemory memory = someMemory();
    EXPECT_EQ(AutoplayMemory::parse(memory.text()), memory);
    EXPECT_EQ(AutoplayMemory::parse(AutoplayMemory{}.text()), AutoplayMemory{});
}

// What a kill, a full disk or another program can leave in the file is no memory.
TEST(AutoplayMemory, AnythingButAWholeFileOfItsOwnIsNoMemory) {
    // The cuts are taken from a text that parse() accepts, so the missing part is the sole reason
    // for their refusal.
    const std::string whole = someMemory().text();
    // Most cases keep a valid heading and end line around one bad line, so that line alone is
    // tested. The last case passes its length, 33 bytes, because a string built from the bare
    // literal would stop at the zero byte and lose the end line.
    const std::string cases[] = {
        "",
        whole.substr(0, whole.size() / 2),                   // cut mid-write
        whole.substr(0, whole.size() - 1),                   // the last line's end lost
        "tidewake autoplay memory 2\nend\n",                 // another version
        "trialCasts 4\nend\n",                               // no heading
        "tidewake autoplay memory 1\ntrialCasts 4\n",        // no end
        "tidewake autoplay memory 1\ntrialCasts four\nend\n",
        "tidewake autoplay memory 1\ntrialCasts 4x\nend\n",
        "tidewake autoplay memory 1\ntrialCasts -2\nend\n",  // out of range
        "tidewake autoplay memory 1\ngoBack 2\nend\n",
        "tidewake autoplay memory 1\nlastMapLook 99999999999999999999999\nend\n",
        "tidewake autoplay memory 1\nsomething 1\nend\n",    // a key it never writes
        "tidewake autoplay memory 1\nvideoChest \nend\n",
        whole + "trialCasts 3\n",                            // past the end
        std::string("tidewake autoplay memory 1\n\0\nend\n", 33),
    };
    for (const std::string& text : cases) EXPECT_FALSE(AutoplayMemory::parse(text)) << text;
}

TEST(AutoplayMemory, AMissingOrGarbledFileLoadsAsAFreshMemoryAndASavedOneAsSaved) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tidewake_memory_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // Starts with a value the first load must not give, so Missing can only come from load()
    // itself.
    AutoplayMemory::Found found = AutoplayMemory::Found::Read;
    EXPECT_EQ(AutoplayMemory::load(folder, found), AutoplayMemory{});
    EXPECT_EQ(found, AutoplayMemory::Found::Missing);

    write(folder / AutoplayMemory::kFileName, "\x13\x37 not a memory");
    EXPECT_EQ(AutoplayMemory::load(folder, found), AutoplayMemory{});
    EXPECT_EQ(found, AutoplayMemory::Found::Unreadable);

    // Saves over the garbled file of the step before: an existing file has to be replaced whole.
    ASSERT_TRUE(someMemory().save(folder));
    EXPECT_EQ(AutoplayMemory::load(folder, found), someMemory());
    EXPECT_EQ(found, AutoplayMemory::Found::Read);
    // A finished save leaves no ".tmp" file beside the real one.
    EXPECT_FALSE(std::filesystem::exists(folder / (std::string(AutoplayMemory::kFileName) + ".tmp")));
    std::filesystem::remove_all(folder);
}

// A run's log says once that the memory starts afresh, and the file it leaves is a whole memory.
TEST_F(HeadlessPlayFixture, AMissingOrGarbledMemoryFileStartsAFreshMemoryWithOneLogLine) {
    makePlayerPastTutorials();
    const std::filesystem::path file = std::filesystem::path(options(0.0).dataFolder) / AutoplayMemory::kFileName;
    struct Case {
        const char* what;
        const char* contents;  // nullptr: no file
        const char* said;
    } cases[] = {
        {"missing", nullptr, "no autoplay memory in "},
        {"garbled", "tidewake autoplay memory 1\ntrialCasts 4\ngoBa", " is unreadable: it starts with a fresh one"},
    };
    for (const Case& c : cases) {
        // The run that made the player, or the case before, may have left a memory here, and the
        // missing case needs none.
        std::filesystem::remove(file);
        if (c.contents) write(file, c.contents);
        tidewake::AppOptions o = options(3.0);
        // play() captures and drops the output of a quiet run. GoogleTest allows one stdout
        // capture at a time, so the capture below also needs quiet off.
        o.quiet = false;
        testing::internal::CaptureStdout();
        const int code = play(o);
        const std::string log = testing::internal::GetCapturedStdout();
        ASSERT_EQ(code, 0) << c.what << ":\n" << log;
        std::size_t lines = 0;
        // Counts each occurrence of the phrase, stepping one character past the last hit; a second
        // message, or one naming it twice, would give 2.
        for (std::size_t at = log.find("autoplay memory"); at != std::string::npos; at = log.find("autoplay memory", at + 1))
            ++lines;
        EXPECT_EQ(lines, 1u) << c.what << ":\n" << log;
        EXPECT_NE(log.find(c.said), std::string::npos) << c.what << ":\n" << log;
        EXPECT_NE(log.find(file.string()), std::string::npos) << c.what;
        // Preset to Missing, so the Read expected below shows that the run wrote a file that
        // parses.
        AutoplayMemory::Found found = AutoplayMemory::Found::Missing;
        AutoplayMemory::load(file.parent_path(), found);
        EXPECT_EQ(found, AutoplayMemory::Found::Read) << c.what;
    }
    // A memory that reads is not talked about.
    tidewake::AppOptions o = options(3.0);
    // Plays on with the file the garbled case's run left, which was just found to read.
    o.quiet = false;
    testing::internal::CaptureStdout();
    const int code = play(o);
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0);
    EXPECT_EQ(log.find("autoplay memory"), std::string::npos) << log;
}
