/*
 * Checks the small helpers that pass links, pictures, colours and screenshots between the game and
 * the device. The test platform records what reaches the outside, such as opened addresses and
 * shared images, and can be told to refuse, so the tests read those records after calling a
 * helper. The sampler tests use a small picture whose red values reveal which source pixels went
 * into each result.
 */
#include "engine/draw/Image.h"
#include "framework/device/AndroidHelper.h"
#include "framework/device/ApplicationHelper.h"
#include "framework/device/GraphicHelper.h"
#include "framework/device/Mail.h"
#include "framework/device/TextureColorSampler.h"
#include "platform/Files.h"
#include "tests/support/engine/EngineTest.h"

#include <fmt/format.h>

namespace Zumbrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using DeviceHelpersTest = EngineTest;

TEST_F(DeviceHelpersTest, LinksAreEscapedAndAnAddressAddsNoHeader) {
    ApplicationHelper::openMarket("com.example.app");
    // The plus sign stays in the address but becomes %2b in the subject, where a space is written
    // as %20. The accented letter is escaped as its two UTF-8 bytes, c3 and a9.
    Mail::send("dj+fan@example.com", "a b+c", "é&\n");
    // An unescaped question mark would end the address and turn bcc into a header. It becomes %3f,
    // the line break is dropped, and the percent sign becomes %25 so that %0a cannot be read as a
    // line break later.
    Mail::send("a@b?bcc=c@d\r\nX%0a", "", "");
    EXPECT_THAT(testPlatform.device().openedUrls,
                ElementsAre("market://details?id=com.example.app",
                            "mailto:dj+fan@example.com?subject=a%20b%2bc&body=%c3%a9%26%0a",
                            "mailto:a@b%3fbcc%3dc@dX%250a?subject=&body="));
}

TEST_F(DeviceHelpersTest, TheGalleryListsPicturesFromTheFirstOnUpToALimitOrAFailure) {
    testPlatform.outside().externalPictures = {"a.PNG", "notes.txt", "b.jpeg"};
    testPlatform.outside().internalPictures = {"c.jpg"};
    // A limit of 0 means no limit. External pictures come before internal ones, the ending is
    // matched without regard to case, and the text file is left out.
    EXPECT_THAT(AndroidHelper::getAllGalleryImagePaths(0),
                ElementsAre("file:///a.PNG", "file:///b.jpeg", "file:///c.jpg"));
    EXPECT_EQ(AndroidHelper::getAllGalleryImagePaths(2).size(), 2u);

    testPlatform.outside().gallery.fail();
    // Two of the three pictures still come back, so a refusal shortens the list and does not empty
    // it.
    EXPECT_EQ(AndroidHelper::getAllGalleryImagePaths(0).size(), 2u);
    expectError("Refused");
}

TEST_F(DeviceHelpersTest, ColoursAndHexadecimalTextsConvertBothWays) {
    // The leading AA is dropped and the colour comes out opaque.
    EXPECT_EQ(GraphicHelper::hexToColor("0xAAFF8000"), (Color{1, 128 / 255.0f, 0, 1}));
    // Half of 255 is 127.5, which becomes 7F and not 80, so channels are cut down rather than
    // rounded up.
    EXPECT_EQ(GraphicHelper::colorToHex({1, 0.5f, 0, 0}), "FF7F00");
    // Each level is divided by 255 and multiplied back, which may land just below the whole
    // number. All 256 are tried because cutting such a value down would lose one.
    for (int level = 0; level < 256; ++level) {
        const std::string hex = fmt::format("{0:02X}{0:02X}{0:02X}", level);
        EXPECT_EQ(GraphicHelper::colorToHex(GraphicHelper::hexToColor(hex)), hex);
    }
    for (const char* text : {"", "0x", "#FF8000", "FF80zz"})
        EXPECT_THROW(GraphicHelper::hexToColor(text), std::invalid_argument) << text;
}

