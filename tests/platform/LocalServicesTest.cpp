#include "platform/Files.h"
#include "platform/desktop/services/AnalyticsLog.h"
#include "platform/desktop/services/HouseAdverts.h"
#include "platform/desktop/services/LocalGameServices.h"
#include "platform/desktop/services/Pictures.h"
#include "platform/desktop/services/RecordedNotifications.h"
#include "platform/desktop/services/TestStore.h"
#include "tests/support/platform/TestPlatform.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class LocalServicesTest : public testing::Test {
protected:
    /// Starts a store that answers deliveries with `answer`, and writes its events to `events`.
    StoreController& open(TestStore& store, PurchaseProcessing answer) {
        // Filled in by the initialized callback, which has to run before start() returns, as the
        // pointer is used right after. The other callbacks run later and so keep the fixture and
        // their own copy of the answer.
        StoreController* controller = nullptr;
        store.start({{"gold"}},
                    {.initialized = [&](StoreController& started) { controller = &started; },
                     .purchased =
                         [this, answer](const Order& order) {
                             events.push_back(order.productId);
                             // Ids are kept beside the events, so a test can tell a repeated
                             // delivery from a second purchase.
                             orderIds.push_back(order.id);
                             return answer;
                         },
                     .purchaseFailed = [this](auto&, PurchaseFailure reason) { events.emplace_back(nameOf(reason)); }});
        return *controller;
    }

    void write(const std::filesystem::path& name, std::string_view bytes) {
        ASSERT_FALSE(writeFileAtomically(folder / name, bytes));
    }

    Testing::TempFolder folder;
    Testing::ScriptedScreens screens;
    // Refers to the screens above and therefore has to be declared after them.
    ServiceScreenSlot slot{&screens};
    std::vector<std::string> events;
    std::vector<std::string> orderIds;
};

TEST_F(LocalServicesTest, AnAdvertShowsOncePerLoadAndFallsSilentWhenDestroyed) {
    // The HouseAdverts object ends with this statement, so the advert has to work without it.
    auto advert =
        HouseAdverts(slot).createRewarded("unit", {.failedToShow = [&](auto&) { events.push_back("failed"); },
                                                   .rewardEarned = [&](double, auto&) { events.push_back("reward"); },
                                                   .closed = [&] { events.push_back("closed"); }});
    advert->load({});
    // The first show, once accepted, gives the reward and then closes. The second has no load
    // behind it and fails. The third is destroyed while on screen, so accepting it afterwards adds
    // nothing.
    advert->show();
    screens.accept();
    advert->show();
    advert->load({});
    advert->show();
    advert.reset();
    screens.accept();
    EXPECT_THAT(events, ElementsAre("reward", "closed", "failed"));
}

TEST_F(LocalServicesTest, APurchaseIsDeliveredAtEveryStartUntilItIsConsumedUnderOneOrderId) {
    TestStore first(slot, folder / "store"), second(slot, folder / "store"), third(slot, folder / "store");
    // Answered with Pending, the purchase stays in the file and the second store delivers it
    // again. That one answers Complete, so the third store finds nothing and two events remain.
    open(first, PurchaseProcessing::Pending).purchase("gold");
    screens.accept();
    open(second, PurchaseProcessing::Complete);
    open(third, PurchaseProcessing::Complete);
    EXPECT_THAT(events, ElementsAre("gold", "gold"));
    ASSERT_EQ(orderIds.size(), 2);
    EXPECT_EQ(orderIds[0], orderIds[1]);

    // The file of an earlier version lists bare products; each is given an id that it keeps.
    write("old", R"({"unconsumed":["gold","gold"]})");
    TestStore fourth(slot, folder / "old"), fifth(slot, folder / "old");
    open(fourth, PurchaseProcessing::Pending);
    open(fifth, PurchaseProcessing::Complete);
    ASSERT_EQ(orderIds.size(), 6);
    EXPECT_NE(orderIds[2], orderIds[3]);
    // Entries 2 and 3 came from the fourth store, 4 and 5 from the fifth. The same ids in the same
    // order show that they were written back to the file.
    EXPECT_THAT(std::vector(orderIds.begin() + 4, orderIds.end()), ElementsAre(orderIds[2], orderIds[3]));
}

TEST_F(LocalServicesTest, TheStoreNamesWhyItSoldNothing) {
    // A plain file stands where the store would need a folder, so nothing can be saved below it.
    write("file", "");
    TestStore store(slot, folder / "file/unwritable");
    StoreController& controller = open(store, PurchaseProcessing::Complete);
    controller.purchase("pearls");
    controller.purchase("gold");
    // The screen of the purchase before is still open, so this one is refused and the dismissal
    // that follows belongs to the first.
    controller.purchase("gold");
    screens.dismiss();
    controller.purchase("gold");
    // Accepted but impossible to record, the purchase is declined and not delivered, so "gold" is
    // missing from the events.
    screens.accept();
    EXPECT_THAT(events,
                ElementsAre("ProductUnavailable", "ExistingPurchasePending", "UserCancelled", "PaymentDeclined"));
}

