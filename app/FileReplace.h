#pragma once
// The app's small files beside the store (the clock's stop, the autoplay's memory) are replaced
// whole: written to a temporary file, then renamed over the old one, so a kill leaves either.

#include <filesystem>
#include <string_view>

namespace tidewake {

// Writes text to file through "<file>.tmp" and a rename; false when either step failed.
bool replaceFileWhole(const std::filesystem::path& file, std::string_view text);

}  // namespace tidewake
