/*
 * Tests writing records to JSON files and reading them back as text resources. Serializer takes a
 * full file path, while Deserializer takes a resource name without extension, looked up under the
 * root that the fixture points at a temporary directory. Failures are reported through the log and
 * not by exceptions, so the tests check the logged errors along with the results.
 */
#include "framework/serialize/Serializer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonField.h"
#include "engine/resources/Resources.h"
#include "framework/serialize/Deserializer.h"
#include "framework/serialize/SerializeData.h"
#include "tests/support/EngineTest.h"

using Zelkor::Deserializer;
using Zelkor::Serializer;

namespace {
// Written as its number, so Gold appears as 2 in the JSON.
enum class eKind : int32_t { None = 0, Gold = 2 };

struct SampleData : Zelkor::SerializeData {
    int32_t tableId = 0;
    eKind kind = eKind::None;
    std::vector<int32_t> ids;
    std::string name;
    // Lists the members that take part in the JSON. The expected strings below follow the order of
    // this tuple, so reordering it changes the output.
    static constexpr auto jsonFields() {
        return std::tuple{
            engine::jsonField("tableId", &SampleData::tableId), engine::jsonField("kind", &SampleData::kind),
            engine::jsonField("ids", &SampleData::ids), engine::jsonField("name", &SampleData::name)};
    }
};

// Opens in binary mode so that the comparison sees the exact bytes. A file that cannot be opened
// gives an empty string.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SerializerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The test's name keeps the directories of different tests apart, and removing the
        // directory first drops files left by an aborted run.
        dir = std::filesystem::temp_directory_path() /
              (std::string("tidewake_serialize_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Data");
        engine::Resources::setRoot(dir.string());
    }
    void TearDown() override {
        // Resets the resource root before the directory it points at is deleted.
        engine::Resources::setRoot("");
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }
    std::filesystem::path dir;
};
}  // namespace

TEST_F(SerializerTest, WritesCompactJsonAndOverwrites) {
    SampleData data;
    data.tableId = 7;
    data.kind = eKind::Gold;
    data.ids = {1, 2};
    data.name = "Bream \xE9\xAF\x9B";
    const std::string file = (dir / "out.json").string();
    Serializer serializer;
    serializer.write(file, &data);
    EXPECT_EQ(readFile(file), "{\"tableId\":7,\"kind\":2,\"ids\":[1,2],\"name\":\"Bream \xE9\xAF\x9B\"}");

    data.ids.clear();
    serializer.write(file, &data);
    // The second text is shorter than the first, so this also shows that the old file is cut off
    // and no tail remains. An empty list is written as [], not left out.
    EXPECT_EQ(readFile(file), "{\"tableId\":7,\"kind\":2,\"ids\":[],\"name\":\"Bream \xE9\xAF\x9B\"}");
    EXPECT_TRUE(errors().empty());
}

TEST_F(SerializerTest, AssertsOnlyLogAndUnwritableFilesAreReported) {
    Serializer serializer;
    const std::string file = (dir / "none.json").string();
    // A null record logs one assertion, and the write still goes ahead with the JSON value null.
    serializer.write<SampleData>(file, nullptr);
    EXPECT_EQ(readFile(file), "null");
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("Assertion failed:"), std::string::npos);

    // Clears the first error so that the count of 1 below belongs to the failed write. The
    // directory does not exist, and write reports that instead of creating it.
    log().clear();
    SampleData data;
    serializer.write((dir / "absent" / "x.json").string(), &data);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("Failed Serializer, can not write"), std::string::npos);
}

TEST_F(SerializerTest, ReadsRecordsFromTextResources) {
    // Each temporary stream is closed at the end of its statement, so the files are complete
    // before they are read. This one puts the members in another order, adds an unknown one and
    // leaves out kind; none of that is an error.
    std::ofstream(dir / "Data" / "Start.json") << R"({"name":"x","tableId":3,"unknown":true,"ids":[4]})";
    std::ofstream(dir / "Data" / "Bad.json") << R"({"tableId":"three"})";
    std::ofstream(dir / "Data" / "Null.json") << "null";
    Deserializer deserializer;

    const std::optional<SampleData> start = deserializer.read<SampleData>("Data/Start");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->tableId, 3);
    EXPECT_EQ(start->ids, std::vector<int32_t>{4});
    EXPECT_EQ(start->name, "x");
    EXPECT_EQ(start->kind, eKind::None);  // missing members keep their defaults
    EXPECT_TRUE(errors().empty());

    // A file holding null gives no record and logs nothing, unlike an absent file or a wrong type,
    // which log one error each.
    EXPECT_FALSE(deserializer.read<SampleData>("Data/Null"));
    EXPECT_TRUE(errors().empty());

    EXPECT_FALSE(deserializer.read<SampleData>("Data/Missing"));
    EXPECT_FALSE(deserializer.read<SampleData>("Data/Bad"));
    ASSERT_EQ(errors().size(), 2u);
    EXPECT_NE(errors()[0].find("Failed Deserializer, not exist Data/Missing"), std::string::npos);
    // The message names both the resource and the member whose value did not fit, here the text
    // "three" for a number.
    EXPECT_NE(errors()[1].find("Failed Deserializer, Data/Bad : tableId"), std::string::npos);
}

TEST_F(SerializerTest, WrittenRecordReadsBack) {
    SampleData data;
    data.tableId = -4;
    data.ids = {9, 8, 7};
    // Written by file path with the extension and read back by resource name without it; both lead
    // to the same file only because the root is dir.
    Serializer().write((dir / "Data" / "Round.json").string(), &data);
    const auto back = Deserializer().read<SampleData>("Data/Round");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->tableId, -4);
    EXPECT_EQ(back->ids, data.ids);
}