TEST_F(DeviceHelpersTest, AScreenshotIsSharedOnlyWhenItWasWrittenAndTheCallerAlwaysHears) {
    auto& host = world().create("Host").add<Component>();
    int callCount = 0;
    std::string address;
    const auto shareBothWays = [&] {
        GraphicHelper::shareScreenShotAndroid(host, "Title", "Text", "one.png", [&] { ++callCount; });
        GraphicHelper::shareScreenShotIos(
            host, "Title", "Text", "two.png", [&](auto& path, auto&) { address = path; }, [&] { ++callCount; });
        stepFrames();
    };

    // No display is attached yet, so both captures fail. The completion callbacks still run, which
    // is why callCount reaches 4 after the second round, two for each round.
    shareBothWays();
    expectError("Fail CaptureScreenShot");
    expectError("no display");
    EXPECT_THAT(testPlatform.outside().sharedImages, IsEmpty());
    EXPECT_EQ(address, "");

    attachDisplay();
    shareBothWays();
    EXPECT_EQ(callCount, 4);
    EXPECT_EQ(address, "file://" + (testPlatform.folder() / "two.png").string());
    // The Android call hands the image to the platform, while the iOS call gives the address of
    // its file to the caller's callback.
    const Platform::SharedImage shared = testPlatform.outside().sharedImages.at(0);
    EXPECT_EQ(shared.subject, "Title");
    const std::string png = Platform::readFile(shared.file).value();
    EXPECT_EQ(decodeImage(std::vector<std::uint8_t>(png.begin(), png.end())).value().height, 1280);
}

/// Four by four, with 10 x + 40 y in the red channel.
Pixels ramp() {
    Pixels pixels{4, 4};
    for (int index = 0; index < 16; ++index)
        pixels.rgba.insert(pixels.rgba.end(), {static_cast<std::uint8_t>(10 * index), 0, 0, 255});
    return pixels;
}

std::vector<long> redsOf(std::span<const Color> colors) {
    std::vector<long> reds;
    for (const Color& color : colors)
        reds.push_back(std::lround(color.r * 255));
    return reds;
}

TEST_F(DeviceHelpersTest, EachFilterSamplesAtThePixelsCornerAndStaysInsideTheSource) {
    using namespace TextureColorSampler;
    const Pixels source = ramp();
    // Eight samples over four pixels are half a pixel apart. Halves go to the even neighbour, so
    // 0.5 gives pixel 0 while 1.5 and 2.5 both give pixel 2; 3.5 would give 4 and is held at 3.
    EXPECT_THAT(redsOf(ConvertTextureToDots(&source, 8, 1, ImageFilterMode::Nearest, false)),
                ElementsAre(0, 0, 10, 20, 20, 20, 30, 30));
    // Rows are 40 apart, so half a row adds 20. The last sample, at 3.5, has no row 4 to blend
    // with and stays at 120.
    EXPECT_THAT(redsOf(ConvertTextureToDots(&source, 1, 8, ImageFilterMode::Biliner, false)),
                ElementsAre(0, 20, 40, 60, 80, 100, 120, 120));
    // The samples sit at 0 and 2 on each axis, and the average covers the pixels on both sides of
    // that corner. At (2, 0) it takes 10 and 20, which gives 15; at (2, 2) it takes 50, 60, 90 and
    // 100, which gives 75. At (0, 0) just the first pixel is inside.
    EXPECT_THAT(redsOf(ConvertTextureToDots(&source, 2, 2, ImageFilterMode::Average, false)),
                ElementsAre(0, 15, 60, 75));

    Image image;
    // An image without a sprite has nothing to sample and gives an empty list.
    EXPECT_THAT(ConvertTextureToDots(&image, 2, 2, ImageFilterMode::Average, true), IsEmpty());
    image.setSprite(GraphicHelper::colorToSprite(4, 4, GraphicHelper::colorsOf(source)));
    // With the last argument true the rows come out in the opposite order, so 60 and 75 precede 0
    // and 15.
    EXPECT_THAT(redsOf(ConvertTextureToDots(&image, 2, 2, ImageFilterMode::Average, true)), ElementsAre(60, 75, 0, 15));
}

} // namespace
} // namespace Zumbrel
