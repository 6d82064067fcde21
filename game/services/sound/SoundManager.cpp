// Sound: music, effects and speakers.
#include "game/services/sound/SoundManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/routine/Wait.h"
#include "engine/tween/AudioTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/console/Console.h"
#include "framework/routine/RoutineHelper.h"
#include "game/services/resource/ResourceManager.h"

namespace tidewake {

// The pools are only appended to, so this has to run once: a second call would leave 2 music and
// 40 effect speakers. Both holders must be assigned beforehand, because the speakers are created
// under them.
void SoundManager::initialize() {
    Zelkor::Console::assert_(m_bgmHolder.isValid(), "m_bgmHolder is null");
    Zelkor::Console::assert_(m_seHolder.isValid(), "m_seHolder is null");
    makeSpeakers("Bgm_Speaker", m_bgmHolder, MAX_BGM_POOL_SIZE, m_bgmSpeakerPool);
    makeSpeakers("SE_Speaker", m_seHolder, MAX_SE_POOL_SIZE, m_seSpeakerPool);
}

void SoundManager::makeSpeakers(const char* name, engine::Ref<engine::Transform> holder, int32_t count,
                                std::vector<engine::Ref<Speaker>>& pool) {
    for (int32_t i = 0; i < count; ++i) {
        engine::Ref<engine::SceneObject> object = engine::World::createObject(name, holder.get());
        engine::Ref<engine::AudioSource> source = object->addComponent<engine::AudioSource>();
        source->setPlayOnAwake(false);
        source->setLoop(false);
        engine::Ref<Speaker> speaker = object->addComponent<Speaker>();
        // play() refuses id 0, so an unused speaker never carries the id of a playable sound.
        speaker->m_resId = 0;
        pool.push_back(speaker);
    }
}

// The form for outside requests. It passes stopBgmList as true, while the music list calls the
// private overload with false so that its own track changes don't end it.
void SoundManager::play(int32_t resId, SoundType type, float prevFadeOut, float curFadeIn, bool loop,
                        int32_t sameCount) {
    play(resId, type, prevFadeOut, curFadeIn, loop, sameCount, true);
}

// Loads the clip on the first use of an id and keeps it in m_soundPackages, where setupSpeaker
// looks it up later. The package therefore has to be stored before playBgm or playSE runs.
void SoundManager::play(int32_t resId, SoundType type, float prevFadeOut, float curFadeIn, bool loop,
                        int32_t sameCount, bool stopBgmList) {
    if (resId == 0) return;
    if (m_soundPackages.count(resId) == 0) {
        std::shared_ptr<engine::AudioClip> clip;
        if (engine::Ref<ResourceManager> resources = ResourceManager::instance())
            clip = resources->getResource<engine::AudioClip>(resId);
        Zelkor::Console::assert_(clip != nullptr, "clip is null, resId {0}", resId);
        m_soundPackages.emplace(resId, SoundPackage(clip, type));
    }
    if (type == SoundType::Bgm) {
        // Only a music request ends the list; effects leave it running. Without this the list
        // routine would keep watching the music speaker and replace the requested track when it
        // ends.
        if (stopBgmList && !m_routineCheckBgmList.isEmpty())
            Zelkor::RoutineHelper::stopRoutine(engine::Ref<engine::Behaviour>(this), m_routineCheckBgmList);
        playBgm(resId, prevFadeOut, curFadeIn, loop);
    } else if (type == SoundType::SE) {
        playSE(resId, prevFadeOut, curFadeIn, loop, sameCount);
    }
}

// Works on the single music speaker, so the old track has to fade out completely before the new
// one can be set up on it; the two never overlap.
void SoundManager::playBgm(int32_t resId, float prevFadeOut, float curFadeIn, bool loop) {
    if (m_bgmSpeakerPool.empty() || !m_bgmSpeakerPool.front()) return;
    Speaker& speaker = *m_bgmSpeakerPool.front();
    // With nothing playing there is nothing to fade, so the new track starts at once and
    // prevFadeOut is not used.
    if (!speaker.hasClip() || !speaker.isPlaying()) {
        setupSpeaker(speaker, resId, SoundType::Bgm, curFadeIn, loop);
        return;
    }
    engine::AudioSource& source = *speaker.m_sound;
    // Drops a fade already under way, including an earlier track change still waiting for its end.
    // If B and then C are requested while A fades out, only C starts.
    engine::Tweens::kill(source);
    engine::Ref<SoundManager> self(this);
    engine::Ref<Speaker> target(&speaker);
    engine::AudioTweens::volume(source, 0.0f, prevFadeOut)
        .setUnscaledTime(true)
        .onComplete([self, target, resId, curFadeIn, loop] {
            // Runs when the fade ends, by which time the manager or the speaker may be gone, so
            // both are tested first.
            if (self && target) self->setupSpeaker(*target, resId, SoundType::Bgm, curFadeIn, loop);
        });
}

void SoundManager::playSE(int32_t resId, float prevFadeOut, float curFadeIn, bool loop, int32_t sameCount) {
    // One pass frees the speakers that have finished, finds the first free one and counts every
    // copy of the sound. With no free speaker the sound is dropped and no copy is cut for it.
    std::vector<Speaker*> same;
    Speaker* free = nullptr;
    for (const engine::Ref<Speaker>& ref : m_seSpeakerPool) {
        Speaker* speaker = ref.get();
        if (!speaker || !speaker->m_sound) continue;
        // A finished effect still holds its clip, and a speaker counts as free only without one,
        // so the clip is removed here. Speakers in m_trimming are left alone because the end of
        // their fade releases them.
        if (!speaker->isPlaying() && m_trimming.count(speaker) == 0) speaker->m_sound->setClip(nullptr);
        if (!speaker->hasClip()) {
            if (!free) free = speaker;
        } else if (speaker->m_resId == resId && m_trimming.count(speaker) == 0) {
            same.push_back(speaker);
        }
    }
    if (!free) return;
    // Copies are cut before the new one starts, so the new copy is never one too many.
    while (!same.empty() && static_cast<int32_t>(same.size()) >= sameCount) {
        // With sameCount 3 and three copies playing, 3 >= 3 cuts one, 2 >= 3 ends the loop, and
        // the new copy makes three again. With sameCount 0 or less all old copies fade out, yet
        // the new one still plays. The copy furthest into the clip goes first; on a tie it is the
        // one earlier in the pool.
        auto longest = same.begin();
        for (auto it = same.begin(); it != same.end(); ++it)
            if ((*it)->m_sound->timeSamples() >= (*longest)->m_sound->timeSamples()) longest = it;
        Speaker* trimmed = *longest;
        same.erase(longest);
        // The trimmed copy stays audible and keeps its clip during the fade. Marking it stops
        // further requests in that time from counting it or choosing it for cutting again.
        m_trimming.insert(trimmed);
        fadeOutAndStop(*trimmed, prevFadeOut, true);
    }
    setupSpeaker(*free, resId, SoundType::SE, curFadeIn, loop);
}

// Common last step for music and effects: it replaces whatever the speaker held, and the clip must
// be set before play() at the end.
void SoundManager::setupSpeaker(Speaker& speaker, int32_t resId, SoundType type, float curFadeIn, bool loop) {
    if (!speaker.m_sound) return;
    engine::AudioSource& source = *speaker.m_sound;
    // A fade still pending on the speaker would stop the new sound when it ends.
    engine::Tweens::kill(source);
    // The fade killed above can no longer remove this mark itself. Left in place, it would keep
    // the new sound out of the same-sound count.
    m_trimming.erase(&speaker);
    auto package = m_soundPackages.find(resId);
    speaker.m_resId = resId;
    source.setClip(package != m_soundPackages.end() ? package->second.Clip() : nullptr);
    source.setLoop(loop);
    const bool active = type == SoundType::Bgm ? m_isActiveBgm : m_isActiveSE;
    if (active) {
        engine::AudioTweens::volume(source, 1.0f, curFadeIn).setUnscaledTime(true);
    } else {
        // A sound on a switched-off channel still plays, only at volume 0, so switching the
        // channel on makes it audible from wherever it has got to.
        source.setVolume(0.0f);
        engine::AudioTweens::volume(source, 0.0f, curFadeIn).setUnscaledTime(true);
    }
    source.play();
}

// Used by the stop calls and by the same-sound limit. The speaker keeps playing until the fade
// ends. With clearClip it is then free for another effect; without it the clip stays, and for an
// effect speaker the next playSE removes it.
void SoundManager::fadeOutAndStop(Speaker& speaker, float seconds, bool clearClip) {
    if (!speaker.m_sound) return;
    engine::AudioSource& source = *speaker.m_sound;
    engine::Tweens::kill(source);
    engine::Ref<SoundManager> self(this);
    engine::Ref<Speaker> target(&speaker);
    engine::AudioTweens::volume(source, 0.0f, seconds)
        .setUnscaledTime(true)
        .onComplete([self, target, clearClip] {
            Speaker* s = target.get();
            if (!s || !s->m_sound) return;
            s->m_sound->stop();
            if (clearClip) s->m_sound->setClip(nullptr);
            if (self) self->m_trimming.erase(s);
        });
}

// Affects one speaker at most: if several copies of an effect are playing, the others go on.
void SoundManager::stop(int32_t resId, float curFadeIn) {
    for (const auto* pool : {&m_bgmSpeakerPool, &m_seSpeakerPool}) {
        for (const engine::Ref<Speaker>& ref : *pool) {
            Speaker* speaker = ref.get();
            if (!speaker || speaker->m_resId != resId) continue;
            fadeOutAndStop(*speaker, curFadeIn, false);
            return;
        }
    }
}

void SoundManager::stop(SoundType type, float curFadeIn) {
    if (type == SoundType::SE) {
        // The clips stay on the stopped speakers; the next playSE finds them not playing and frees
        // them.
        for (const engine::Ref<Speaker>& ref : m_seSpeakerPool)
            if (Speaker* speaker = ref.get(); speaker && speaker->m_sound) speaker->m_sound->stop();
    } else if (type == SoundType::Bgm) {
        for (const engine::Ref<Speaker>& ref : m_bgmSpeakerPool)
            if (Speaker* speaker = ref.get()) fadeOutAndStop(*speaker, curFadeIn, false);
    }
}

void SoundManager::pause(int32_t resId) {
    for (const auto* pool : {&m_bgmSpeakerPool, &m_seSpeakerPool}) {
        for (const engine::Ref<Speaker>& ref : *pool) {
            Speaker* speaker = ref.get();
            if (!speaker || !speaker->m_sound || speaker->m_resId != resId) continue;
            speaker->m_sound->pause();
            return;
        }
    }
}

namespace {
// Takes the AudioSource method to call, so pausing and resuming share one loop and the same checks
// for empty references.
void forEachSource(const std::vector<engine::Ref<Speaker>>& pool, void (engine::AudioSource::*f)()) {
    for (const engine::Ref<Speaker>& ref : pool)
        if (Speaker* speaker = ref.get(); speaker && speaker->m_sound) (speaker->m_sound.get()->*f)();
}
}  // namespace

void SoundManager::pause(SoundType type) {
    if (type == SoundType::Bgm) forEachSource(m_bgmSpeakerPool, &engine::AudioSource::pause);
    if (type == SoundType::SE) forEachSource(m_seSpeakerPool, &engine::AudioSource::pause);
}

void SoundManager::pauseAll() {
    pause(SoundType::Bgm);
    pause(SoundType::SE);
}

void SoundManager::unPause(SoundType type) {
    if (type == SoundType::Bgm) forEachSource(m_bgmSpeakerPool, &engine::AudioSource::unpause);
    if (type == SoundType::SE) forEachSource(m_seSpeakerPool, &engine::AudioSource::unpause);
}

void SoundManager::unPauseAll() {
    unPause(SoundType::Bgm);
    unPause(SoundType::SE);
}

void SoundManager::setVolumeAll(const std::vector<engine::Ref<Speaker>>& speakers, float volume) {
    for (const engine::Ref<Speaker>& ref : speakers)
        if (Speaker* speaker = ref.get(); speaker && speaker->m_sound) speaker->m_sound->setVolume(volume);
}

void SoundManager::setActiveAll(bool active) {
    setActiveBgm(active);
    setActiveSE(active);
}

// The flag decides the volume of sounds started later, and setVolumeAll changes the speakers that
// exist now; both are needed for the switch to cover current and coming sounds.
void SoundManager::setActiveBgm(bool active) {
    m_isActiveBgm = active;
    setVolumeAll(m_bgmSpeakerPool, active ? 1.0f : 0.0f);
}

void SoundManager::setActiveSE(bool active) {
    m_isActiveSE = active;
    setVolumeAll(m_seSpeakerPool, active ? 1.0f : 0.0f);
}

void SoundManager::playBgmList(const std::vector<int32_t>& ids) {
    m_bgmList = ids;
    m_bgmListIndex = 0;
    // An empty list leaves the current track playing. A list routine that is still running stays
    // alive but idles, since it skips its work while the list is empty.
    if (m_bgmList.empty()) return;
    engine::Ref<engine::Behaviour> self(this);
    // Two routines watching the same speaker would each advance the index at a track's end, so the
    // old one goes before a new one starts.
    if (!m_routineCheckBgmList.isEmpty()) Zelkor::RoutineHelper::stopRoutine(self, m_routineCheckBgmList);
    // Loop is off because the routine needs the track to reach its end. The final false keeps this
    // call from stopping the list.
    play(m_bgmList.front(), SoundType::Bgm, 0.0f, 0.0f, false, 3, false);
    Zelkor::RoutineHelper::startRoutine(self, m_routineCheckBgmList, coCheckBgmList());
}

// Checks the music speaker once a frame and never returns by itself; it ends when its handle is
// stopped by a new list or an outside music request.
engine::Routine SoundManager::coCheckBgmList() {
    while (true) {
        co_await engine::nextFrame();
        // Also protects the remainder below from a division by zero when the list has been
        // emptied.
        if (m_bgmSpeakerPool.empty() || !m_bgmSpeakerPool.front() || m_bgmList.empty()) continue;
        engine::AudioSource* source = m_bgmSpeakerPool.front()->m_sound.get();
        if (!source || !source->clip() || source->time() < source->clip()->length()) continue;
        // Wraps round to the first track: with three tracks the index runs 0, 1, 2, 0. A list of
        // one gives (0 + 1) % 1 = 0 and repeats its track.
        m_bgmListIndex = (m_bgmListIndex + 1) % static_cast<int32_t>(m_bgmList.size());
        play(m_bgmList[static_cast<std::size_t>(m_bgmListIndex)], SoundType::Bgm, 0.0f, 0.0f, false, 3, false);
    }
}

}  // namespace tidewake
