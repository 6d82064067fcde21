#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zelkor {

// Text resources by extensionless path ("Table/FishTable"), read from the resource folder as
// UTF-8 ("<root>/<path>.bytes", ".json", ".tsv" or ".txt", the first that exists).
class TextResource {
public:
    // The text at the path; nullopt when there is none or the path leaves the folder.
    static std::optional<std::string> load(std::string_view path);
    // The resource folder ("Resources" unless set).
    static void setRoot(std::string folder);
    static const std::string& root();
};

}  // namespace Zelkor
