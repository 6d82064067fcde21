#pragma once
// A toast a service below the window layer shows by text id; the window layer registers how it is
// opened, so a service needs no window header.

#include <cstdint>

namespace tidewake {

class ToastNotice {
public:
    using Opener = void (*)(int32_t stringId);

    static void setOpener(Opener opener) { s_opener = opener; }
    // Shows the text as a toast; nothing while no window layer is registered.
    static void show(int32_t stringId) {
        if (s_opener) s_opener(stringId);
    }

private:
    static inline Opener s_opener = nullptr;
};

}  // namespace tidewake
