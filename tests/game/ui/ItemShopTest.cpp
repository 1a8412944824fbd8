/*
 * Buys from the item shop and checks the purse, the counts on show and the limits. The fixture
 * walks into stage 1 and opens the shop, so each test begins with the window in front of it. One
 * test pays with gold, the other through the store card.
 */
#include "engine/draw/Image.h"
#include "game/foundation/BigIntHelper.h"
#include "tests/support/game/GameTest.h"

namespace Glimmerstep {
namespace {

class ItemShopTest : public GameTest {
public:
    ItemShopTest() {
        goToStage(1);
        runFor(5);
        windows().openItemShopWindow();
        waitForWindow(eWindow::Item);
    }

    static int hammers() { return user().userItemData().GetItemCount(eItem::Hammer); }
};

TEST_F(ItemShopTest, ItemsSellDownToTheLastCoinAndUpToTheCap) {
    // Exactly the price of the first row, so one purchase empties the purse.
    setGold(9000);
    runFor(1);
    EXPECT_EQ(textOf("UIItemShopWindow/Wallet"), BigIntHelper::BigIntToString(BigInt(9000)));
    screenshot("item_shop");
    press("ItemList/Row1/Buy");
    EXPECT_EQ(wallet().Gold(), 0);
    // The player starts with three hammers and the row sells three more.
    EXPECT_EQ(textOf("Owned1/Count"), "6");
    EXPECT_EQ(textOf("ItemList/Row1/Count"), "6");
    EXPECT_EQ(object("ItemList/Row3/Buy/Face").get<Image>()->sprite(), requireSprite(eSprite::BtnShopNot));
    runFor(0.2f);
    screenshot("item_bought");

    press("ItemList/Row1/Buy");
    press("UINotEnoughMessageWindow/Close");
    waitForWindowToClose(eWindow::NotEnough);

    setGold(18'000);
    // Leaves room for one hammer. The row brings three, so the count must stop at the cap.
    user().userItemData().IncreaseItemCount(eItem::Hammer, UserItemData::MaxItem() - 1 - hammers());
    press("ItemList/Row1/Buy");
    EXPECT_EQ(hammers(), UserItemData::MaxItem());
    press("ItemList/Row1/Buy");
    EXPECT_EQ(awaitMessage(), "You can't buy any more of this.");
    // Of the 18,000 only one price is gone: the refused purchase cost nothing.
    EXPECT_EQ(wallet().Gold(), 9000);
}

TEST_F(ItemShopTest, APackageListsItsContentsAndIsGrantedOnce) {
    setGold(0);
    EXPECT_EQ(textOf("Row11/Words"),
              "Gold x30.00 B / Hearts x20 / Hammer x1 / Painter x1 / Shuffle x1 / Free Swap x1 / Cross Bomb x1");
    // While the purchase hangs, both presses fall into the same wait, and only one may reach the
    // store.
    testPlatform.outside().purchase.stall();
    press("Row11/Buy");
    press("Row11/Buy");
    testPlatform.outside().purchase.resume();
    press("StoreCard/Accept");
    takeReward();
    EXPECT_EQ(testPlatform.outside().purchase.callCount(), 1);
    // This is the "30.00 B" of the list, written out.
    EXPECT_EQ(wallet().Gold(), 300'000);
    // Three hammers at the start and one from the package.
    EXPECT_EQ(textOf("ItemList/Row1/Count"), "4");
}

} // namespace
} // namespace Glimmerstep
