/*
 * Tests in-app purchases from the tap to the grant, including crashes, silent stores and a save
 * file that cannot be written. A purchase opens the store's screen, is accepted there and is then
 * delivered; the game grants it through the callback given to buy(), or from the product's table
 * row when a later run receives the delivery. Gates on purchase, delivery and store start decide
 * where this path breaks. After a restart, a test must call takeOverScreens() before it uses the
 * screens again.
 */
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/user/User.h"
#include "game/services/InAppManager.h"
#include "game/services/ads/GameAdsManager.h"
#include "platform/Files.h"
#include "tests/game/services/ServicesTest.h"

#include <gtest/gtest-spi.h>
#include <sqlite3.h>

namespace Glimmerstep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kGoldPack = 2;

class PurchasesTest : public ServicesTest {
protected:
    using ServicesTest::ServicesTest;

    static InAppManager& store() { return InAppManager::Instance(); }
    static const InAppRow& row(int id) { return *tableRow<InAppRow>(id); }
    // The callback merely notes the id and adds nothing to the wallet, so a change in the balance
    // must come from the game's own grant.
    void buy(int id) {
        store().buy(row(id).productId, [this, id] { granted.push_back(id); });
    }

    std::vector<int> granted;
};

TEST_F(PurchasesTest, AConfirmedPurchaseIsGrantedOnceAndASecondTapDoesNothing) {
    const BigInt gold = wallet().Gold();
    buy(kGoldPack);
    // The second tap comes while the first product's screen is open and is ignored; the price
    // below still belongs to the gold pack.
    buy(InAppRow::kStarPack);
    EXPECT_TRUE(store().isPurchasing());
    EXPECT_EQ(screens.product.price, "$0.99");
    screens.accept();
    EXPECT_FALSE(store().isPurchasing());

    // A restart would deliver any purchase the store still held, so unchanged gold shows that none
    // was left.
    killAndRestart();
    EXPECT_THAT(granted, ElementsAre(kGoldPack));
    EXPECT_EQ(wallet().Gold(), gold) << "Only the callback grants, and the store has let go of the purchase";
}

TEST_F(PurchasesTest, APurchaseThatDoesNotGoThroughGrantsNothingAndFreesTheStore) {
    buy(kGoldPack);
    screens.dismiss();
    EXPECT_FALSE(store().isPurchasing());
    // A product the store does not list must neither leave the store busy nor run its callback,
    // which would record 0.
    store().buy("unlisted", [this] { granted.push_back(0); });
    EXPECT_FALSE(store().isPurchasing());
    outside.purchase.fail();
    buy(kGoldPack);
    EXPECT_FALSE(store().isPurchasing());
    EXPECT_THAT(takeMessages(), IsEmpty());

    setOnline(false);
    buy(kGoldPack);
    EXPECT_THAT(takeMessages(), says(eString::MsgNotConnectNetWork));
    EXPECT_THAT(granted, IsEmpty());
}

TEST_F(PurchasesTest, APurchaseThatTheStoreLeavesUnansweredFreesTheStoreInTimeAndIsStillGrantedLater) {
    outside.purchase.stall();
    buy(kGoldPack);
    runFor(InAppManager::kAnswerSeconds - 1);
    EXPECT_TRUE(store().isPurchasing());
    runFor(2);
    EXPECT_FALSE(store().isPurchasing());
    // The purchase was given up on, yet its screen opens now, and accepting it still runs the
    // original callback.
    outside.purchase.resume();
    screens.accept();
    EXPECT_THAT(granted, ElementsAre(kGoldPack));

    outside.delivery.drop();
    buy(InAppRow::kStarPack);
    screens.accept();
    EXPECT_TRUE(store().isPurchasing());
    // Here the time away, not the full answer limit, ends the wait for a dropped delivery.
    stayAway(std::chrono::minutes(1));
    runFor(ServiceWait::kAfterReturn + 0.5f);
    EXPECT_FALSE(store().isPurchasing());
}

