/*
 * Runs the version checker against a loopback web server that stands in for the store listing,
 * with 1.9.0 as the installed version. Each test builds a page, serves it through checkPage and
 * compares the version the callback reports, where empty text means that nothing newer was found.
 * The answer arrives over a real connection, so check keeps stepping frames until the callback has
 * run. Every call adds a new checker to the world, so whatever must outlast one check cannot live
 * in the component.
 */
#include "framework/device/AndroidVersionChecker.h"

#include "platform/Preferences.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/platform/LoopbackServer.h"

namespace Zumbrel {
namespace {

class AndroidVersionCheckerTest : public EngineTest {
protected:
    // The 9 stands in an htlgb element ahead of the label, so a parser that took the first such
    // element of the page would report 9 instead of the version.
    static std::string pageOf(const std::string& version) {
        return R"(<b class="htlgb">9</b>Current Version</div><span class="htlgb"><div><span class="htlgb">)" + version +
               "</span>" + std::string(100, ' ');
    }

    /// The version that is reported as newer than 1.9.0; empty for none.
    std::string check(const std::string& listingUrl) {
        auto& checker = world().create("Checker").add<AndroidVersionChecker>(
            AndroidVersionChecker::App{listingUrl, "com.example.app", "1.9.0"});
        std::optional<std::string> answer;
        // The 2 is how often one version may be reported; the test that serves 2.0 four times sees
        // it twice and then nothing.
        checker.check(2, [&](bool isNewer, const std::string& version) {
            EXPECT_EQ(isNewer, !version.empty());
            answer = version;
        });
        Testing::waitForNetwork([this] { stepFrames(); }, [&] { return answer.has_value(); });
        // A callback that never ran gives this text, which keeps it apart from a callback that
        // reported no version.
        return answer.value_or("no answer");
    }

    std::string checkPage(std::string page, int status = 200) {
        store.replyWith({std::move(page), status});
        return check(store.url("/details"));
    }

    Testing::LoopbackServer store;
};

TEST_F(AndroidVersionCheckerTest, OnlyAHigherVersionIsNewer) {
    // Parts compare as numbers, so 1.10.0 beats 1.9.0 although it sorts lower as text. The last
    // part here is too large for a 64-bit integer and must still count as higher. Surrounding
    // spaces do not disturb the comparison and are reported as they came.
    for (const char* version : {"1.10.0", " 2 ", "1.9.0.1", "1.9.99999999999999999999"})
        EXPECT_EQ(checkPage(pageOf(version)), version);
    for (const char* version : {" 1.9.0 ", "1.9", "01.09.0", "1.8.12", "0.99", "."})
        EXPECT_EQ(checkPage(pageOf(version)), "") << version;
    EXPECT_EQ(store.requests().at(0).target, "/details?id=com.example.app&hl=en");
}

TEST_F(AndroidVersionCheckerTest, EachVersionIsReportedALimitedNumberOfTimes) {
    for (const char* expected : {"2.0", "2.0", "", ""})
        EXPECT_EQ(checkPage(pageOf("2.0")), expected);
    EXPECT_EQ(checkPage(pageOf("2.1")), "2.1");
}

TEST_F(AndroidVersionCheckerTest, APageOfAnotherShapeReportsNothingAndCannotTouchTheSave) {
    platform().preferences().setString("UserData", "precious");
    const std::string page = pageOf("2.0");
    // One version text equals the key of the save. The first 120 characters still hold 2.0 and its
    // closing tag, but just 22 of the 100 spaces behind them; dropping 25 characters cuts into the
    // words Current Version.
    for (const std::string& other : {pageOf("UserData"), pageOf("2.0 beta"), pageOf(""), page.substr(0, 120),
                                     page.substr(25), "Current Version htlgb" + std::string(95, ' ') + "htlgb"})
        EXPECT_EQ(checkPage(other), "") << other;
    EXPECT_EQ(checkPage(page, 503), "");
    EXPECT_EQ(platform().preferences().getString("UserData"), "precious");
}

TEST_F(AndroidVersionCheckerTest, NothingIsFetchedOfflineOrWithoutAnAddress) {
    // Both cases expect empty text rather than "no answer", so the callback has to run even when
    // no request is made.
    EXPECT_EQ(check(""), "");
    testPlatform.device().isInternetReachable = false;
    EXPECT_EQ(checkPage(pageOf("2.0")), "");
    EXPECT_FALSE(hasLogged("httpUrl"));
}

} // namespace
} // namespace Zumbrel
