/*
 * Turns small records into JSON text and back, and pins down how strict the reader is. A record
 * lists its members in a static jsonFields() tuple, which engine::toJson follows to write and
 * engine::fromJson uses to fill a record the caller already holds. The result tells Ok, Null and
 * Error apart, and a plain record must come through Null or Error untouched. A table of inputs
 * read into one prepared Save covers the main rules; later tests cover optionals, float digits,
 * nesting depth and the parser underneath.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// The underlying type sets the range a number may have when read: 200 fits uint8_t, while 256 and
// -1 are refused for Size.
enum class Slot : int32_t { Main = 0, Sub = 1, Event = 7 };
enum class Size : uint8_t { None = 0, Small = 1, Huge = 200 };

struct Item {
    int32_t tableId = 0;
    bool isEquip = false;
    // The order of this tuple is the order of the members in the written text; reading goes by
    // name. A member left out here would be neither written nor read.
    static constexpr auto jsonFields() {
        return std::tuple{engine::jsonField("tableId", &Item::tableId),
                          engine::jsonField("isEquip", &Item::isEquip)};
    }
    bool operator==(const Item&) const = default;
};

// Covers numbers, enums, texts, lists, nested and optional records. Several defaults differ from
// zero or empty, so a kept member can be told from a cleared one: a missing count stays 3, while a
// null fishIds must lose its {1, 2}.
struct Save {
    bool isActiveBgm = true;
    int32_t count = 3;
    int64_t gold = 0;
    float rate = 0.5f;
    double ratio = 0.25;
    Slot slot = Slot::Main;
    Size size = Size::None;
    std::string name = "fisher";
    std::optional<std::string> startTime = "start";
    std::vector<int32_t> fishIds = {1, 2};
    std::vector<Item> items;
    Item equipped;
    std::optional<Item> spare;
    static constexpr auto jsonFields() {
        return std::tuple{engine::jsonField("isActiveBgm", &Save::isActiveBgm),
                          engine::jsonField("count", &Save::count),
                          engine::jsonField("gold", &Save::gold),
                          engine::jsonField("rate", &Save::rate),
                          engine::jsonField("ratio", &Save::ratio),
                          engine::jsonField("slot", &Save::slot),
                          engine::jsonField("size", &Save::size),
                          engine::jsonField("name", &Save::name),
                          engine::jsonField("startTime", &Save::startTime),
                          engine::jsonField("fishIds", &Save::fishIds),
                          engine::jsonField("items", &Save::items),
                          engine::jsonField("equipped", &Save::equipped),
                          engine::jsonField("spare", &Save::spare)};
    }
    bool operator==(const Save&) const = default;
};

struct Packet {
    int32_t pid = 0;
    static constexpr auto jsonFields() { return std::tuple{engine::jsonField("pid", &Packet::pid)}; }
};

struct LoginPacket : Packet {
    std::string token;
    static constexpr auto jsonFields() {
        // The base list comes first in tuple_cat, which puts pid ahead of token in the text.
        return std::tuple_cat(Packet::jsonFields(),
                              std::tuple{engine::jsonField("token", &LoginPacket::token)});
    }
};

struct Ratio {
    float value = 0;
    static constexpr auto jsonFields() { return std::tuple{engine::jsonField("value", &Ratio::value)}; }
};

}  // namespace

TEST(Json, WritesFieldsInOrderWithoutWhiteSpace) {
    Save save;
    // A double has 53 bits of precision and cannot hold this value, so the exact digits show that
    // 64-bit integers are not passed through one.
    save.gold = std::numeric_limits<int64_t>::max();
    // Widened to double, 0.1f would print as 0.10000000149011612; the expected 0.1 is the shortest
    // text that still reads back as the same float.
    save.rate = 0.1f;
    save.slot = Slot::Event;
    save.size = Size::Huge;
    save.startTime.reset();
    save.items = {{5, true}, {6, false}};
    save.equipped = {9, true};
    EXPECT_EQ(engine::toJson(save),
              R"({"isActiveBgm":true,"count":3,"gold":9223372036854775807,"rate":0.1,"ratio":0.25,)"
              R"("slot":7,"size":200,"name":"fisher","startTime":null,"fishIds":[1,2],)"
              R"("items":[{"tableId":5,"isEquip":true},{"tableId":6,"isEquip":false}],)"
              R"("equipped":{"tableId":9,"isEquip":true},"spare":null})");

    save.gold = std::numeric_limits<int64_t>::min();
    save.spare = Item{1, false};
    const std::string text = engine::toJson(save);
    EXPECT_NE(text.find(R"("gold":-9223372036854775808)"), std::string::npos);
    EXPECT_NE(text.find(R"("spare":{"tableId":1,"isEquip":false})"), std::string::npos);

    // back starts with startTime set and spare absent, so equality needs the null to clear the one
    // and the object to create the other.
    Save back;
    ASSERT_TRUE(engine::fromJson(text, back).ok());
    EXPECT_EQ(back, save);
}

TEST(Json, DerivedRecordWritesBaseFieldsFirst) {
    LoginPacket packet;
    packet.pid = 12;
    packet.token = "t";
    EXPECT_EQ(engine::toJson(packet), R"({"pid":12,"token":"t"})");
    LoginPacket back;
    ASSERT_TRUE(engine::fromJson(R"({"token":"u","pid":3})", back).ok());
    EXPECT_EQ(back.pid, 3);
    EXPECT_EQ(back.token, "u");
}

TEST(Json, AbsentRecordAndIndentedForms) {
    EXPECT_EQ(engine::toJson(std::optional<Item>{}), "null");
    EXPECT_EQ(engine::toJson(Item{1, true}, 2), "{\n  \"tableId\": 1,\n  \"isEquip\": true\n}");
}

TEST(Json, InvalidUtf8TextIsReplacedNotThrown) {
    LoginPacket packet;
    // The literal is split because a \x escape takes as many hex digits as follow: joined, \xffb
    // would be read as one escape. The byte 0xFF cannot occur in UTF-8.
    packet.token =
        "a\xff"
        "b";
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character; the letters around the bad
    // byte survive.
    EXPECT_EQ(engine::toJson(packet),
              "{\"pid\":0,\"token\":\"a\xEF\xBF\xBD"
              "b\"}");
}

namespace {

// One input text with the outcome expected of reading it into sentinel(). check runs after
// failures too, where it verifies that the record was left alone.
struct LenientCase {
    const char* name;
    const char* text;
    engine::JsonReadResult::Status status;
    void (*check)(const Save&);
    const char* errorFragment = "";
};

using Status = engine::JsonReadResult::Status;

// The starting record of every table row. gold, items and spare differ from the Save defaults, so
// a reader that resets the record first is caught as well as one that writes too early.
Save sentinel() {
    Save save;
    save.gold = 77;
    save.items = {{1, true}};
    save.spare = Item{4, true};
    return save;
}

void unchanged(const Save& s) { EXPECT_EQ(s, sentinel()); }

// Rows with a good member before the bad one show the strictest rule: {"gold":1,"isActiveBgm":1}
// has a valid gold, yet gold must still be 77 afterwards, so values may reach the record only once
// the whole text is accepted. Fragments such as items[1].tableId require the message to give the
// path to the bad value, with list positions counted from 0.
const LenientCase kLenientCases[] = {
    {"missing members keep values", "{}", Status::Ok, unchanged},
    {"unknown members ignored", R"({"zzz":[1,{"a":null}],"gold":5,"more":"x"})", Status::Ok,
     [](const Save& s) {
         EXPECT_EQ(s.gold, 5);
         EXPECT_EQ(s.count, 3);
     }},
    {"order does not matter", R"({"count":9,"isActiveBgm":false})", Status::Ok,
     [](const Save& s) {
         EXPECT_EQ(s.count, 9);
         EXPECT_FALSE(s.isActiveBgm);
     }},
    {"null list is empty", R"({"fishIds":null,"items":null})", Status::Ok,
     [](const Save& s) {
         // The record held {1, 2} and one item before, so null empties a list instead of counting
         // as missing.
         EXPECT_TRUE(s.fishIds.empty());
         EXPECT_TRUE(s.items.empty());
     }},
    {"null texts are absent", R"({"startTime":null,"name":null})", Status::Ok,
     [](const Save& s) {
         EXPECT_FALSE(s.startTime.has_value());
         // name is a plain string with no absent state, so null replaces "fisher" with an empty
         // text.
         EXPECT_EQ(s.name, "");
     }},
    {"null records", R"({"spare":null,"equipped":null})", Status::Ok,
     [](const Save& s) {
         EXPECT_FALSE(s.spare.has_value());
         EXPECT_EQ(s.equipped, Item{});
     }},
    {"nested record keeps missing members", R"({"spare":{"isEquip":false},"items":[{},{"tableId":8}]})",
     Status::Ok,
     [](const Save& s) {
         // Reading merges into the spare that is already there: tableId stays 4 and isEquip goes
         // from true to false.
         EXPECT_EQ(s.spare, (Item{4, false}));
         // List elements are built anew. The old first element {1, true} lends nothing to the one
         // read from {}, which gets the defaults {0, false}.
         EXPECT_EQ(s.items, (std::vector<Item>{{0, false}, {8, false}}));
     }},
    {"64-bit extremes exact", R"({"gold":9223372036854775807})", Status::Ok,
     [](const Save& s) { EXPECT_EQ(s.gold, std::numeric_limits<int64_t>::max()); }},
    {"64-bit minimum exact", R"({"gold":-9223372036854775808})", Status::Ok,
     [](const Save& s) { EXPECT_EQ(s.gold, std::numeric_limits<int64_t>::min()); }},
    {"32-bit extremes", R"({"count":-2147483648,"fishIds":[2147483647]})", Status::Ok,
     [](const Save& s) {
         EXPECT_EQ(s.count, std::numeric_limits<int32_t>::min());
         EXPECT_EQ(s.fishIds, std::vector<int32_t>{std::numeric_limits<int32_t>::max()});
     }},
    {"enum numbers", R"({"slot":1,"size":200})", Status::Ok,
     [](const Save& s) {
         EXPECT_EQ(s.slot, Slot::Sub);
         EXPECT_EQ(s.size, Size::Huge);
     }},
    {"integer into float and double", R"({"rate":2,"ratio":-3})", Status::Ok,
     [](const Save& s) {
         EXPECT_EQ(s.rate, 2.0f);
         EXPECT_EQ(s.ratio, -3.0);
     }},
    {"the text null is no record", "null", Status::Null, unchanged},
    {"null with white space", " \n null\t", Status::Null, unchanged},
    {"empty text is no record", "", Status::Null, unchanged},
    {"text where a number belongs", R"({"gold":"5"})", Status::Error, unchanged, "gold: expected an integer"},
    {"number where a bool belongs", R"({"gold":1,"isActiveBgm":1})", Status::Error, unchanged, "isActiveBgm"},
    {"fraction into an integer", R"({"count":1.5})", Status::Error, unchanged, "count"},
    {"number where a text belongs", R"({"name":5})", Status::Error, unchanged, "name: expected a text"},
    {"object where a list belongs", R"({"fishIds":{}})", Status::Error, unchanged, "fishIds"},
    {"null inside an int list", R"({"fishIds":[1,null]})", Status::Error, unchanged, "fishIds[1]"},
    {"32-bit overflow", R"({"count":2147483648})", Status::Error, unchanged, "out of range for int32"},
    {"32-bit underflow", R"({"count":-2147483649})", Status::Error, unchanged, "count"},
    {"64-bit overflow", R"({"gold":9223372036854775808})", Status::Error, unchanged, "int64"},
    {"nested out of range", R"({"items":[{"tableId":1},{"tableId":4294967296}]})", Status::Error, unchanged,
     "items[1].tableId: 4294967296 is out of range"},
    {"enum beyond its underlying type", R"({"size":256})", Status::Error, unchanged, "uint8"},
    {"negative into an unsigned enum", R"({"size":-1})", Status::Error, unchanged, "size"},
    {"enum as text", R"({"slot":"Sub"})", Status::Error, unchanged, "slot"},
    {"float beyond its range", R"({"rate":1e39})", Status::Error, unchanged, "float"},
    {"list where a record belongs", R"({"spare":[1]})", Status::Error, unchanged, "spare"},
    {"bad text", R"({"gold":)", Status::Error, unchanged, "parse"},
    {"trailing garbage", R"({"gold":1} x)", Status::Error, unchanged},
    {"top level list", "[1,2]", Status::Error, unchanged, "expected an object"},
    {"top level number", "5", Status::Error, unchanged},
};

}  // namespace

TEST(Json, ReadingLeniencyTable) {
    for (const LenientCase& c : kLenientCases) {
        SCOPED_TRACE(c.name);
        Save save = sentinel();
        const engine::JsonReadResult result = engine::fromJson(c.text, save);
        EXPECT_EQ(result.status, c.status) << result.error;
        EXPECT_NE(result.error.find(c.errorFragment), std::string::npos) << result.error;
        if (c.status == Status::Error) {
            EXPECT_FALSE(result.error.empty());
        }
        c.check(save);
    }
}

TEST(Json, OptionalRecordCountsAsAbsentUnlessRead) {
    std::optional<Item> item = Item{3, true};
    // A failed read empties the optional, dropping {3, true}; a plain record would have kept its
    // values.
    EXPECT_TRUE(engine::fromJson(R"({"tableId":"x"})", item).failed());
    EXPECT_FALSE(item.has_value());

    EXPECT_TRUE(engine::fromJson(R"({"isEquip":true})", item).ok());
    EXPECT_EQ(item, (Item{0, true}));  // a fresh record: missing members take the defaults

    EXPECT_TRUE(engine::fromJson("null", item).isNull());
    EXPECT_FALSE(item.has_value());
}

TEST(Json, FloatsRoundTripWithShortestText) {
    Ratio ratio;
    ratio.value = 0.3f;
    EXPECT_EQ(engine::toJson(ratio), R"({"value":0.3})");
    // One third needs eight digits to be told from its neighbouring floats, where 0.3f needs one.
    ratio.value = 1.0f / 3;
    EXPECT_EQ(engine::toJson(ratio), R"({"value":0.33333334})");

    // A stride through the bit patterns covers every exponent, subnormals and the extremes.
    for (uint64_t bits = 1; bits < 0x7f800000u; bits += 400009) {
        for (const float value : {std::bit_cast<float>(static_cast<uint32_t>(bits)),
                                  -std::bit_cast<float>(static_cast<uint32_t>(bits))}) {
            Ratio out{value};
            Ratio back;
            ASSERT_TRUE(engine::fromJson(engine::toJson(out), back).ok());
            ASSERT_EQ(std::bit_cast<uint32_t>(back.value), std::bit_cast<uint32_t>(value))
                << engine::toJson(out);
        }
    }
    // The stride ends just short of the largest float, so the limit gets its own check.
    Ratio max{std::numeric_limits<float>::max()};
    Ratio back;
    ASSERT_TRUE(engine::fromJson(engine::toJson(max), back).ok());
    EXPECT_EQ(back.value, max.value);
    // The number is finite as a double yet lies more than half a step above the largest float,
    // 3.40282347e38.
    EXPECT_TRUE(engine::fromJson(R"({"value":3.40282357e38})", back).failed());  // rounds to infinity
}

TEST(Json, ATextNestedTooDeepIsRefusedWithoutTouchingTheRecord) {
    struct Case {
        std::string text;
        bool refused;
    };
    // Puts the brackets under an unknown name with a known member after them: nested(2) gives
    // {"a":[[]],"name":"x"}. The known member shows whether anything was stored.
    const auto nested = [](int levels) {
        return R"({"a":)" + std::string(levels, '[') + std::string(levels, ']') + R"(,"name":"x"})";
    };
    const Case cases[] = {
        {nested(10000), true},  // the crafted record: 20 KB of brackets
        {nested(64), true},     // 65 levels with the record itself
        {nested(63), false},    // 64 levels: still read (the unknown member is ignored)
        {R"({"name":")" + std::string(500, '[') + R"("})", false},  // brackets inside a text
    };
    for (const Case& c : cases) {
        Save save;
        save.name = "kept";
        const engine::JsonReadResult result = engine::fromJson(c.text, save);
        EXPECT_EQ(result.failed(), c.refused) << c.text.size();
        if (c.refused) {
            EXPECT_NE(result.error.find("nested deeper than 64"), std::string::npos) << result.error;
            EXPECT_EQ(save.name, "kept");
        } else {
            EXPECT_TRUE(result.ok()) << result.error;
        }
    }
}

TEST(Json, TheOrderedReaderKeepsFileOrderAndTheLastValueOfARepeatedName) {
    // Wide enough for the member index, with names repeated before and after it is built.
    std::string text = R"({"z":0,"a":1,"z":2)";
    for (int i = 0; i < 2000; ++i) text += ",\"m" + std::to_string(i) + "\":" + std::to_string(i);
    text += R"(,"a":"last","inner":{"y":[1,{"b":true,"a":null}],"x":-1.5},"m7":[]})";
    engine::Json value;
    ASSERT_TRUE(engine::json_detail::parse(text, value).ok());
    // The text writes 2006 members; z, a and m7 occur twice, which leaves 2003 names.
    ASSERT_EQ(value.size(), 2003u);
    auto it = value.begin();
    // A repeated name keeps the place of its first occurrence and takes the value of its last: z
    // stays in front with 2, not 0.
    EXPECT_EQ(it.key(), "z");
    EXPECT_EQ(*it, 2);
    EXPECT_EQ((++it).key(), "a");
    EXPECT_EQ(*it, "last");
    EXPECT_EQ((++it).key(), "m0");
    EXPECT_EQ(value["m1999"], 1999);
    EXPECT_EQ(value["m7"], engine::Json::array());
    // m7 comes last in the text but keeps its early place, so inner ends the object.
    EXPECT_EQ(std::prev(value.end()).key(), "inner");
    EXPECT_EQ(value["inner"].dump(), R"({"y":[1,{"b":true,"a":null}],"x":-1.5})");

    // The parser accepts a bare value; it is reading into a record that demands an object.
    engine::Json scalar;
    ASSERT_TRUE(engine::json_detail::parse(" 42 ", scalar).ok());
    EXPECT_EQ(scalar, 42);
    for (const char* bad : {R"({"a":1,})", R"({"a":1} x)", "[1,2", R"({"a" 1})"}) {
        engine::Json out;
        const engine::JsonReadResult result = engine::json_detail::parse(bad, out);
        EXPECT_TRUE(result.failed()) << bad;
        EXPECT_NE(result.error.find("parse error"), std::string::npos) << result.error;
    }
}