TEST_F(PurchasesTest, WhatWasPaidForBeforeACrashIsGrantedFromItsRowByTheNextRun) {
    const BigInt gold = wallet().Gold();
    const int stars = wallet().Star();
    for (const int id : {kGoldPack, InAppRow::kStarPack, InAppRow::kNoAds}) {
        // The player pays but the delivery fails. It works again before the restart, so the next
        // run receives the order; the callback died with the old run, which is why the goods come
        // from the row and the granted list stays empty.
        outside.delivery.fail();
        buy(id);
        screens.accept();
        outside.delivery.resume();
        killAndRestart();
        takeOverScreens();
    }
    EXPECT_THAT(granted, IsEmpty());
    EXPECT_EQ(wallet().Gold(), gold + row(kGoldPack).ItemCount);
    EXPECT_EQ(wallet().Star(), stars + row(InAppRow::kStarPack).ItemCount);
    EXPECT_TRUE(wallet().isPurchaseStar());
    EXPECT_TRUE(wallet().isNoAds());
    EXPECT_TRUE(GameAdsManager::Instance().isNoAds());
}

/// While it lives, the save file takes no other writer.
class LockedSaves {
public:
    explicit LockedSaves(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &m_database);
        // BEGIN EXCLUSIVE takes the lock at once instead of at the first write. The transaction is
        // never committed, so closing the connection rolls it back and frees the file.
        sqlite3_exec(m_database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    // A copy would close the same connection twice.
    LockedSaves(const LockedSaves&) = delete;
    LockedSaves& operator=(const LockedSaves&) = delete;
    ~LockedSaves() { sqlite3_close_v2(m_database); }

private:
    sqlite3* m_database = nullptr;
};

// The store forgets an order only once it hears that the game has it. When the goods cannot be stored, the store is
// told that the order is pending; when the store does not hear that the goods are stored, the next start delivers the
// order again.
TEST_F(PurchasesTest, AnOrderIsGrantedExactlyOnceWhereverTheGameIsKilled) {
    const std::filesystem::path storeFile = testPlatform.folder() / "services/store.json";
    // Puts everything a purchase can change into one string, so a single comparison catches a
    // missing or doubled grant of any kind.
    const auto holdings = [] {
        std::string text =
            fmt::format("gold {} stars {} hearts {} no adverts {} star pack {} items", wallet().Gold(), wallet().Star(),
                        wallet().Heart(), wallet().isNoAds(), wallet().isPurchaseStar());
        for (const eItem item : kItems)
            text += fmt::format(" {}", User::Instance().userItemData().GetItemCount(item));
        return text;
    };
    // Reads the store's own file, so the answer reflects what would survive a kill; a file that
    // cannot be read counts as no orders.
    const auto hasOrders = [&] {
        return Platform::readFile(storeFile).value_or("").find("order") != std::string::npos;
    };
    for (const int id : {kGoldPack, InAppRow::kStarPack, InAppRow::kNoAds, InAppRow::kItemPackage}) {
        SCOPED_TRACE(row(id).productId);
        // The goods cannot be stored.
        const std::string before = holdings();
        std::optional<LockedSaves> locked;
        const Tracked filling;
        // Locks the save file the moment the goods reach the player, which is after the purchase
        // began but before they can be stored. Without the check, a further signal would release
        // the lock and take it anew.
        const auto fill = [&] {
            if (!locked)
                locked.emplace(testPlatform.folder() / "preferences.db");
        };
        User::Instance().balances().changed.connect(filling, [&](const BalanceChange&) { fill(); });
        // Removing adverts is announced by a signal of its own, so the lock is tied to both.
        GameAdsManager::Instance().adsRemoved.connect(filling, fill);
        store().buy(row(id).productId, {});
        // The failed save is reported as a test failure, which this macro expects: exactly one,
        // containing the given text.
        EXPECT_NONFATAL_FAILURE(screens.accept(), "Could not save");
        EXPECT_TRUE(hasOrders());
        // The lock has to go before the restart, or the redelivered order could not be stored
        // either.
        locked.reset();
        killAndRestart();
        takeOverScreens();
        const std::string granted = holdings();
        EXPECT_NE(granted, before);
        EXPECT_FALSE(hasOrders());

        // The store does not hear the answer.
        outside.delivery.stall();
        store().buy(row(id).productId, {});
        screens.accept();
        outside.delivery.resume();
        // Taken after the grant and before the restart, so that granting the redelivered order a
        // second time would show as a difference.
        const std::string grantedAgain = holdings();
        EXPECT_TRUE(hasOrders());
        killAndRestart();
        takeOverScreens();
        EXPECT_EQ(holdings(), grantedAgain);
        EXPECT_FALSE(hasOrders());
    }
}

class LateStoreTest : public PurchasesTest {
protected:
    // The game is not booted yet, which lets a test set the store's gates or its file before
    // calling boot().
    LateStoreTest() : PurchasesTest(Player::NotBooted) {}
};

TEST_F(LateStoreTest, AStoreThatIsNotReadyRefusesToSellAndIsStartedAgainByAPriceTag) {
    outside.storeStart.fail();
    boot();
    const std::string productId = row(kGoldPack).productId;
    buy(kGoldPack);
    EXPECT_FALSE(store().isPurchasing());

    outside.storeStart.stall();
    // The first price tag starts the store again, the second finds that start still pending: with
    // the one at boot that makes two calls, not three.
    EXPECT_EQ(store().getLocalizedInfo(productId).price, "");
    EXPECT_EQ(store().getLocalizedInfo(productId).price, "");
    EXPECT_EQ(outside.storeStart.callCount(), 2);
    outside.storeStart.resume();
    // Once loaded, the product's title stays available offline.
    setOnline(false);
    EXPECT_EQ(store().getLocalizedInfo(productId).title, "Gold × 50,000");
}

TEST_F(LateStoreTest, AStoreThatNeverAnswersItsStartIsStartedAgainInTime) {
    outside.storeStart.drop();
    boot();
    takeOverScreens();
    const std::string productId = row(kGoldPack).productId;
    runFor(InAppManager::kStartSeconds - 1);
    EXPECT_EQ(store().getLocalizedInfo(productId).price, "");
    EXPECT_EQ(outside.storeStart.callCount(), 1);
    runFor(2);
    EXPECT_EQ(outside.storeStart.callCount(), 2);

    outside.storeStart.resume();
    // Resuming the gate does not bring back the starts already dropped, so the price stays empty
    // until the time limit leads to a third start.
    EXPECT_EQ(store().getLocalizedInfo(productId).price, "");
    runFor(InAppManager::kStartSeconds);
    EXPECT_EQ(outside.storeStart.callCount(), 3);
    EXPECT_EQ(store().getLocalizedInfo(productId).price, "$0.99");
    buy(kGoldPack);
    screens.accept();
    EXPECT_THAT(granted, ElementsAre(kGoldPack));
}

TEST_F(LateStoreTest, ALeftOverPurchaseDoesNotAnswerForTheOneBeingMade) {
    // Leaves unconsumed purchases from an earlier run in the store's file. The write reports
    // failure as true, hence ASSERT_FALSE.
    ASSERT_FALSE(Platform::writeFileAtomically(testPlatform.folder() / "services/store.json",
                                               R"({"unconsumed": ["com.example.glimmerstep.stars", "retired"]})"));
    // Holding the deliveries back makes the leftovers arrive while the gold pack is being bought.
    outside.delivery.stall();
    boot();
    takeOverScreens();
    buy(kGoldPack);
    outside.delivery.resume();
    // The leftover star pack is granted, but it must neither end the open purchase nor run the
    // gold pack's callback.
    EXPECT_TRUE(wallet().isPurchaseStar());
    EXPECT_TRUE(store().isPurchasing());
    EXPECT_THAT(granted, IsEmpty());

    screens.accept();
    EXPECT_THAT(granted, ElementsAre(kGoldPack));
}

} // namespace
} // namespace Glimmerstep
