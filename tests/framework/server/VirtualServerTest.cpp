/*
 * Drives a server that runs inside the process, with Preferences as its storage. A request enters
 * process() as JSON and reaches CreditProtocol, which changes the wallet shared with WalletServer
 * and queues it with addUpdateDB(); the record is written back after a successful answer and not
 * after an error. The tests therefore compare two views: the live record in wallet and the stored
 * one that getDB() reads. initialize() has to run first, because it leads to createDBs(), which
 * fills wallet, and to addProtocols().
 */
#include "framework/server/VirtualServer.h"

#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "framework/crypto/AES.h"
#include "tests/framework/server/ServerTestTypes.h"
#include "tests/support/EngineTest.h"

using engine::Preferences;
using testing_server::CatchRequest;
using testing_server::CatchResponse;
using testing_server::kCatchProtocol;
using Zelkor::S2C;

namespace {

// The two values differ, so passing them in swapped order later gives a pair that cannot open the
// blob.
const std::string kIv = "MDEyMzQ1Njc4OWFiY2RlZg==";
const std::string kKey = "ZmVkY2JhOTg3NjU0MzIxMA==";

struct WalletDB : public Zelkor::IVirtualDB {
    int64_t gold = 0;
    // Tells which path a record took: it is 0 on a new record and 2 once checkMembers() has run on
    // a stored one.
    int32_t version = 0;
    // Listed before toJson() uses it.
    static constexpr auto jsonFields() {
        // The order here is the order in the stored text, which a test compares character by
        // character: gold, then version.
        return std::tuple{engine::jsonField("gold", &WalletDB::gold), engine::jsonField("version", &WalletDB::version)};
    }
    std::string getName() const override { return "Wallet"; }
    void initialize() override { gold = 100; }
    void checkMembers() override { version = 2; }
    // Overridden in the concrete type because the field list belongs to WalletDB and cannot be
    // reached through the base.
    std::string toJson(int indent) const override { return engine::toJson(*this, indent); }
};

// Declared ahead for the reference in CreditProtocol; process() is defined below the class, since
// it needs the complete type.
class WalletServer;

// Credits the fish's gold; a negative fish fails after changing the record (the change must not stick).
class CreditProtocol : public Zelkor::Protocol {
public:
    explicit CreditProtocol(WalletServer& server) : m_server(server) {}
    std::shared_ptr<S2C> process(const std::string& packet) override;

private:
    // A reference without ownership: the server must still exist whenever process() runs.
    WalletServer& m_server;
};

class WalletServer : public Zelkor::VirtualServer {
public:
    std::shared_ptr<WalletDB> wallet;
    void createDBs() override { wallet = createDB<WalletDB>("Wallet"); }
    // The second registration under the same id is refused with a logged error, and CreditProtocol
    // goes on answering.
    void addProtocols() override {
        addProtocol(kCatchProtocol, std::make_unique<CreditProtocol>(*this));
        addProtocol(kCatchProtocol, std::make_unique<Zelkor::Protocol>());
    }
};

std::shared_ptr<S2C> CreditProtocol::process(const std::string& packet) {
    auto request = fromJson<CatchRequest>(packet);
    // With 100 gold, fish 5 gives 100 + 50 = 150; fish -3 then gives 150 - 30 = 120.
    m_server.wallet->gold += 10 * request->fishId;
    // Queued twice, so the same record listed again is covered too, and queued ahead of the
    // failure check, so a failing request also leaves an update waiting that must not be written.
    m_server.addUpdateDB(m_server.wallet);
    m_server.addUpdateDB(m_server.wallet);
    if (request->fishId < 0) return S2C::createError(4);
    auto response = std::make_shared<CatchResponse>();
    response->gold = m_server.wallet->gold;
    return response;
}

class VirtualServerTest : public testing_support::EngineTest {
protected:
    // The callback writes to a local by reference, so process() has to answer before it returns;
    // without an answer the result is null.
    std::shared_ptr<S2C> run(WalletServer& server, int32_t fishId) {
        std::shared_ptr<S2C> answer;
        server.process(kCatchProtocol, testing_server::catchRequest(fishId)->toJson(), {},
                       [&](std::shared_ptr<S2C> r) { answer = r; });
        return answer;
    }
};

}  // namespace

