#pragma once

#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "framework/console/Console.h"

namespace Zelkor {

// Writes a record as compact JSON text to a file. No state: any instance serves.
class Serializer {
public:
    Serializer() = default;
    virtual ~Serializer() = default;

    // Writes the JSON of data to filename (created or overwritten, UTF-8). An empty name or a
    // missing record asserts (and a missing record is written as null).
    template <engine::JsonRecord R>
    void write(std::string_view filename, const R* data) {
        Console::assert_(!filename.empty());
        Console::assert_(data != nullptr);
        writeText(filename, data ? engine::toJson(*data) : std::string("null"));
    }

protected:
    // Puts the text into the file; a file that cannot be written logs an error.
    virtual void writeText(std::string_view filename, const std::string& json);
};

}  // namespace Zelkor
