/*
 * Loads small tab-separated texts through loadText and checks the rows, the ids and the logged
 * errors that result. Each row type's parse walks the cells of one line with a shared column
 * index, so the cells are read from left to right. Two kinds of failure are kept apart: a cell
 * that does not parse logs an error, takes a fallback value and lets the load go on, while a
 * repeated id or a line that is too short throws and ends the load. EngineTest supplies log() and
 * errors(), which the tests read after loading.
 */
#include "framework/table/TableRow.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/text/Culture.h"
#include "tests/framework/table/TableTestRows.h"
#include "tests/support/EngineTest.h"

using namespace table_test;

namespace {
class TableRowTest : public testing_support::EngineTest {};
}  // namespace

// A bad cell does not drop its row: "h\nx\t4" gives the row {0, 4} and an error for column 0.
// IntRow::value starts at -1, so a 0 in the expected rows shows that the cell was read and fell
// back.
TEST_F(TableRowTest, LineFormatAndIntegerCells) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::pair<int32_t, int32_t>> rows;  // id, value
        std::vector<std::string> errors;                // fragments, in order
    };
    const Case cases[] = {
        {"lone CR", "id\tv\r1\t5\r2\t6", {{1, 5}, {2, 6}}, {}},
        {"CR LF and LF", "id\tv\r\n1\t5\n2\t6\r\n", {{1, 5}, {2, 6}}, {}},
        {"header only", "id\tv", {}, {}},
        {"empty text", "", {}, {}},
        {"header is never read", "1\t5\n2\t6", {{2, 6}}, {}},
        {"empty lines skipped", "h\n\n1\t5\n\n", {{1, 5}}, {}},
        {"id without TAB skipped", "h\n7\n1\t5", {{1, 5}}, {}},
        {"id and one TAB", "h\n7\t", {{7, 0}}, {"value : , column 1, "}},
        {"blanks around", "h\n 7 \t 8 ", {{7, 8}}, {}},
        {"7.5 is no int", "h\n1\t7.5", {{1, 0}}, {"value : 7.5, column 1, \"7.5\" is not an int32"}},
        {"true is no int", "h\n1\ttrue", {{1, 0}}, {"value : true, column 1"}},
        {"past int32", "h\n1\t2147483648", {{1, 0}}, {"value : 2147483648, column 1"}},
        {"bad id", "h\nx\t4", {{0, 4}}, {"value : x, column 0"}},
        {"cells past the row ignored", "h\n1\t5\t99\tx", {{1, 5}}, {}},
    };
    for (const Case& c : cases) {
        // Errors are counted per case, so those of the case before must go first.
        log().clear();
        IntTable table;
        table.loadText(c.text, "", "");
        std::vector<std::pair<int32_t, int32_t>> rows;
        for (const auto& [id, row] : table) rows.emplace_back(id, row->value);
        EXPECT_EQ(rows, c.rows) << c.name;
        // loadDone runs once per load, also when the text gives no rows or some of its cells
        // failed.
        EXPECT_EQ(table.loadDoneCalls, 1) << c.name;
        const auto lines = errors();
        // The loop below indexes c.errors by the position of the logged line, so the sizes must
        // agree first. A mismatch ends the whole test, not just this case.
        ASSERT_EQ(lines.size(), c.errors.size()) << c.name;
        for (std::size_t k = 0; k < lines.size(); ++k)
            EXPECT_NE(lines[k].find(c.errors[k]), std::string::npos) << c.name << ": " << lines[k];
    }
}

TEST_F(TableRowTest, FloatAndBoolCellsReadTheInvariantCulture) {
    const engine::Culture previous = engine::Culture::current();
    // A comma-decimal device still reads the authored "7.5".
    engine::Culture::setCurrent(*engine::Culture::find("de-DE"));
    MixedTable table;
    table.loadText("h\n1\t7.5\t1\n2\t-0.25\t0\n3\t1,5\t2\n4\tx\t-1\n5\t1e3\tno", "", "");
    // The culture must be restored before the first ASSERT: a failed ASSERT returns at once and
    // would leave de-DE set for the tests that follow.
    engine::Culture::setCurrent(previous);

    ASSERT_EQ(table.rowCount(), 5);
    const auto row = [&](int32_t id) { return table.getRow<MixedRow>(id); };
    EXPECT_FLOAT_EQ(row(1)->speed, 7.5f);
    EXPECT_TRUE(row(1)->active);
    EXPECT_FLOAT_EQ(row(2)->speed, -0.25f);
    EXPECT_FALSE(row(2)->active);
    EXPECT_FLOAT_EQ(row(3)->speed, 15.0f);  // "," groups digits in the invariant culture
    EXPECT_TRUE(row(3)->active);            // any non-zero int is true
    // The fallback is 0, not the field's initial -1.
    EXPECT_EQ(row(4)->speed, 0.0f);
    EXPECT_TRUE(row(4)->active);
    EXPECT_FLOAT_EQ(row(5)->speed, 1000.0f);
    EXPECT_FALSE(row(5)->active);  // a bad cell is false, with the integer's error
    const auto lines = errors();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("value : x, column 1, \"x\" is not a float"), std::string::npos);
    EXPECT_NE(lines[1].find("value : no, column 2, \"no\" is not an int32"), std::string::npos);
}

