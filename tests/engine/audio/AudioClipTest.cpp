#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

using engine::AudioClip;

TEST(AudioClipTest, LengthFollowsSamplesAndFrequency) {
    AudioClip clip("SeBite", 22050, 44100, 2);
    EXPECT_EQ(clip.name(), "SeBite");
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
    EXPECT_EQ(byLength->samples(), 72000);
    EXPECT_EQ(byLength->channels(), 2);
    EXPECT_TRUE(log.lines().empty());

    struct Bad {
        const char* text;
        const char* fragment;
    };
    for (const Bad& bad :
         {Bad{"{not json", "bad metadata"}, Bad{R"({"frequency":0,"samples":10})", "frequency"},
          Bad{R"({"samples":-1})", "negative"}, Bad{R"({"length":-2})", "length"},
          Bad{R"({"length":1e9,"frequency":48000})", "too long"},
          Bad{R"({"channels":0,"samples":10})", "channel"}, Bad{R"({"samples":"many"})", "bad metadata"},
          Bad{"null", "bad metadata"}}) {
        SCOPED_TRACE(bad.text);
        log.clear();
        EXPECT_FALSE(AudioClip::fromMetadata(bad.text, "broken"));
        EXPECT_TRUE(log.contains(engine::LogType::Error, bad.fragment));
    }
}