TEST_F(VirtualServerTest, NewRecordsAreStoredIndentedAndStoredOnesMended) {
    WalletServer fresh;
    fresh.initialize(std::nullopt);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Failed addProtocol(), 7 protocol exist"));
    EXPECT_EQ(fresh.wallet->gold, 100);
    EXPECT_EQ(Preferences::getString("Wallet"), "{\n    \"gold\": 100,\n    \"version\": 0\n}");

    // A second server on the same Preferences finds the record the first one stored, so it takes
    // the reading path instead of initialize() on the record.
    WalletServer again;
    again.initialize(std::nullopt);
    EXPECT_EQ(again.wallet->gold, 100);
    EXPECT_EQ(again.wallet->version, 2);  // checkMembers ran on the stored record
}

TEST_F(VirtualServerTest, AStoredRecordThatDoesNotReadIsInitialisedAgain) {
    // Three ways to be unreadable: a field of the wrong type, text that is no JSON, and valid JSON
    // that holds no object.
    for (const char* stored : {"{\"gold\":\"many\"}", "not json", "null"}) {
        SCOPED_TRACE(stored);
        Preferences::setString("Wallet", stored);
        log().clear();
        WalletServer server;
        server.initialize(std::nullopt);
        EXPECT_EQ(server.wallet->gold, 100);
        EXPECT_TRUE(log().contains(engine::LogType::Error, "Failed read Wallet, initialized again"));
        // getDB() reads storage, so 100 here shows that the new record also replaced the broken
        // text.
        EXPECT_EQ(server.getDB<WalletDB>("Wallet")->gold, 100);
    }
}

TEST_F(VirtualServerTest, RecordsAreWrittenBackOnlyAfterSuccess) {
    WalletServer server;
    server.initialize(std::nullopt);
    auto answer = std::dynamic_pointer_cast<CatchResponse>(run(server, 5));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->gold, 150);
    EXPECT_EQ(server.getDB<WalletDB>("Wallet")->gold, 150);

    // Fish -3 takes 30 gold off the record, then fails: the stored record keeps 150.
    EXPECT_EQ(run(server, -3)->error, 4);
    EXPECT_EQ(server.wallet->gold, 120) << "the failing request did change the record";
    EXPECT_EQ(server.getDB<WalletDB>("Wallet")->gold, 150);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Protocol error 4"));
}

TEST_F(VirtualServerTest, AllRecordsRoundTripAndOnlyKnownNamesAreWritten) {
    WalletServer server;
    server.initialize(std::nullopt);
    Preferences::setString("Settings", "{\"music\":true}");
    const std::string blob = server.getAllDbData({"Wallet", "Settings"}, kIv, kKey);
    // The opening text compared is exactly 20 characters long, hence the cut.
    EXPECT_EQ(Zelkor::AES::Decode(blob, kIv, kKey).substr(0, 20), "{\"datas\":[{\"dbName\":");

    Preferences::setString("Wallet", "changed");
    Preferences::setString("Settings", "changed");
    // The blob holds both records but the list admits just Wallet: Settings is skipped with a
    // warning and the call still succeeds.
    EXPECT_TRUE(server.setAllDbData(blob, kIv, kKey, {"Wallet"}));
    EXPECT_EQ(server.getDB<WalletDB>("Wallet")->gold, 100);
    EXPECT_EQ(Preferences::getString("Settings"), "changed");
    EXPECT_TRUE(log().contains(engine::LogType::Warning, "setAllDbData() skips unknown Settings"));

    // A blob with a foreign key or a broken body writes nothing.
    Preferences::setString("Wallet", "kept");
    EXPECT_FALSE(server.setAllDbData(blob, kKey, kIv, {"Wallet"}));
    // This one decrypts properly and fails later, because datas is a number instead of a list.
    EXPECT_FALSE(server.setAllDbData(Zelkor::AES::Encode("{\"datas\":7}", kIv, kKey), kIv, kKey, {"Wallet"}));
    EXPECT_EQ(Preferences::getString("Wallet"), "kept");
}

TEST_F(VirtualServerTest, OutputAndDeleteWarnForMissingRecords) {
    WalletServer server;
    server.initialize(std::nullopt);
    server.outputDB("Wallet");
    EXPECT_TRUE(log().contains("Wallet : {"));
    server.deleteDB("Wallet");
    EXPECT_FALSE(Preferences::hasKey("Wallet"));
    // From here the record is gone: this call and the next warn once each, which makes the 2
    // below, so the earlier successful calls added none.
    server.deleteDB("Wallet");
    server.outputDB("Wallet");
    EXPECT_EQ(log().of(engine::LogType::Warning).size(), 2u);
    EXPECT_EQ(server.getDB<WalletDB>("Wallet"), nullptr);
}