// Only text is read with the line break flag, so the same cell, a backslash and an n between two
// letters, becomes a line break in text and stays as two characters in plain. In row 3 a doubled
// backslash is no escape: its second half pairs with the n, which leaves one backslash followed by
// a line break, and the single one at the end stays.
TEST_F(TableRowTest, TextCellsAndLineBreaks) {
    Zelkor::Table<TextRow> table;
    table.loadText("h\n1\ta\\nb\ta\\nb\n2\t\n3\t\\n\\\\n end\\", "", "");
    EXPECT_EQ(table.getRow<TextRow>(1)->text, "a\nb");
    EXPECT_EQ(table.getRow<TextRow>(1)->plain, "a\\nb");
    EXPECT_EQ(table.getRow<TextRow>(2)->text, "");
    EXPECT_EQ(table.getRow<TextRow>(3)->text, "\n\\\n end\\");
    EXPECT_TRUE(errors().empty());
}

// One bad part makes the whole list null and logs one message for the cell. "1,2," fails because
// the trailing comma opens an empty last part, and "0.5;2" because the comma list sees it as a
// single part. An empty part is valid in a text list. Bool parts are words, so "1" is refused here
// although toBool accepts it in a cell of its own.
TEST_F(TableRowTest, ListCellsAreNullOnAnyBadPart) {
    Zelkor::Table<ListRow> table;
    table.loadText(
        "h\n"
        "1\t1,2,3\n"
        "2\t1,,3\n"
        "3\t7\ta;;b\tTrue, false\t0.5,2\n"
        "4\t1,2,\tx\t1,0\t0.5;2\n",
        "", "");
    using Ints = std::vector<int32_t>;
    EXPECT_EQ(table.getRow<ListRow>(1)->numbers, Ints({1, 2, 3}));
    EXPECT_EQ(table.getRow<ListRow>(2)->numbers, std::nullopt);
    EXPECT_EQ(table.getRow<ListRow>(3)->numbers, Ints({7}));
    EXPECT_EQ(table.getRow<ListRow>(3)->words, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(table.getRow<ListRow>(3)->flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(table.getRow<ListRow>(3)->ratios, (std::vector<float>{0.5f, 2.0f}));
    EXPECT_EQ(table.getRow<ListRow>(4)->numbers, std::nullopt);
    EXPECT_EQ(table.getRow<ListRow>(4)->words, std::vector<std::string>{"x"});
    EXPECT_EQ(table.getRow<ListRow>(4)->flags, std::nullopt);
    EXPECT_EQ(table.getRow<ListRow>(4)->ratios, std::nullopt);
    const auto lines = errors();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("value : 1,,3, column 1, \"\" is not an int32"), std::string::npos);
    EXPECT_NE(lines[1].find("value : 1,2,, column 1"), std::string::npos);
    EXPECT_NE(lines[2].find("value : 1,0, column 3, \"1\" is not a bool"), std::string::npos);
    EXPECT_NE(lines[3].find("value : 0.5;2, column 4"), std::string::npos);
}

TEST_F(TableRowTest, EncipheredLinesAreDecipheredOneByOne) {
    MixedTable table;
    const std::string text = std::string("id\tspeed\tactive\r\n") + kLine5 + "\r\n" + kLine2 + "\r\n" +
                             "not a cipher text\r\n" + kLine9 + "\r\n";
    table.loadText(text, kIv, kKey);
    // Ids come back in the order of the lines, not sorted.
    EXPECT_EQ(table.getIds(), (std::vector<int32_t>{5, 2, 9}));
    EXPECT_FLOAT_EQ(table.getRow<MixedRow>(5)->speed, 7.5f);
    EXPECT_FALSE(table.getRow<MixedRow>(2)->active);
    EXPECT_FLOAT_EQ(table.getRow<MixedRow>(9)->speed, 0.25f);
    // The line that fails to decipher is skipped without a message.
    EXPECT_TRUE(errors().empty());

    // Without both halves of the key pair the lines are read as plain text: nothing parses.
    MixedTable plain;
    // None of the lines after the header holds a TAB, so they are passed over like the "id without
    // TAB" case, with no row and no exception.
    plain.loadText(text, "", kKey);
    EXPECT_EQ(plain.rowCount(), 0);
    MixedTable plainLines;
    plainLines.loadText("h\n5\t7.5\t1", kIv, "");
    EXPECT_EQ(plainLines.rowCount(), 1);
}

TEST_F(TableRowTest, EncipheredLinesReadWithBlanksAndTabsAroundTheirText) {
    MixedTable table;
    const std::string text =
        std::string("id\tspeed\tactive\n") + kLine5 + "\t\n" + kLine2 + " \t \n" + "\t" + kLine9 + "\n";
    table.loadText(text, kIv, kKey);
    EXPECT_EQ(table.getIds(), (std::vector<int32_t>{5, 2, 9}));
    EXPECT_FLOAT_EQ(table.getRow<MixedRow>(9)->speed, 0.25f);
    EXPECT_TRUE(errors().empty());
}

// The rows read before the failing line stay in the table, and loadDone is not called. The second
// line with id 1 throws, so the first keeps its value 5 and id 3 is not reached. In the other
// table "2\t6" has no cell for toBool to read, so parse throws before row 2 is added.
TEST_F(TableRowTest, DuplicateIdAndShortRowAbortTheLoad) {
    IntTable duplicate;
    EXPECT_THROW(duplicate.loadText("h\n1\t5\n2\t6\n1\t7\n3\t8", "", ""), Zelkor::DuplicateKey);
    EXPECT_EQ(duplicate.getIds(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(duplicate.getRow<IntRow>(1)->value, 5);
    EXPECT_EQ(duplicate.loadDoneCalls, 0);

    MixedTable shortRow;
    EXPECT_THROW(shortRow.loadText("h\n1\t5\t1\n2\t6\n3\t7\t1", "", ""), std::out_of_range);
    EXPECT_EQ(shortRow.getIds(), (std::vector<int32_t>{1}));
    EXPECT_EQ(shortRow.loadDoneCalls, 0);
}
