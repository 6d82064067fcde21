#pragma once
// Base of a scene's UI root: the scene root initialises and disposes it. It can show a
// full-screen dimming block in front of the scene UI.

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/singleton/DisposableBehaviour.h"

namespace Zelkor {

class UIScene : public DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;
    void Dispose(bool disposing) override { DisposableBehaviour::Dispose(disposing); }
    // Builds the scene's UI; called by the scene root on the scene's first frame.
    virtual void initialize() {}
    // The back key's action on this screen.
    virtual void back() {}
    // Shows the block black with alpha (0..1) in front of the scene UI, or hides it; nothing
    // without a block.
    virtual void setActiveBlock(bool active, float alpha);

    // The authored full-screen block (a scene builder sets it; may be absent).
    void setBlock(engine::Ref<engine::Image> block) { m_block = block; }
    engine::Ref<engine::Image> block() const { return m_block; }

private:
    engine::Ref<engine::Image> m_block;
};

}  // namespace Zelkor
