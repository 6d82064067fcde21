/*
 * Pairs a text the game shows with the string table's English, looked up by string id or by the
 * shown text itself. Both lookups go through ready(), which fills the two maps in one pass over
 * the table. Until the game's tables are loaded, an id comes back as its digits and a text without
 * English, and the next call tries again.
 */
#include "app/ReportTexts.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "framework/table/Table.h"
#include "game/data/enums/eLanguage.h"
#include "game/data/enums/eTable.h"
#include "game/data/save/GameConstants.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StringTable.h"

namespace tidewake {

namespace {

// A string-table row read for its English column, whatever language the game runs in.
class EnglishRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override {
        TableRow::parse(cells, i);
        // The enum value serves as the column offset from where the base row's parse leaves i, so
        // the language in the settings plays no part.
        i += static_cast<int32_t>(eLanguage::En);
        m_text = toString(cells, i, true);
    }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// One line: a log line keeps the text's line breaks as spaces.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

bool ReportTexts::ready() {
    if (m_loaded) return true;
    if (!GameTableManager::hasInstance() || !GameTableManager::instance().isLoaded()) return false;
    // Set before the load, so a missing asset is not tried again on every lookup; names then
    // appear without English.
    m_loaded = true;
    const auto asset = engine::Resources::load<engine::TextAsset>("Table/StringTable");
    if (!asset) return true;
    Zelkor::Table<EnglishRow> english;
    english.loadText(asset->text(), GameConstants::AESIv(), GameConstants::AESKey());
    const auto* shown = GameTableManager::instance().getTable<StringTable>(eTable::String);
    for (const auto& [id, row] : english) {
        if (!row) continue;
        m_englishById.emplace(id, oneLine(row->text()));
        // Where several ids share one shown text, emplace keeps the English of the first one met.
        if (shown && shown->existRow(id))
            if (auto shownRow = shown->getRow<StringRow>(id)) m_englishByShown.emplace(oneLine(shownRow->text()), oneLine(row->text()));
    }
    return true;
}

std::string ReportTexts::named(int32_t stringId) {
    const auto* table = ready() ? GameTableManager::instance().getTable<StringTable>(eTable::String) : nullptr;
    if (!table || !table->existRow(stringId)) return std::to_string(stringId);
    auto row = table->getRow<StringRow>(stringId);
    if (!row) return std::to_string(stringId);
    const std::string shown = oneLine(row->text());
    const auto it = m_englishById.find(stringId);
    return it == m_englishById.end() || it->second.empty() || it->second == shown ? shown : shown + " (" + it->second + ")";
}

std::string ReportTexts::withEnglish(const std::string& shown) {
    // The map's keys were put on one line too; a text with its line breaks left in would not
    // match.
    const std::string text = oneLine(shown);
    if (!ready()) return text;
    const auto it = m_englishByShown.find(text);
    return it == m_englishByShown.end() || it->second.empty() || it->second == text ? text : text + " (" + it->second + ")";
}

}  // namespace tidewake
