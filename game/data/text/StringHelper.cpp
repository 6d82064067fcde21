#include "game/data/text/StringHelper.h"

#include "engine/text/Formatter.h"
#include "framework/table/KeyNotFound.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StringTable.h"

namespace tidewake {

std::string StringHelper::get(int32_t stringid) {
    try {
        // The table logs a missing row, and the manager's assertion an id of 0.
        if (const auto row = GameTableManager::instance().getRow<StringRow>(eTable::String, stringid))
            return row->text();
    } catch (const Zelkor::KeyNotFound& e) {
        // Asked before the tables are loaded: the id stands in, as for a missing row.
        Zelkor::Console::error(e.what());
    }
    return std::to_string(stringid);
}

std::string StringHelper::get(int32_t stringid, const Zelkor::Args& args) {
    engine::FormatArgs formatArgs;
    formatArgs.reserve(args.size());
    for (const std::any& arg : args) formatArgs.push_back(engine::FormatArg::fromAny(arg));
    return engine::format(get(stringid), formatArgs);
}

std::string StringHelper::getGoldRichText(const std::string& text) {
    return engine::format(GoldRichText, text);
}

}  // namespace tidewake
