#pragma once

#include <iterator>
#include <string_view>
#include <type_traits>

#include "framework/console/Console.h"

namespace Zelkor {

// Clip lookup by name on an animator whose clips() lists clips with a name and a length in
// seconds (fields or accessors).
class AnimationHelper {
public:
    // The first clip, in the controller's order, named exactly clipName; nullptr when none.
    template <class Animator>
    static auto findClip(const Animator* animator, std::string_view clipName) {
        static_assert(std::is_lvalue_reference_v<decltype(animator->clips())>,
                      "clips() must give the animator's own list, so a found clip outlives the call");
        using Clip = std::remove_cvref_t<decltype(*std::begin(animator->clips()))>;
        const Clip* found = nullptr;
        Console::assert_(animator != nullptr, "animator is null");
        if (!animator) return found;
        for (const auto& clip : animator->clips()) {
            if (nameOf(clip) == clipName) {
                found = &clip;
                break;
            }
        }
        return found;
    }
    // That clip's length in seconds; 0 when it is not found.
    template <class Animator>
    static float getLength(const Animator* animator, std::string_view clipName) {
        const auto* clip = findClip(animator, clipName);
        return clip ? static_cast<float>(lengthOf(*clip)) : 0.0f;
    }

private:
    template <class Clip>
    static std::string_view nameOf(const Clip& clip) {
        if constexpr (requires { clip.name(); })
            return clip.name();
        else
            return clip.name;
    }
    template <class Clip>
    static auto lengthOf(const Clip& clip) {
        if constexpr (requires { clip.length(); })
            return clip.length();
        else
            return clip.length;
    }
};

}  // namespace Zelkor
