#pragma once
// Texts of the string table in the language the tables were loaded with, plain or formatted.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "framework/console/Console.h"
#include "framework/core/Args.h"
#include "game/data/enums/eString.h"

namespace tidewake {

class StringHelper {
public:
    // Rich-text markup that colours a text gold.
    static constexpr std::string_view GoldRichText = "<color=#FFE1AE>{0}</color>";

    // The text of that string row; the id as decimal text when the row (or the table) is missing.
    static std::string get(int32_t stringid);
    // get(stringid) with "{0}", "{1}" ... replaced by the arguments' texts. A bad authored text
    // (stray brace, more placeholders than arguments) never throws: it is logged and comes back
    // unformatted.
    static std::string get(int32_t stringid, const Zelkor::Args& args);
    static std::string get(eString stringid) { return get(static_cast<int32_t>(stringid)); }
    static std::string get(eString stringid, const Zelkor::Args& args) {
        return get(static_cast<int32_t>(stringid), args);
    }
    // The same with the arguments listed directly: StringHelper::get(eString::MsgAcquire, kind).
    template <class A, class... R>
    requires Zelkor::detail::ListedArgs<A, R...>
    static std::string get(int32_t stringid, A&& a, R&&... rest) {
        return get(stringid, Zelkor::Args{std::forward<A>(a), std::forward<R>(rest)...});
    }
    template <class A, class... R>
    requires Zelkor::detail::ListedArgs<A, R...>
    static std::string get(eString stringid, A&& a, R&&... rest) {
        return get(static_cast<int32_t>(stringid),
                   Zelkor::Args{std::forward<A>(a), std::forward<R>(rest)...});
    }

    // text wrapped in the gold colour markup.
    static std::string getGoldRichText(const std::string& text);
};

}  // namespace tidewake
