#pragma once
// A sound asset. Headless: a clip carries only its facts (name, samples, frequency, channels)
// and its length follows from them; nothing is decoded. Clips are shared by the sources that
// play them (std::shared_ptr). Resources::load<AudioClip>("Sound/SeBite") makes one from the
// metadata file "Sound/SeBite.clip.json" (named after the file unless the text names it).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/json/JsonField.h"

namespace engine {

// The metadata of a clip as its file gives it (JSON members of the same names). Either the
// sample count or the length in seconds is given; samples win when both are.
struct AudioClipInfo {
    std::string name;
    float length = 0.0f;        // seconds
    int32_t samples = 0;        // per channel
    int32_t frequency = 44100;  // samples per second
    int32_t channels = 1;

    static constexpr auto jsonFields() {
        return std::tuple{
            jsonField("name", &AudioClipInfo::name), jsonField("length", &AudioClipInfo::length),
            jsonField("samples", &AudioClipInfo::samples), jsonField("frequency", &AudioClipInfo::frequency),
            jsonField("channels", &AudioClipInfo::channels)};
    }
};

class AudioClip {
public:
    // A clip of `samples` samples per channel at `frequency` Hz. Negative samples count as 0, a
    // frequency below 1 as 1 and fewer than one channel as one.
    AudioClip(std::string name, int32_t samples, int32_t frequency, int32_t channels = 1);

    // A clip from its metadata; nullptr (with an engine error naming the clip) when the
    // frequency is not positive, the channels fewer than one, or the length or samples negative,
    // not finite or too long.
    static std::shared_ptr<AudioClip> fromInfo(const AudioClipInfo& info);
    // A clip from a metadata file's JSON text; `defaultName` names it when the text has no name.
    // nullptr with an engine error when the text or a value is bad.
    static std::shared_ptr<AudioClip> fromMetadata(std::string_view jsonText, std::string_view defaultName);

    const std::string& name() const { return m_name; }
    // Seconds: samples / frequency.
    float length() const { return m_length; }
    int32_t samples() const { return m_samples; }
    int32_t frequency() const { return m_frequency; }
    int32_t channels() const { return m_channels; }

    // Whether the sound data is loaded (it is at creation). Unloading does not stop sources.
    bool isLoaded() const { return m_loaded; }
    void loadAudioData() { m_loaded = true; }
    void unloadAudioData() { m_loaded = false; }

private:
    std::string m_name;
    int32_t m_samples;
    int32_t m_frequency;
    int32_t m_channels;
    float m_length;
    bool m_loaded = true;
};

}  // namespace engine
