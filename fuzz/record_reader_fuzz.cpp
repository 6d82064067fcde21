// Feeds arbitrary bytes to the engine's record reader, as a save entry, a cloud blob or a restore
// record would arrive: it must answer Ok, Null or Error and never crash, however deep or wide.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace {

struct Item {
    int32_t tableId = 0;
    bool isEquip = false;
    static constexpr auto jsonFields() {
        return std::tuple{engine::jsonField("tableId", &Item::tableId), engine::jsonField("isEquip", &Item::isEquip)};
    }
};

struct Record {
    int64_t gold = 0;
    float rate = 0.0f;
    double ratio = 0.0;
    uint8_t size = 0;
    std::string name;
    std::optional<std::string> startTime;
    std::vector<int32_t> ids;
    std::vector<Item> items;
    std::optional<Item> spare;
    engine::Json extra;
    static constexpr auto jsonFields() {
        using engine::jsonField;
        return std::tuple{jsonField("gold", &Record::gold),   jsonField("rate", &Record::rate),
                          jsonField("ratio", &Record::ratio), jsonField("size", &Record::size),
                          jsonField("name", &Record::name),   jsonField("startTime", &Record::startTime),
                          jsonField("ids", &Record::ids),     jsonField("items", &Record::items),
                          jsonField("spare", &Record::spare), jsonField("extra", &Record::extra)};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Record record;
    const engine::JsonReadResult result = engine::fromJson(text, record);
    // What reads must write back and read again the same way.
    if (result.ok()) {
        Record again;
        if (!engine::fromJson(engine::toJson(record), again).ok()) __builtin_trap();
    }
    return 0;
}
