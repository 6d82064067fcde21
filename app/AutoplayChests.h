#pragma once
// The autoplay's chests: a chest found at sea shows as an icon in the HUD's chest strip; on deck
// the autoplay taps it, lets it open and takes what it holds. A kind of chest (its icon) that only
// a video opens is left where it is and not tapped again, in this run or a later one (the
// autoplay's memory keeps it).

#include <string>

namespace tidewake {

class Autoplay;

class AutoplayChests {
public:
    // The chest window is open: takes the chest, or closes a video-only one and remembers its kind.
    bool answerWindow(Autoplay& autoplay);
    // On deck: taps the first chest icon not left before.
    bool openChest(Autoplay& autoplay);

private:
    std::string m_lastIcon;  // the name of the icon tapped last
};

}  // namespace tidewake
