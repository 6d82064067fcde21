#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "framework/console/Console.h"

namespace Zelkor {

// Reads a record from a JSON text resource (the resource folder, not the files Serializer
// writes). No state: any instance serves.
class Deserializer {
public:
    Deserializer() = default;
    virtual ~Deserializer() = default;

    // The record parsed from the text resource at filename ("Data/Start"); null with
    // "Failed Deserializer, not exist {0}" when there is none, null with the reader's reason
    // when the text is not such a record, null without a message for the text null.
    template <engine::JsonRecord T>
    std::optional<T> read(std::string_view filename) {
        Console::assert_(!filename.empty());
        const std::optional<std::string> text = readText(filename);
        if (!text) {
            Console::error("Failed Deserializer, not exist {0}", std::string(filename));
            return std::nullopt;
        }
        T record{};
        const engine::JsonReadResult result = engine::fromJson(*text, record);
        if (result.failed()) {
            Console::error("Failed Deserializer, {0} : {1}", std::string(filename), result.error);
            return std::nullopt;
        }
        if (result.isNull()) return std::nullopt;
        return record;
    }

protected:
    // The text resource at the path, or nullopt.
    virtual std::optional<std::string> readText(std::string_view filename);
};

}  // namespace Zelkor
