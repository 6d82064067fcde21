/*
 * Drives a keyed registry of tables from start to finish. A test fills plan with step names and
 * calls initialize(), whose load() override turns those steps into registrations read from text
 * files in a temporary folder. The checks then go through the manager by key: row counts, typed
 * lookups, exceptions and logged messages. The files are written before the test body runs, and
 * plan has to be set before initialize(), because load() reads it there.
 */
#include "framework/table/TableManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/table/Table.h"
#include "tests/framework/table/TableResourceFolder.h"
#include "tests/framework/table/TableTestRows.h"
#include "tests/support/EngineTest.h"

using namespace table_test;

namespace {
class FishTable : public Zelkor::Table<IntRow> {};
class SpeedTable : public Zelkor::Table<MixedRow> {};

// Registers what the test asks for, as the game's manager does in load().
class Tables : public Zelkor::TableManager<Tables> {
public:
    using TableManager::load;
    // Steps run in this order, and a name that load() does not know registers nothing.
    std::vector<std::string> plan;  // "fish", "speed", "fishAgain", "broken"
    int loads = 0;

protected:
    // "fish" and "fishAgain" share key 1, which is how a test provokes a duplicate key. An
    // exception from one step leaves the later steps unrun.
    void load() override {
        for (const std::string& step : plan) {
            if (step == "fish") load<FishTable>(1, "Table/FishTable", "", "");
            if (step == "speed") load<SpeedTable>(2, "Table/SpeedTable", kIv, kKey);
            if (step == "fishAgain") load<FishTable>(1, "Table/FishTable", "", "");
            if (step == "broken") load<FishTable>(3, "Table/Broken", "", "");
            if (step == "missing") load<FishTable>(4, "Table/Missing", "", "");
        }
    }
};

class TableManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = std::make_unique<ResourceFolder>();
        folder->write("Table/FishTable", "id\tvalue\n0\t100\n5\t50\n");
        folder->write("Table/SpeedTable", std::string("id\tspeed\tactive\n") + kLine5 + "\n" + kLine9 + "\n");
        // Id 1 appears twice, so this file fails while its rows are read, whatever key the table
        // is given.
        folder->write("Table/Broken", "id\tvalue\n1\t1\n1\t2\n");
    }
    void TearDown() override {
        // The folder goes first, so the resource root is cleared before the base fixture is torn
        // down.
        folder.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<ResourceFolder> folder;
    Tables tables;
};
}  // namespace

TEST_F(TableManagerTest, RegistersTablesAndCountsEachLoad) {
    tables.plan = {"fish", "speed", "missing"};
    int callbacks = 0;
    tables.initialize([&] { ++callbacks; });
    EXPECT_EQ(tables.tableCount(), 3);
    // The callback also runs for "missing": a table whose file is not found still counts as
    // loaded.
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(tables.getRowCount(1), 2);
    EXPECT_EQ(tables.getRowCount(2), 2);
    EXPECT_EQ(tables.getRowCount(4), 0);  // registered, without rows
    EXPECT_TRUE(tables.existRow(2, 9));
    EXPECT_FALSE(tables.existRow(2, 3));
    EXPECT_FLOAT_EQ(tables.getRow<MixedRow>(2, 9)->speed, 0.25f);
    ASSERT_NE(tables.getTable<FishTable>(1), nullptr);
    EXPECT_EQ(tables.getTable<SpeedTable>(1), nullptr);  // another type
    EXPECT_EQ(tables.getTable<Zelkor::ITable>(2)->rowCount(), 2);
}

TEST_F(TableManagerTest, NoCallbackIsFine) {
    tables.plan = {"fish"};
    tables.initialize(nullptr);
    EXPECT_EQ(tables.tableCount(), 1);
}

TEST_F(TableManagerTest, RowZeroAssertsButIsStillFound) {
    tables.plan = {"fish"};
    tables.initialize(nullptr);
    const auto row = tables.getRow<IntRow>(1, 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value, 100);
    // The value comes back, yet reading id 0 through the manager logs one assertion.
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("Assertion failed: row 0"), std::string::npos);

    log().clear();
    EXPECT_EQ(tables.getRow<IntRow>(1, 7), nullptr);
    EXPECT_EQ(tables.getRow<OtherRow>(1, 5), nullptr);
    // Two null results but one message: id 7 is absent and is logged, while id 5 exists with
    // another row type and reads as null silently.
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("Failed FishTable getRow(), 7 is not found"), std::string::npos);
}

TEST_F(TableManagerTest, KeyWithoutTableThrows) {
    tables.plan = {"fish"};
    tables.initialize(nullptr);
    // A call that returns normally is recorded as a failure. The message names the table key 10,
    // also for the calls that pass row id 5.
    const auto expectNotFound = [](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const Zelkor::KeyNotFound& e) {
            EXPECT_STREQ(e.what(), "Failed getTable(), 10 is not found");
        }
    };
    expectNotFound([&] { tables.getTable<FishTable>(10); });
    expectNotFound([&] { tables.getRow<IntRow>(10, 5); });
    expectNotFound([&] { tables.existRow(10, 5); });
    expectNotFound([&] { tables.getRowCount(10); });
}

TEST_F(TableManagerTest, DuplicateKeyAndFailedLoadRegisterNothing) {
    int callbacks = 0;
    tables.plan = {"fish", "fishAgain"};
    EXPECT_THROW(tables.initialize([&] { ++callbacks; }), Zelkor::DuplicateKey);
    // The first "fish" stays registered and had its callback; the second throws on key 1 before a
    // callback.
    EXPECT_EQ(tables.tableCount(), 1);
    EXPECT_EQ(callbacks, 1);

    // A fresh manager, since the first one already holds a table.
    Tables other;
    other.plan = {"broken"};
    EXPECT_THROW(other.initialize([&] { ++callbacks; }), Zelkor::DuplicateKey);
    EXPECT_EQ(other.tableCount(), 0);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TableManagerTest, OneInstancePerManagerType) { EXPECT_EQ(&Tables::instance(), &Tables::instance()); }
