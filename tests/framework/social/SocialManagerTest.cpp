/*
 * Checks signing in, friend lists and the download of profile photos through SocialManager and its
 * platforms. Sign-ins, friends and refusals come from the test platform, while photo addresses
 * lead to a loopback server whose answer depends on the path. Callbacks append short texts to
 * reports, and tests that use the network step frames until the expected number has arrived.
 * Platforms have to be created before use, and a platform that was not created stays silent.
 */
#include "framework/social/SocialManager.h"

#include "framework/social/SocialFaceBook.h"
#include "framework/social/SocialGoogleApple.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/platform/LoopbackServer.h"

#include <fmt/format.h>

#include <atomic>

namespace Zumbrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::LoopbackServer;
using enum eSocialPlatform;

class Manager : public SocialManager<Manager> {};

// Replaces the photo address of the signed-in user with one the test chooses, so that the sign-in
// downloads from the loopback server.
class GoogleWithPhoto : public SocialGoogle {
public:
    std::string photoUrl;
    std::string getUserImageUrl() const override { return photoUrl; }
};

// Two pixels wide and one high, a size that the sign-in test recognises in the finished sprite.
std::string photoFile() {
    const std::vector<std::uint8_t> png = encodePng({2, 1, {255, 0, 0, 255, 0, 0, 255, 255}});
    return {png.begin(), png.end()};
}

class SocialManagerTest : public EngineTest {
protected:
    /// Writes the end of each photo to `reports`, as in "ann 1/3 1".
    SocialPlatform::ProgressCallback record() {
        return [this](const SocialUser* user, int curCount, int maxCount, float progress) {
            // Calls with a count of 0 do not mark the end of a photo. Leaving them out lets the
            // tests take the size of reports as the number of finished photos.
            if (curCount != 0)
                reports.push_back(fmt::format("{} {}/{} {}", user ? user->name() : "-", curCount, maxCount, progress));
        };
    }
    void login() {
        social.login(Google,
                     [this](bool success, const std::string& error) { reports.push_back(success ? "in" : error); });
    }
    // The name also serves as the key, so adding the same name twice exercises how duplicates are
    // handled.
    void addFriend(SocialPlatform& to, const std::string& name, const std::string& url) {
        to.addFriend(std::make_shared<SocialUser>(Twitter, name, name, url, false), name);
    }
    void waitUntil(const Condition& isDone) {
        Testing::waitForNetwork([this] { stepFrames(); }, isDone);
    }

    Manager& social = Manager::Instance();
    Object& caller = world().create("Caller");
    std::vector<std::string> reports;
    // The path /photo gives the picture, /gone the status 404, and other paths a successful reply
    // whose body is no image.
    LoopbackServer web{[photo = photoFile()](const LoopbackServer::Request& request) {
        return LoopbackServer::Reply{request.target == "/photo" ? photo : "text",
                                     request.target == "/gone" ? 404 : 200};
    }};
};

TEST_F(SocialManagerTest, APlatformThatWasNeverCreatedIsSignedOutAndSilent) {
    login();
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_FALSE(social.isLoggedIn(Google));
    EXPECT_EQ(social.getUser(Google), nullptr);

    social.createPlatform<SocialGoogle>();
    // The Google platform exists but is not a SocialApple, so asking for that type gives null
    // instead of a wrong cast.
    EXPECT_EQ(social.getPlatform<SocialApple>(Google), nullptr);
    // The derived class stands for the same platform as the one already created, and a platform
    // can be created once.
    EXPECT_THROW(social.createPlatform<GoogleWithPhoto>(), std::invalid_argument);
}

TEST_F(SocialManagerTest, ASignInAnswersWithTheErrorOrOnceThePhotoHasCome) {
    social.createPlatform<GoogleWithPhoto>().photoUrl = web.url("/photo");
    testPlatform.outside().signIn.fail();
    login();
    EXPECT_EQ(social.getUser(Google), nullptr);

    testPlatform.outside().signIn.resume();
    login();
    // The second sign-in has been accepted by now, yet just the earlier refusal is listed, because
    // success is held back until the photo has arrived.
    EXPECT_THAT(reports, ElementsAre("Refused by the test"));
    waitUntil([&] { return reports.size() == 2; });
    EXPECT_EQ(reports.back(), "in");
    EXPECT_EQ(social.getUser(Google)->profilePhotoSprite()->size, Vec2(2, 1));
}

