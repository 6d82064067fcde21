/*
 * Runs the store manager through its start, purchases and restores, with the test playing the
 * store's part. A purchase needs a connection and stays open until completePurchase reports its
 * outcome; while it is open, another request is refused. Restoring likewise depends on the
 * connection, and on the platform as well.
 */
#include "game/services/ads/InAppManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Application.h"
#include "tests/game/data/GameDataTest.h"

namespace tidewake {
namespace {

class InAppManagerTest : public game_data_test::GameDataTest {
protected:
    // Switches the engine's reachability, which the manager consults. Tests that never call this
    // run offline.
    void online(bool on) {
        engine::Application::setInternetReachability(on ? engine::Reachability::ViaLocalArea
                                                        : engine::Reachability::NotReachable);
    }
};

TEST_F(InAppManagerTest, InitializeTracesEveryProductInFileOrder) {
    // A header row, then one tab-separated row for each product. It has to be written before
    // loadTables, and the tables loaded before initialize reads them.
    write("Table/InAppTable",
          "id\tgoogle\tapple\treward\tonce\n1\tgold_s\tios_s\t1\t0\n2\tno_ads\tios_n\t2\t1\n");
    loadTables();
    InAppManager::instance()->initialize();
    EXPECT_TRUE(log().contains("IAP addProduct gold_s"));
    EXPECT_TRUE(log().contains("IAP addProduct no_ads"));

    // Filled beforehand, so that the empty results show both strings being overwritten and not
    // just left alone.
    std::string title = "x", price = "y";
    InAppManager::instance()->getLocalizedInfo("gold_s", title, price);
    EXPECT_EQ(title, "");
    EXPECT_EQ(price, "");
}

TEST_F(InAppManagerTest, AnEmptyTableAddsNothing) {
    loadTables();
    // Drops what was logged so far, so the check sees only the lines of initialize.
    log().clear();
    InAppManager::instance()->initialize();
    EXPECT_FALSE(log().contains("IAP addProduct"));
}

TEST_F(InAppManagerTest, OnePurchaseAtATimeEachGrantedOnce) {
    engine::Ref<InAppManager> store = InAppManager::instance();
    int granted = 0;
    // Offline: refused, nothing recorded (the offline notice is shown).
    store->purchase("gold_s", [&] { ++granted; });
    EXPECT_FALSE(store->isPurchasing());
    online(true);
    store->purchase("gold_s", [&] { ++granted; });
    // Adds 100 instead of 1, so the total tells which callback ran: a wrong grant here would show
    // as 100 or 101.
    store->purchase("gold_l", [&] { granted += 100; });  // refused silently
    EXPECT_EQ(store->requestedProducts(), (std::vector<std::string>{"gold_s"}));
    EXPECT_EQ(granted, 0);

    store->completePurchase(true);
    // The second report finds no open purchase and must grant nothing, so the total stays at 1.
    store->completePurchase(true);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(store->isPurchasing());

    store->purchase("gold_l", [&] { granted += 100; });
    store->completePurchase(false);  // cancelled in the store
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(store->isPurchasing());
}

TEST_F(InAppManagerTest, RestoreAnswersFalseWhereItCannotRun) {
    engine::Ref<InAppManager> store = InAppManager::instance();
    std::vector<bool> answers;
    store->RestorePurchases([&](bool ok) { answers.push_back(ok); });  // offline
    online(true);
    store->RestorePurchases([&](bool ok) { answers.push_back(ok); });  // Android: not supported
    EXPECT_TRUE(log().contains("RestorePurchases fail, Not supported on this platform Android"));
    engine::Application::setPlatform(engine::DevicePlatform::IPhone);
    // This one is accepted and stays under way without an answer, hence just the two refusals in
    // the list at the end.
    store->RestorePurchases([&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(store->isRestoring());
    store->RestorePurchases(nullptr);  // under way: nothing
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace tidewake
