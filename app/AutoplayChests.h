#pragma once
// The autoplay's chests: a chest found at sea shows as an icon in the HUD's chest strip; on deck
// the autoplay taps it, lets it open and takes what it holds. A chest that only a video opens is
// left where it is and not tapped again.

#include <set>

#include "engine/core/SceneObject.h"

namespace tidewake {

class Autoplay;

class AutoplayChests {
public:
    // The chest window is open: takes the chest, or closes a video-only one and remembers it.
    bool answerWindow(Autoplay& autoplay);
    // On deck: taps the first chest icon not left before.
    bool openChest(Autoplay& autoplay);

private:
    const engine::SceneObject* m_lastIcon = nullptr;  // the icon tapped last
    std::set<const engine::SceneObject*> m_left;      // icons of chests that only a video opens
};

}  // namespace tidewake
