/*
 * Makes clips from plain values or from JSON metadata. fromMetadata parses the text and hands the
 * result to fromInfo, which refuses bad values and settles the sample count before constructing.
 * The constructor itself clamps bad values instead of refusing them.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace engine {

// m_length is computed from the clamped members, so m_samples and m_frequency must stay declared
// before it; the minimum frequency of 1 rules out a division by zero.
AudioClip::AudioClip(std::string name, int32_t samples, int32_t frequency, int32_t channels)
    : m_name(std::move(name)),
      m_samples(std::max(samples, 0)),
      m_frequency(std::max(frequency, 1)),
      m_channels(std::max(channels, 1)),
      m_length(static_cast<float>(static_cast<double>(m_samples) / m_frequency)) {}

std::shared_ptr<AudioClip> AudioClip::fromInfo(const AudioClipInfo& info) {
    auto refuse = [&](std::string_view why) {
        Log::error("Audio clip '" + info.name + "': " + std::string(why));
        return std::shared_ptr<AudioClip>();
    };
    if (info.frequency <= 0) return refuse("frequency must be positive");
    if (info.channels < 1) return refuse("needs at least one channel");
    if (info.samples < 0) return refuse("negative sample count");
    int32_t samples = info.samples;
    // Without a sample count the length decides: 0.5 s at 44100 Hz gives 22050 samples.
    if (samples == 0) {
        if (!std::isfinite(info.length) || info.length < 0.0f)
            return refuse("length must be 0 or more seconds");
        const double s = std::round(static_cast<double>(info.length) * info.frequency);
        // Compared while still a double, because converting an out-of-range value to int32_t is
        // undefined.
        if (s > static_cast<double>(std::numeric_limits<int32_t>::max())) return refuse("too long");
        samples = static_cast<int32_t>(s);
    }
    return std::make_shared<AudioClip>(info.name, samples, info.frequency, info.channels);
}

std::shared_ptr<AudioClip> AudioClip::fromMetadata(std::string_view jsonText, std::string_view defaultName) {
    AudioClipInfo info;
    info.name = std::string(defaultName);
    const JsonReadResult read = fromJson(jsonText, info);
    if (!read.ok()) {
        Log::error("Audio clip '" + std::string(defaultName) + "': bad metadata" +
                   (read.error.empty() ? std::string() : ": " + read.error));
        return nullptr;
    }
    if (info.name.empty()) info.name = std::string(defaultName);
    return fromInfo(info);
}

}  // namespace engine
