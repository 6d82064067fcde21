#pragma once
// Outcome of reading a record from JSON text: a record, "no record" (the text null), or an error.

#include <string>

namespace engine {

struct JsonReadResult {
    enum class Status { Ok, Null, Error };

    Status status = Status::Ok;
    // Why the read failed, with the member path ("items[2].tableId: expected an integer, got string").
    std::string error;

    bool ok() const { return status == Status::Ok; }
    bool isNull() const { return status == Status::Null; }
    bool failed() const { return status == Status::Error; }

    static JsonReadResult success() { return {}; }
    static JsonReadResult none() { return {Status::Null, {}}; }
    static JsonReadResult failure(std::string why) { return {Status::Error, std::move(why)}; }
};

}  // namespace engine