TEST_F(LocalServicesTest, TheProfileKeepsTheBestScoresAndProgressAcrossRuns) {
    // The leaderboards have the wrong type here; the profile must still load and take new scores.
    write("profile.json", R"({"leaderboards": 7})");
    LocalGameServices earlier(slot, folder.path());
    // Six scores in mixed order: the board keeps the best five from the top down, so 10 drops out.
    for (const int score : {30, 10, 60, 20, 50, 40})
        earlier.reportScore(score, "best", [](bool) {});
    // The 40 comes after the 100 and must not lower it.
    for (const double percent : {100, 40})
        earlier.reportProgress("first", percent, [](bool) {});

    LocalGameServices later(slot, folder.path());
    later.showLeaderboard("best", [] {});
    // The leaderboard has to be off the screen before the achievements can take its place.
    screens.dismiss();
    later.showAchievements([] {});
    EXPECT_THAT(screens.leaderboard.scores, ElementsAre(60, 50, 40, 30, 20));
    EXPECT_THAT(screens.achievements, ElementsAre(testing::Pair("first", 100)));
}

TEST_F(LocalServicesTest, ASlotHoldsAnyBytesAndADamagedOneIsThereButCannotBeRead) {
    SlotFiles slots(folder.path());
    // Opens and reads a slot in one go and returns "time:bytes". The text is returned straight
    // away, so both callbacks have to run within their calls.
    const auto describe = [&](const std::string& name) {
        std::string text = "not opened";
        slots.open(name, {}, {}, [&](bool isOpen, const SavedGameMetadata& opened) {
            if (isOpen)
                slots.read(opened, [&](bool isRead, const std::string& bytes) {
                    text = std::to_string(opened.playedTime) + ":" + (isRead ? bytes : "not read");
                });
        });
        return text;
    };
    // A slot that does not exist yet opens as an empty one with no time played.
    EXPECT_EQ(describe("save"), "0:");
    // A name that leads out of the folder is refused.
    EXPECT_EQ(describe("../save"), "not opened");

    // The time is too large for a double to hold to the last digit, and the bytes include a line
    // break and one that is not valid UTF-8. All must come back unchanged.
    slots.commit({"save", 639'000'000'000'000'001, "two\nlines"}, "a\nb\xff", [](bool ok) { EXPECT_TRUE(ok); });
    EXPECT_EQ(describe("save"), "639000000000000001:a\nb\xff");

    // One byte short, the slot still tells its time, but its contents are refused as a whole.
    std::filesystem::resize_file(folder / "save.slot", file_size(folder / "save.slot") - 1);
    EXPECT_EQ(describe("save"), "639000000000000001:not read");

    // With 20 bytes left the slot still opens; its time is checked just by its form, 18 digits
    // starting with 6.
    std::filesystem::resize_file(folder / "save.slot", 20);
    EXPECT_THAT(describe("save"), testing::MatchesRegex("6[0-9]{17}:not read"));
}

TEST_F(LocalServicesTest, TheAnalyticsLogStaysBoundedAndKeepsWholeRecentLines) {
    AnalyticsLog log(folder / "logs/events", 1000);
    for (std::int64_t number = 0; number < 100; ++number) {
        log.logEvent("Tick", {{"number", number}});
        // Checked after each event, so the log may not outgrow its limit even for a moment between
        // two writes.
        ASSERT_LE(file_size(folder / "logs/events"), 1000u);
    }
    const std::string text = readFile(folder / "logs/events").value();
    // Room is made by dropping old lines whole, so the text still starts with a complete event.
    // Number 95 is recent enough to remain, 0 is not.
    EXPECT_THAT(text, testing::StartsWith(R"({"event":"Tick")"));
    EXPECT_THAT(text, HasSubstr(R"({"number":95})"));
    EXPECT_THAT(text, Not(HasSubstr(R"({"number":0})")));
}

TEST_F(LocalServicesTest, OnlyNotificationsThatWereNotCancelledStayRecorded) {
    RecordedNotifications notifications(folder / "scheduled");
    notifications.schedule({.title = "Yesterday"});
    // Clears what was recorded so far but does not stop later notifications from being recorded.
    notifications.cancelAll();
    notifications.schedule({.title = "Tomorrow"});
    EXPECT_THAT(readFile(folder / "scheduled").value(), AllOf(HasSubstr("Tomorrow"), Not(HasSubstr("Yesterday"))));
}

TEST_F(LocalServicesTest, PicturesAreFoundBelowTheFolderAndOpenedByAnEscapedAddress) {
    // The blank and the hash would break an address; unescaped, the hash would begin a fragment.
    write("trip/sea #1.png", "");
    Testing::TestPlatform platform;
    ViewerShare share(platform.services().device());
    const auto shareIt = [&](const std::filesystem::path& file) {
        share.shareImage({file});
        return true;
    };
    // A folder that does not exist counts as an empty one, and the internal collection has no
    // pictures to offer.
    FolderGallery(folder / "missing").forEachFile(Gallery::Collection::External, shareIt);
    FolderGallery(folder.path()).forEachFile(Gallery::Collection::Internal, shareIt);
    EXPECT_THAT(platform.device().openedUrls, IsEmpty());

    FolderGallery(folder.path()).forEachFile(Gallery::Collection::External, shareIt);
    // The picture is found one folder down, with the blank as %20 and the hash as %23, while the
    // slashes stay as they are.
    EXPECT_THAT(platform.device().openedUrls, ElementsAre("file://" + folder.path().string() + "/trip/sea%20%231.png"));
}

} // namespace
} // namespace Platform
