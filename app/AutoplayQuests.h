#pragma once
// The autoplay's quests: when the book button shows its marker (a quest is done), opens the
// book, claims every finished quest and closes it. Skipping or completing a quest takes a video,
// which this player never watches.

#include <cstdint>

namespace tidewake {

class Autoplay;

class AutoplayQuests {
public:
    // The book is open: claims a finished quest, else closes the book.
    bool answerWindow(Autoplay& autoplay);
    // On deck: opens the book when its marker shows.
    bool openBook(Autoplay& autoplay);

private:
    int64_t m_nextLook = 0;  // a marker that stays after a visit is looked at again later
};

}  // namespace tidewake
