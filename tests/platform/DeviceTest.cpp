/*
 * Checks how the desktop device turns a locale into a language and how it hands addresses to the
 * system's opener, which a script in a temporary folder replaces.
 */
#include "platform/Files.h"
#include "platform/desktop/DesktopDevice.h"
#include "tests/support/platform/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

namespace Platform {
namespace {

TEST(DeviceTest, NamesTheLanguageOfALocale) {
    // Chinese without a region or from the mainland is simplified, Taiwan and Hong Kong are
    // traditional, and the C locale falls back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"C.UTF-8", "en"},    {"de_DE.UTF-8@euro", "de"}, {"ja", "ja"},         {"zh", "zh-Hans"},
        {"zh_CN", "zh-Hans"}, {"zh_TW.UTF-8", "zh-Hant"}, {"zh_HK", "zh-Hant"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(DesktopDevice(locale).language(), language) << locale;
}

TEST(DeviceTest, AnAddressReachesTheOpenerAsOneUntouchedArgumentAndTheOpenerPrintsNothingOfOurs) {
    const Testing::TempFolder folder;
    // The script appends each argument in brackets to a log beside itself and then writes to both
    // outputs. It uses shell built-ins, since PATH will hold nothing but this folder.
    ASSERT_FALSE(writeFileAtomically(
        folder / "xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" >>\"$0.log\"\necho no browser\necho no browser >&2\n"));
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    const std::string oldPath = std::getenv("PATH");
    ::setenv("PATH", folder.path().c_str(), true);

    DesktopDevice device("en");
    EXPECT_FALSE(device.openUrl("--help"));
    EXPECT_FALSE(device.openUrl("/bin/sh"));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The address carries a substitution, a quote and a blank that a shell would act on. Waiting
    // for the child makes sure that the log is complete before it is read.
    EXPECT_TRUE(device.openUrl("https://example.org/?a=$(id); b='c d'"));
    ::wait(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ::setenv("PATH", oldPath.c_str(), true);

    // A single pair of brackets means one call with one argument, so the two refused texts did not
    // reach the opener.
    EXPECT_EQ(readFile(folder / "xdg-open.log"), "[https://example.org/?a=$(id); b='c d']");
}

} // namespace
} // namespace Platform
