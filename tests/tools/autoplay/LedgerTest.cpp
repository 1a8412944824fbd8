/*
 * Checks that the ledger accepts gold, hearts and items that change through grants and spends, and
 * that it objects to amounts that change behind its back. The fixture runs a real game session
 * whose balances the ledger watches. Each test alters the wallet or the loaded records and then
 * reads the verdict from check, which throws with the reason.
 */
#include "tools/autoplay/Ledger.h"

#include "game/data/save/UserSerialize.h"
#include "game/data/user/User.h"
#include "tools/autoplay/Session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Glimmerstep::Autoplay {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class LedgerTest : public testing::Test {
protected:
    static UserUserData& wallet() { return User::Instance().userUserData(); }

    /// Reads the saved records afresh with that much gold, as a load at the start or from the cloud does.
    static void load(int gold, bool isFromCloud) {
        UserSerialize store;
        store.ReadAllData();
        UserData::Data data = store.GetData<UserData>();
        data.m_gold = std::to_string(gold);
        store.SetData<UserData>(data);
        User::Instance().Deserialize(store, isFromCloud);
    }

    // Declared before the game, because the game's callback uses the ledger: it is built first and
    // destroyed last.
    Ledger ledger;
    Session game{1, "en_US", Platform::makeDesktopParts, [this] { ledger.watch(User::Instance().balances()); }};
};

TEST_F(LedgerTest, GrantsAndSpendsKeepTheBooksAcrossAnyRestart) {
    game.setGold(500);
    wallet().DecreaseHeart(1);
    User::Instance().userItemData().IncreaseItemCount(eItem::Hammer, 2);
    EXPECT_NO_THROW(ledger.check());

    game.restart();
    EXPECT_NO_THROW(ledger.check());
    // The first restart comes without a quit and this one follows a quit, so both ways of ending a
    // run are covered.
    game.runtime().quit();
    game.restart();
    EXPECT_NO_THROW(ledger.check());
}

TEST_F(LedgerTest, AnAmountChangedWithNoGrantOrSpendFails) {
    game.setGold(500);
    UserData::Data data = UserSerialize().GetData<UserData>();
    data.m_gold = "501";
    // SetData replaces the whole record, so the extra 1 gold reaches the wallet without a grant.
    wallet().SetData(data);
    EXPECT_THAT([&] { ledger.check(); }, ThrowsMessage<std::runtime_error>(HasSubstr("gold changed from 500 to 501")));
}

TEST_F(LedgerTest, ASpendFromAnAmountThatTheBooksDoNotKnowFails) {
    game.setGold(500);
    UserData::Data data = UserSerialize().GetData<UserData>();
    data.m_gold = "700";
    wallet().SetData(data);
    // The spend brings 700 back to 500, the very amount in the books, so only the amount it began
    // from gives the change away.
    wallet().DecreaseGold(200);
    EXPECT_THAT([&] { ledger.check(); }, ThrowsMessage<std::runtime_error>(HasSubstr("began from 700")));
}

TEST_F(LedgerTest, SavedDataThatDiffersFromTheBooksAtTheStartFails) {
    game.setGold(500);
    load(400, false);
    EXPECT_THAT([&] { ledger.check(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("gold loaded at the start as 400, but 500 was saved")));
}

TEST_F(LedgerTest, ACloudCopyBringsBackWhatWasLastWrittenThere) {
    game.setGold(100);
    // The result passed to the returned function decides what the books take as the cloud copy:
    // 100 is written, the later 200 fails, and 300 is never sent. A load of 100 therefore passes
    // although the wallet last held 300.
    ledger.noteCloudWrite()(true);
    game.setGold(200);
    ledger.noteCloudWrite()(false);
    game.setGold(300);

    load(100, true);
    EXPECT_NO_THROW(ledger.check());
    load(200, true);
    EXPECT_THAT([&] { ledger.check(); }, ThrowsMessage<std::runtime_error>(HasSubstr("but 100 was saved")));
}

TEST_F(LedgerTest, ACloudCopyWhenNoneWasWrittenFails) {
    load(0, true);
    EXPECT_THAT([&] { ledger.check(); }, ThrowsMessage<std::runtime_error>(HasSubstr("none was written there")));
}

} // namespace
} // namespace Glimmerstep::Autoplay
