#pragma once
// Names of HTTP status codes.

#include <string>

namespace engine {

class HttpStatus {
public:
    // The status code's identifier, e.g. 404 -> "NotFound", 200 -> "OK"; an unknown code as its number.
    static std::string name(long code);
    // The standard reason phrase, e.g. 404 -> "Not Found"; empty for an unknown code.
    static std::string reasonPhrase(long code);
};

}  // namespace engine
