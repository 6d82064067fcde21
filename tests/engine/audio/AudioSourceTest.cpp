/*
 * Drives audio sources by stepping the player and reads back their positions, with no sound needed
 * to judge the result. Each step advances playing clips and one-shots by unscaled time, multiplied
 * by the pitch for the source's own clip. The tests then layer on what can hold or end playback:
 * pausing the source, pausing the listener, disabling, reaching the end and destroying the source
 * while a volume tween still targets it.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/tween/AudioTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;
using engine::Ref;

namespace {

class AudioSourceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Raised so that the long steps used here, up to a full second, reach the sources uncut.
        engine::Time::setMaximumDeltaTime(10.0f);
    }
    // A source on a new object, with a one-second clip at 1000 Hz.
    Ref<AudioSource> makeSource(bool playOnAwake = false) {
        auto o = makeObject("Speaker");
        auto s = o->addComponent<AudioSource>();
        // The source woke inside addComponent, before this flag and the clip were set. A
        // play-on-awake source from here therefore stays silent until it is next enabled.
        s->setPlayOnAwake(playOnAwake);
        s->setClip(clip);
        return s;
    }
    void step(float seconds) { player().step(seconds); }

    // At 1000 Hz one sample lasts a millisecond, so a time of 0.25 s reads as sample 250.
    std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>("SeSeaWave", 1000, 1000);
};

}  // namespace

TEST_F(AudioSourceTest, PlayPauseAndTheEndOfANonLoopingClip) {
    auto s = makeSource();
    EXPECT_FALSE(s->isPlaying());
    s->play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    engine::Time::setTimeScale(0.0f);  // audio runs on unscaled time
    step(0.25f);
    EXPECT_FLOAT_EQ(s->time(), 0.25f);
    EXPECT_EQ(s->timeSamples(), 250);

    s->pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    step(0.5f);
    EXPECT_FLOAT_EQ(s->time(), 0.25f);
    s->unpause();
    EXPECT_TRUE(s->isPlaying());
    step(0.5f);
    EXPECT_FLOAT_EQ(s->time(), 0.75f);

    // The end: stopped by itself, the position left at the clip's length.
    step(0.5f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 1.0f);
    EXPECT_EQ(s->timeSamples(), 1000);
    step(0.5f);
    EXPECT_FLOAT_EQ(s->time(), 1.0f);

    // Play again starts from the beginning; stop goes back to 0.
    s->play();
    step(0.125f);
    EXPECT_FLOAT_EQ(s->time(), 0.125f);
    // Playing a source that is already playing restarts it from 0 rather than carrying on from
    // 0.125.
    s->play();
    EXPECT_EQ(s->time(), 0.0f);
    step(0.125f);
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAndPitchSetsTheSpeed) {
    auto s = makeSource();
    s->setLoop(true);
    s->setPitch(2.0f);
    s->play();
    step(0.75f);  // 1.5 s of clip
    EXPECT_TRUE(s->isPlaying());
    // 0.75 s at pitch 2 covers 1.5 s of a one-second clip, which wraps to 0.5 s, or sample 500.
    EXPECT_NEAR(s->time(), 0.5f, 1e-6f);
    EXPECT_EQ(s->timeSamples(), 500);
    s->setPitch(7.0f);
    // Pitch is clamped, here from 7 to 3.
    EXPECT_EQ(s->pitch(), 3.0f);
    s->setTime(5.0f);
    EXPECT_FLOAT_EQ(s->time(), 1.0f);  // clamped to the clip
    s->setTimeSamples(100);
    EXPECT_FLOAT_EQ(s->time(), 0.1f);
}

TEST_F(AudioSourceTest, AOneShotPlaysAlongsideUntilItsLengthHasRun) {
    auto o = makeObject("SE_Speaker");
    auto s = o->addComponent<AudioSource>();
    auto shortClip = std::make_shared<AudioClip>("SeGetCoin", 300, 1000);
    s->playOneShot(shortClip);
    s->playOneShot(clip);
    EXPECT_TRUE(s->isPlaying());
    // The one-shots last 0.3 s and 1 s and each keeps its own progress. After 0.5 s the short one
    // is gone and the long one has 0.5 s left.
    EXPECT_EQ(s->oneShotCount(), 2u);
    EXPECT_FALSE(s->clip());
    step(0.5f);
    EXPECT_EQ(s->oneShotCount(), 1u);
    EXPECT_TRUE(s->isPlaying());
    s->pause();
    EXPECT_FALSE(s->isPlaying());
    // A full second passes while paused without using up the remaining 0.5 s, so two more steps of
    // 0.25 s are needed to end the one-shot.
    step(1.0f);
    s->unpause();
    step(0.25f);
    EXPECT_TRUE(s->isPlaying());
    step(0.25f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->oneShotCount(), 0u);

    s->playOneShot(nullptr);
    EXPECT_TRUE(log().contains(engine::LogType::Warning, "without a clip"));
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwakeSources) {
    auto s = makeSource(true);
    EXPECT_FALSE(s->isPlaying());  // the clip came after the wake
    s->sceneObject().setActive(false);
    // Playing on an inactive object is refused with a warning, and the source stays stopped.
    s->play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log().contains(engine::LogType::Warning, "disabled audio source"));
    s->sceneObject().setActive(true);
    EXPECT_TRUE(s->isPlaying());  // playOnAwake
    step(0.25f);
    s->setEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    // Disabling acts as a stop, not a pause: the position goes back to 0.
    EXPECT_EQ(s->time(), 0.0f);
    s->setPlayOnAwake(false);
    s->setEnabled(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, TheListenerPauseHoldsEveryPosition) {
    auto s = makeSource();
    s->play();
    AudioListener::setPause(true);
    step(0.5f);
    // Unlike the source's own pause, the listener's leaves isPlaying true and just freezes the
    // position.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    AudioListener::setPause(false);
    step(0.5f);
    EXPECT_FLOAT_EQ(s->time(), 0.5f);
    AudioListener::setVolume(3.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(AudioSourceTest, VolumeFadesRunOnUnscaledTimeAndDieWithTheSource) {
    auto s = makeSource();
    s->setVolume(1.5f);
    EXPECT_EQ(s->volume(), 1.0f);
    // With scaled time stopped, the fade can advance only because it asks for unscaled time.
    // Halfway through its 0.5 s, a linear fade from 1 to 0 stands at 0.5.
    engine::Time::setTimeScale(0.0f);
    bool faded = false;
    engine::AudioTweens::volume(*s, 0.0f, 0.5f)
        .setEase(engine::Ease::Linear)
        .setUnscaledTime()
        .onComplete([&] { faded = true; });
    step(0.25f);
    EXPECT_NEAR(s->volume(), 0.5f, 1e-6f);
    step(0.25f);
    EXPECT_TRUE(faded);
    EXPECT_EQ(s->volume(), 0.0f);

    // A zero-second fade sets the volume at the next advance; killing by source stops it.
    engine::AudioTweens::volume(*s, 1.0f, 0.0f);
    step(0.0f);
    EXPECT_EQ(s->volume(), 1.0f);
    engine::AudioTweens::volume(*s, 0.0f, 10.0f).setUnscaledTime();
    // Kill takes the source as the tween's target and returns how many tweens it ended.
    EXPECT_EQ(engine::Tweens::kill(*s), 1);
    engine::AudioTweens::volume(*s, 0.0f, 10.0f).setUnscaledTime();
    // The tween outlives its target here; the next step has to drop it without logging an error.
    engine::World::destroyImmediate(Ref<engine::SceneObject>(&s->sceneObject()));
    step(0.25f);
    EXPECT_EQ(engine::Tweens::activeCount(), 0u);
    EXPECT_TRUE(log().lines().empty());
}
