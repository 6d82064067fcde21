#pragma once

#include <stdexcept>
#include <string>

namespace Zelkor {

// Raised by the compressors for corrupt or foreign input, text that is not Base64, or a failure of
// the compression library. Callers that accept outside data catch it.
class CompressionError : public std::runtime_error {
public:
    explicit CompressionError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Zelkor
