#pragma once
// A message's work, joined at start-up by the folder that owns its target, so a message declared
// here needs no header above it. The slot is a plain function pointer: it is set before any
// dynamic initialisation runs, so a join made while another file starts up is never undone.

#include <utility>

namespace tidewake {

// One slot per message and argument list; TArgs are what the constructor hands to its work.
template <class TMsg, class... TArgs>
class MsgWork {
public:
    using Work = void (*)(TArgs...);

    // Sets the work the message's constructor runs; nullptr clears it.
    static void join(Work work) { s_work = work; }
    static bool joined() { return s_work != nullptr; }
    // Runs the joined work with args; nothing while none is joined.
    static void run(TArgs... args) {
        if (s_work) s_work(std::forward<TArgs>(args)...);
    }

private:
    static inline Work s_work = nullptr;
};

}  // namespace tidewake
