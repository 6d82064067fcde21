#pragma once
// Declares which public fields of a record go to JSON, by name, in declaration order.
//
// A record lists its fields in a static `jsonFields()` that returns a tuple of `jsonField`s:
//
//     struct QuestData {
//         int32_t tableId = 0;
//         eQuestSlot questSlot = eQuestSlot::Main;    // enums are written as their numbers
//         std::vector<int32_t> completeFishIds;
//         std::optional<std::string> note;            // absent text: null
//         static constexpr auto jsonFields() {
//             return std::tuple{engine::jsonField("tableId", &QuestData::tableId),
//                               engine::jsonField("questSlot", &QuestData::questSlot),
//                               engine::jsonField("completeFishIds", &QuestData::completeFishIds),
//                               engine::jsonField("note", &QuestData::note)};
//         }
//     };
//
// The tuple's order is the member order of the written JSON. A derived record puts its base's
// fields first: `return std::tuple_cat(Base::jsonFields(), std::tuple{jsonField(...), ...});`.
// Field types: bool, any integer type (range-checked on reading), float, double, enums,
// std::string, std::optional<T>, std::vector<T>, other records, and any type with a
// `JsonCodec` specialisation (see JsonCodec.h). Records must be copyable and default-constructible.

#include <string_view>
#include <tuple>

namespace engine {

// One named field of a record: the JSON member name and the pointer to the C++ member.
template <class Record, class Member>
struct JsonFieldOf {
    std::string_view name;
    Member Record::*member;
};

// Names a record field for JSON; `name` is the member name in the text, usually the C++ name.
template <class Record, class Member>
constexpr JsonFieldOf<Record, Member> jsonField(std::string_view name, Member Record::*member) {
    return {name, member};
}

// A type that lists its JSON fields with a static jsonFields().
template <class T>
concept JsonRecord = requires {
    T::jsonFields();
};

}  // namespace engine
