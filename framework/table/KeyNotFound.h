#pragma once

#include <stdexcept>
#include <string>

namespace Zelkor {

// Thrown by a lookup under a key that has no entry (a table key without a table).
class KeyNotFound : public std::out_of_range {
public:
    explicit KeyNotFound(const std::string& message) : std::out_of_range(message) {}
};

}  // namespace Zelkor
