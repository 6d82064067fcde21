#pragma once
// The authored content of the game: every template (prefab) under its resource path and the
// scene build list, front scene first. Each area of content registers itself from its own file
// through one function listed in ContentRegistry.cpp.

namespace tidewake::content {

// Registers every template and the build list. A path or scene already registered is left as
// it is, so calling this again after a test reset (or twice) is harmless.
void registerAll();

}  // namespace tidewake::content