TEST_F(SocialManagerTest, AFailedPhotoDoesNotFailTheSignIn) {
    social.createPlatform<GoogleWithPhoto>().photoUrl = web.url("/gone");
    login();
    waitUntil([&] { return !reports.empty(); });
    // The 404 is logged, but the sign-in itself still succeeds.
    EXPECT_THAT(reports, ElementsAre("in"));
    expectError("Failed download profile photo, error : 404");
}

TEST_F(SocialManagerTest, FriendsOfTheGameServicesBringTheirPhotosAlong) {
    testPlatform.outside().friends = {{.id = "1", .name = "ann", .image = photoFile()}, {.id = "2", .name = "bob"}};
    auto& google = social.createPlatform<SocialGoogle>();
    google.getFriends(1, nullptr);

    for (const char* name : {"ann", "bob", "stranger"})
        google.downloadFriendProfilePhoto(name, caller, record());
    google.downloadFriendProfilePhoto(2, caller, record());
    // These photos arrived with the friend list, so the reports are complete without waiting. Bob
    // has no image and ends at progress 0, an unknown name ends at 1, and index 2, past the two
    // friends, ends at 0. The user is null in all three.
    EXPECT_THAT(reports, ElementsAre("ann 1/1 1", "- 1/1 0", "- 1/1 1", "- 1/1 0"));
}

TEST_F(SocialManagerTest, ABatchNumbersItsPhotosAndStopsAtTheCount) {
    auto& twitter = social.createPlatform<SocialTwitter>();
    addFriend(twitter, "ann", web.url("/photo"));
    // The second ann is ignored. If it were kept, it would take the second place in the batch, and
    // its 404 would appear instead of bob's unreadable text.
    addFriend(twitter, "ann", web.url("/gone"));
    addFriend(twitter, "bob", web.url("/text"));
    addFriend(twitter, "cat", web.url("/photo"));

    social.downloadFriendProfilePhotos(Twitter, caller, 2, record());
    waitUntil([&] { return reports.size() == 2; });
    // The order is left open because either download may finish first. Cat is third and is not
    // requested, as the count of 2 and the two recorded requests show.
    EXPECT_THAT(reports, testing::UnorderedElementsAre("ann 1/2 1", "- 2/2 0"));
    expectError("not an image");
    EXPECT_EQ(web.requests().size(), 2u);
}

TEST_F(SocialManagerTest, AStoppedBatchFinishesWhatItBeganWithoutTellingADestroyedCaller) {
    auto& twitter = social.createPlatform<SocialTwitter>();
    addFriend(twitter, "ann", web.url("/photo"));
    addFriend(twitter, "bob", web.url("/photo"));
    std::atomic_flag isCallerGone;
    // The server holds its answer until the flag is set, so the first download is surely under way
    // while the batch is stopped and the caller destroyed.
    web.setHandler([&, photo = photoFile()](auto&) {
        isCallerGone.wait(false);
        return LoopbackServer::Reply{photo};
    });

    twitter.downloadFriendProfilePhotos(caller, 2, record());
    social.stopDownloadFriendProfilePhotosRoutine(Twitter);
    caller.destroy();
    // Lets the destruction take effect before the photo is released.
    stepFrames();
    isCallerGone.test_and_set();
    isCallerGone.notify_all();

    // The photo that had begun still reaches the friend, although nobody is told. Bob's photo was
    // next and is not requested, which leaves one request in total.
    waitUntil([&] { return twitter.getFriend(0)->profilePhotoSprite() != nullptr; });
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_EQ(web.requests().size(), 1u);
}

TEST_F(SocialManagerTest, TheGameStandsStillBeneathTheFriendsOverlay) {
    auto& faceBook = social.createPlatform<SocialFaceBook>();
    // The argument says whether the game is visible again: false stops the frame time and true
    // restores its scale to 1.
    faceBook.hideAppCallback(false);
    EXPECT_EQ(frameTime().scale(), 0);
    faceBook.hideAppCallback(true);
    EXPECT_EQ(frameTime().scale(), 1);
}

} // namespace
} // namespace Zumbrel
