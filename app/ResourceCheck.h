#pragma once
// Checks, before anything is played, that the resource folder in use holds the game's design
// tables: without them the game would play a whole run on empty tables.

#include <optional>
#include <string>

namespace tidewake {

class ResourceCheck {
public:
    // What is wrong with the resource folder (it does not exist, or design tables are missing,
    // named), or nullopt when every table the game reads is found.
    static std::optional<std::string> problem();
};

}  // namespace tidewake
