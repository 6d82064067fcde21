#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zelkor {

// Android queries of the operating system. No state.
class AndroidHelper {
public:
    // The number in the three characters after the first "-" of the operating-system text
    // ("... API-27 ..." gives 27; blanks around it allowed); 0 without "-" or without a number.
    static int32_t getApiLevel();
    // getApiLevel() above 25.
    static bool isOreoOver();
    // "file:///" + path of every .png, .jpg and .jpeg (any case) in the device's image media
    // store, external storage first, then internal; at most limit of them when limit is above 0.
    // A failure of the host is logged as an exception and ends the walk with what it found.
    static std::vector<std::string> getAllGalleryImagePaths(int32_t limit);
};

}  // namespace Zelkor
