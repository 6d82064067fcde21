#pragma once
// The registration function of each area of content, called in order by registerAll().

namespace tidewake::content {

// The fishing rig's boat and angler models, the rig and the play camera.
void registerRigTemplates();

}  // namespace tidewake::content
