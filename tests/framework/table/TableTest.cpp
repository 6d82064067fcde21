/*
 * Covers a single table: loading by resource path, lookups by id, enumeration, search and random
 * draws. Tests that need a file write it into the temporary folder and call load(); the others
 * pass text directly to loadText(). Several checks depend on rows keeping the order of the file
 * rather than the order of their ids, and on the difference between a missing row, which is
 * logged, and a row of another type, which reads as null in silence.
 */
#include "framework/table/Table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tests/framework/table/TableResourceFolder.h"
#include "tests/framework/table/TableTestRows.h"
#include "tests/support/EngineTest.h"

using namespace table_test;

namespace {
// The class name shows up in the logged messages, which the tests below match.
class FishTable : public Zelkor::Table<IntRow> {};

class TableTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = std::make_unique<ResourceFolder>();
    }
    void TearDown() override {
        folder.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<ResourceFolder> folder;
};
}  // namespace

TEST_F(TableTest, LoadsByResourcePathInFileOrder) {
    // The file ends in ".tsv" while load() gets the path without an extension, so the lookup does
    // not depend on ".txt".
    folder->write("Table/FishTable", "id\tvalue\r\n5\t50\r\n2\t20\r\n9\t90\r\n", ".tsv");
    FishTable table;
    table.load("Table/FishTable", "", "");
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.getIds(), (std::vector<int32_t>{5, 2, 9}));
    EXPECT_EQ(table.getSortIds(), (std::vector<int32_t>{2, 5, 9}));
    // Reverses the file order 5, 2, 9, not the sorted order.
    EXPECT_EQ(table.getReverseIds(), (std::vector<int32_t>{9, 2, 5}));
    EXPECT_TRUE(table.existRow(2));
    EXPECT_FALSE(table.existRow(3));
    EXPECT_TRUE(errors().empty());
}

TEST_F(TableTest, MissingResourceAssertsAndLeavesNoRows) {
    IntTable table;
    table.load("Table/Nope", "", "");
    EXPECT_EQ(table.rowCount(), 0);
    // A missing resource ends the load early, so loadDone() is not called, unlike for an empty
    // text.
    EXPECT_EQ(table.loadDoneCalls, 0);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("Assertion failed: Failed load table, not found Table/Nope"),
              std::string::npos);

    log().clear();
    table.load("", "", "");
    // An empty path may log more than one assertion, so only the first and last are checked.
    ASSERT_FALSE(errors().empty());
    EXPECT_NE(errors().front().find("Assertion failed:"), std::string::npos);
    EXPECT_NE(errors().back().find("Assertion failed: Failed load table, not found "), std::string::npos);
    // A path that leaves the resource folder is not found either.
    log().clear();
    table.load("../escape", "", "");
    ASSERT_FALSE(errors().empty());
    EXPECT_NE(errors().back().find("Failed load table, not found ../escape"), std::string::npos);
    EXPECT_EQ(table.rowCount(), 0);
}

TEST_F(TableTest, RowLookupsAndTheirMessages) {
    FishTable table;
    table.loadText("h\n5\t50\n2\t20\n0\t1", "", "");
    EXPECT_EQ(table.getRow(5)->id(), 5);
    EXPECT_EQ(table.getRow<IntRow>(2)->value, 20);
    // Asked directly, the table returns row 0 without the assertion that the manager logs for it.
    EXPECT_EQ(table.getRow<IntRow>(0)->value, 1);
    EXPECT_TRUE(errors().empty());

    EXPECT_EQ(table.getRow(7), nullptr);
    EXPECT_EQ(table.getRow<IntRow>(8), nullptr);
    ASSERT_EQ(errors().size(), 2u);
    EXPECT_NE(errors()[0].find("Failed FishTable getRow(), 7 is not found"), std::string::npos);
    // The typed lookup leaves the table name out of its message; the untyped one above includes
    // it.
    EXPECT_NE(errors()[1].find("Failed getRow(), 8 is not found"), std::string::npos);

    // A row of another type reads as null, without a message.
    log().clear();
    EXPECT_EQ(table.getRow<OtherRow>(5), nullptr);
    EXPECT_TRUE(errors().empty());
}

TEST_F(TableTest, EnumerationCallbacksAndSearch) {
    FishTable table;
    table.loadText("h\n5\t50\n2\t20\n9\t90", "", "");
    std::vector<int32_t> seen;
    // Each value in the text is ten times its id, which lets the callback check that id and row
    // belong together.
    table.forEach<IntRow>([&](int32_t id, const std::shared_ptr<const IntRow>& row) {
        ASSERT_TRUE(row);
        EXPECT_EQ(row->value, id * 10);
        seen.push_back(id);
    });
    EXPECT_EQ(seen, (std::vector<int32_t>{5, 2, 9}));
    int nulls = 0;
    table.forEach<OtherRow>(
        [&](int32_t, const std::shared_ptr<const OtherRow>& row) { nulls += row ? 0 : 1; });
    // Rows of another type are not skipped: the callback still runs for all three, with null.
    EXPECT_EQ(nulls, 3);

    const auto found =
        table.findRow<IntRow>([](const std::shared_ptr<const IntRow>& row) { return row->value < 60; });
    ASSERT_TRUE(found);
    // Rows 5 and 2 both have a value below 60; the first in file order wins, not the lowest id.
    EXPECT_EQ(found->id(), 5);
    EXPECT_EQ(
        table.findRow<IntRow>([](const std::shared_ptr<const IntRow>& row) { return row->value > 100; }),
        nullptr);
    // Even a predicate that accepts null gets null back, so the result cannot tell a wrong row
    // type from no match.
    EXPECT_EQ(
        table.findRow<OtherRow>([](const std::shared_ptr<const OtherRow>& row) { return row == nullptr; }),
        nullptr);
}

TEST_F(TableTest, RandomIdComesFromTheRowsAndNeedsOne) {
    FishTable table;
    table.loadText("h\n5\t50\n2\t20\n9\t90", "", "");
    std::set<int32_t> drawn;
    // With even draws, the chance that 200 of them miss one of three ids is about 3 * (2/3)^200,
    // practically zero.
    for (int i = 0; i < 200; ++i) drawn.insert(table.getRandId());
    EXPECT_EQ(drawn, (std::set<int32_t>{2, 5, 9}));

    FishTable empty;
    empty.loadText("h", "", "");
    // 0 can also be a real id, so the logged error is what marks the table as empty.
    EXPECT_EQ(empty.getRandId(), 0);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("Failed FishTable getRandId(), the table is empty"), std::string::npos);
}
