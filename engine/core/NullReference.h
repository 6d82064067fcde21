#pragma once
// Thrown when an empty or dead Ref is dereferenced; the per-frame guards catch it and log it to
// the engine's exception log, so a null access ends only the hook it happened in.

#include <stdexcept>
#include <string>

namespace engine {

class NullReference : public std::runtime_error {
public:
    explicit NullReference(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
