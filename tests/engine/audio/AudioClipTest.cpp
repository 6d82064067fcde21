/*
 * Checks how a clip's length, sample count and frequency are derived from each other, and how
 * metadata text becomes a clip. The tests go from the constructor, which clamps odd values, to the
 * JSON parser, which refuses them with a logged error, and then to Resources, which finds the same
 * metadata in files under a root folder and caches the result.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/Resources.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineTest.h"

#include "tests/support/LogCapture.h"

using engine::AudioClip;

TEST(AudioClipTest, LengthFollowsSamplesAndFrequency) {
    AudioClip clip("SeBite", 22050, 44100, 2);
    EXPECT_EQ(clip.name(), "SeBite");
    // Length is samples divided by frequency: 22050 / 44100 = 0.5 s. The channel count plays no
    // part in it.
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);
    EXPECT_EQ(clip.samples(), 22050);
    EXPECT_EQ(clip.frequency(), 44100);
    EXPECT_EQ(clip.channels(), 2);
    // Nonsense from code is clamped instead of dividing by zero.
    AudioClip odd("odd", -5, 0, 0);
    EXPECT_EQ(odd.samples(), 0);
    EXPECT_EQ(odd.frequency(), 1);
    EXPECT_EQ(odd.channels(), 1);
    EXPECT_EQ(odd.length(), 0.0f);
}

TEST(AudioClipTest, MetadataGivesSamplesOrALengthAndBadMetadataIsRefused) {
    testing_support::LogCapture log;
    auto bySamples =
        AudioClip::fromMetadata(R"({"name":"BgmMain1","samples":88200,"frequency":22050})", "file");
    ASSERT_TRUE(bySamples);
    EXPECT_EQ(bySamples->name(), "BgmMain1");
    EXPECT_FLOAT_EQ(bySamples->length(), 4.0f);

    auto byLength = AudioClip::fromMetadata(R"({"length":1.5,"frequency":48000,"channels":2})", "SeWhip");
    ASSERT_TRUE(byLength);
    EXPECT_EQ(byLength->name(), "SeWhip");  // named after its file when the text has no name
    // With a length and no sample count, samples are derived: 1.5 s * 48000 Hz = 72000.
    EXPECT_EQ(byLength->samples(), 72000);
    EXPECT_EQ(byLength->channels(), 2);
    EXPECT_TRUE(log.lines().empty());

    struct Bad {
        const char* text;
        const char* fragment;
    };
    // Each row pairs a text with a fragment its error must contain. The too-long row would need
    // 1e9 * 48000 = 4.8e13 samples, far more than a 32-bit count holds.
    for (const Bad& bad :
         {Bad{"{not json", "bad metadata"}, Bad{R"({"frequency":0,"samples":10})", "frequency"},
          Bad{R"({"samples":-1})", "negative"}, Bad{R"({"length":-2})", "length"},
          Bad{R"({"length":1e9,"frequency":48000})", "too long"},
          Bad{R"({"channels":0,"samples":10})", "channel"}, Bad{R"({"samples":"many"})", "bad metadata"},
          Bad{"null", "bad metadata"}}) {
        SCOPED_TRACE(bad.text);
        // Cleared for each row, so an error left by an earlier row cannot satisfy this one.
        log.clear();
        EXPECT_FALSE(AudioClip::fromMetadata(bad.text, "broken"));
        EXPECT_TRUE(log.contains(engine::LogType::Error, bad.fragment));
    }
}

namespace {
class AudioClipResourceTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(AudioClipResourceTest, ClipsLoadFromMetadataFilesByResourcePath) {
    prefs_testing::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "Sound");
    std::ofstream(folder.path() / "Sound/SeBite.clip.json") << R"({"length":0.75,"frequency":44100})";
    std::ofstream(folder.path() / "Sound/Broken.clip.json") << R"({"frequency":-3,"samples":5})";
    // Load paths are relative to this root and leave out the ".clip.json" ending.
    engine::Resources::setRoot(folder.path().string());
    // Built in: no facility has to register the loader first.

    auto bite = engine::Resources::load<AudioClip>("Sound/SeBite");
    ASSERT_TRUE(bite);
    EXPECT_EQ(bite->name(), "SeBite");
    // 0.75 s * 44100 Hz = 33075 samples.
    EXPECT_EQ(bite->samples(), 33075);
    EXPECT_EQ(engine::Resources::load<AudioClip>("Sound/SeBite"), bite);  // cached
    // A missing file gives an empty result without logging, unlike a file with bad content. The
    // empty-log check has to come before the broken clip is loaded.
    EXPECT_FALSE(engine::Resources::load<AudioClip>("Sound/Missing"));
    EXPECT_TRUE(log().lines().empty());
    EXPECT_FALSE(engine::Resources::load<AudioClip>("Sound/Broken"));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Broken"));
}
