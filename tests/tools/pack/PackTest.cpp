/*
 * Runs the whole content build on small made-up sources and inspects the files that it writes. The
 * fixture's helpers write SVG drawings and other sources into a content folder, pack them, and
 * look a sprite up through the index to its page and pixels. Tests that pack twice reuse the same
 * folders and cache, which is how they check rebuilds. One test works on an image directly,
 * without the build.
 */
#include "framework/tables/AES.h"
#include "tools/pack/Image.h"
#include "tools/pack/Process.h"
#include "tools/pack/Steps.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Glimmerstep::Pack {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Image::Pixel kRed(255, 0, 0, 255);
constexpr Image::Pixel kBlue(0, 0, 255, 255);
constexpr auto kSmall = R"(width="10" height="10")";
// Reaches from -999 to 3001 on both axes, so it covers the canvas of every drawing here, whatever
// its viewBox.
constexpr auto kRedFill = R"(<rect x="-999" y="-999" width="4000" height="4000" fill="red"/>)";

class PackTest : public testing::Test {
protected:
    void add(const Path& name, std::string_view text) { writeFile(m_content / name, text); }

    void draw(const std::string& name, std::string_view attributes = kSmall, std::string_view shapes = kRedFill) {
        add("art/" + name + ".svg",
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, shapes));
    }

    void pack() { packContent(m_content, m_resources, m_folder / "cache"); }
    json index() const { return json::parse(readFile(m_resources / "Atlas/Sprites.json")); }
    // The index is keyed by the bare file name: "ui/deep/panel" is found as "panel".
    json sprite(const std::string& name) const { return index()["sprites"].at(name); }
    json pageOf(const std::string& name) const { return index()["pages"].at(sprite(name)["page"].get<size_t>()); }
    Image imageOf(const std::string& name) const { return Image::load(m_resources / pageOf(name)["file"]); }

    // Counts x and y from the sprite's top left corner on its page, so negative values read the
    // margin around it.
    Image::Pixel pixelOf(const std::string& name, int x, int y) const {
        return imageOf(name).at(sprite(name)["x"].get<int>() + x, sprite(name)["y"].get<int>() + y);
    }

    // Comes first because the paths below are built from it.
    ScratchFolder m_folder{fs::temp_directory_path()};
    // Names that a shell would trip over.
    Path m_content = m_folder / "my content; $(x)";
    Path m_resources = m_folder / "it's built";
};

TEST_F(PackTest, TablesLoseTheirCommentsAndGainEveryLanguage) {
    const std::string key = std::string(43, 'A') + "=";
    const std::string iv = std::string(22, 'A') + "==";
    add("settings/GameSettings.json", json{{"cipher", {{"key", key}, {"iv", iv}}}}.dump());
    add("tables/StringTable.tsv", "# About\nid\tEn\tKr\tJp\n\n7\te\t\tj\t# a note\r\n");
    pack();

    // The comment lines, the blank line, the trailing note and the carriage return are gone. The
    // empty Kr cell and the eleven languages that the source lacks take the English "e", while Jp
    // keeps its "j". The row is encoded, but the header before it stays plain.
    const std::string row = Zumbrel::AES::Encode("7\te\te\tj\te\te\te\te\te\te\te\te\te\te\te", iv, key);
    EXPECT_THAT(readFile(m_resources / "Table/StringTable.txt"), testing::EndsWith("\tTr\n" + row + "\n"));

    // The second line has no tab between the id and the text, and the error must point at that
    // line.
    add("tables/StringTable.tsv", "id\tEn\n7 typed with a space\n");
    EXPECT_THAT([&] { pack(); }, ThrowsMessage<std::runtime_error>(HasSubstr("StringTable.tsv:2")));
}

TEST_F(PackTest, TheIndexDescribesSpritesAndPages) {
    // A search for "width" that also matched stroke-width would read 3 here instead of 40.
    draw("ui/deep/panel", R"(stroke-width="3" width="40" height="20" viewBox="-20 -10 40 20" )"
                          R"(data-pivot="-10 10" data-border="1 2 3 4")");
    draw("ui/glow", R"(width="10" height="10" data-scale="1")");
    draw("backdrops/wall");
    draw("backdrops/window", kSmall, R"(<circle r="5"/>)");
    pack();

    // Sprites are drawn at twice their size unless data-scale says otherwise: 40 becomes 80, while
    // glow stays at 10.
    EXPECT_EQ(sprite("panel")["width"], 80);
    // The pivot is a share of the viewBox with y counted from the bottom: x is (-10 + 20) / 40 =
    // 0.25, and y = 10 is the lower edge, so 0.
    EXPECT_EQ(sprite("panel")["pivot"], json({0.25, 0}));
    EXPECT_EQ(sprite("panel")["border"], json({1, 2, 3, 4}));
    EXPECT_EQ(sprite("glow")["width"], 10);
    EXPECT_EQ(sprite("glow")["scale"], 1);
    const json white = pageOf("panel")["white"];
    EXPECT_EQ(imageOf("panel").at(white[0], white[1]), Image::Pixel(255));
    // A backdrop gets a page of its own. The fully covered wall becomes a JPEG, while the circle
    // leaves clear corners in window, which needs the alpha of a PNG.
    EXPECT_EQ(pageOf("wall")["file"], "Atlas/wall.jpg");
    EXPECT_EQ(pageOf("wall")["half"], "Atlas/wall-half.jpg");
    EXPECT_EQ(pageOf("window")["file"], "Atlas/window.png");
    EXPECT_EQ(pageOf("window")["half"], "Atlas/window-half.png");
}

TEST_F(PackTest, FilteringFindsASpritesOwnColourAroundIt) {
    draw("ui/half", kSmall, R"(<rect width="5" height="10" fill="red"/>)");
    pack();

    // The margin repeats the sprite's edge, so blending across the border picks up no foreign
    // colour.
    EXPECT_EQ(pixelOf("half", -2, -2), kRed);
    // The drawing is 20 pixels wide with red in columns 0 to 9. Column 10 is the first clear one,
    // and it must carry red at zero alpha.
    EXPECT_EQ(pixelOf("half", 10, 5), Image::Pixel(255, 0, 0, 0));
}

TEST(PackImageTest, AtHalfSizeInvisibleColourTintsNoVisibleEdge) {
    constexpr Image::Pixel kClearBlue(0, 0, 255, 0);
    constexpr Image::Pixel kClearGreen(0, 255, 0, 0);
    Image image({5, 3}, kClearBlue);
    image.at(0, 0) = kRed;
    for (int y = 0; y < 3; ++y)
        for (int x = 2; x < 5; ++x)
            image.at(x, y) = kClearGreen;

    const Image half = image.halved();
    // Odd sizes round up: 5 by 3 becomes 3 by 2.
    EXPECT_EQ(half.size(), glm::ivec2(3, 2));
    // One opaque red pixel and three clear blue ones give an alpha of 255 / 4, rounded to 64, and
    // the colour comes from the visible pixel alone.
    EXPECT_EQ(half.at(0, 0), Image::Pixel(255, 0, 0, 64));
    // With no visible pixel in the block, the hidden colour is kept rather than turned black.
    EXPECT_EQ(half.at(1, 0), kClearGreen);
    EXPECT_EQ(half.at(2, 1), kClearGreen);
    EXPECT_EQ(half.at(0, 1), kClearBlue);
}

TEST_F(PackTest, AFullAtlasContinuesOnAnotherPage) {
    // Side by side the two would need a page at least 2060 long one way, though each fits a page
    // alone. At scale 1 the sizes are in pixels.
    draw("ui/wide", R"(width="2040" height="20" data-scale="1")");
    draw("ui/tall", R"(width="20" height="2040" data-scale="1")");
    pack();

    EXPECT_NE(sprite("wide")["page"], sprite("tall")["page"]);
    EXPECT_EQ(pixelOf("wide", 2039, 19), kRed);
    EXPECT_EQ(pixelOf("tall", 19, 2039), kRed);
}

TEST_F(PackTest, ARebuildFollowsIncludesDropsWhatIsGoneAndLeavesTheRest) {
    add("art/_paint.svg", kRedFill);
    add("art/ui/defs.svg", R"(<g><xi:include href="_paint.svg"/></g>)");
    // The button reaches _paint.svg through defs.svg, and each include names a file that lies in a
    // folder above. A change two steps away must still redraw the button.
    draw("ui/deep/button", kSmall, R"(<xi:include href="defs.svg"/>)");
    draw("blocks/gem");
    add("stages/1.json", "{}");
    pack();
    ASSERT_EQ(pixelOf("button", 0, 0), kRed);
    ASSERT_TRUE(fs::exists(m_resources / "Stage/1.json"));
    const fs::file_time_type gemWritten = fs::last_write_time(m_resources / "Atlas/blocks_0.png");

    add("art/_paint.svg", R"(<rect width="10" height="10" fill="blue"/>)");
    fs::remove(m_content / "stages/1.json");
    pack();

    EXPECT_EQ(pixelOf("button", 0, 0), kBlue);
    EXPECT_FALSE(fs::exists(m_resources / "Stage/1.json"));
    // An unchanged write time shows that the untouched group was not written again.
    EXPECT_EQ(fs::last_write_time(m_resources / "Atlas/blocks_0.png"), gemWritten);
}

TEST_F(PackTest, AFaultySpriteFailsTheBuildByName) {
    // Each case overwrites the same drawing, and the error must name both the file and the cause.
    // The borders 6 and 6 exceed the width of 10, and 1100 doubles to 2200 pixels.
    const struct {
        const char* attributes;
        const char* shapes;
        const char* message;
    } cases[] = {
        {kSmall, R"(<use href="#missing"/>)", "blank"},
        {kSmall, "<g>", "rsvg-convert failed"},
        {kSmall, R"(<xi:include href="_missing.svg"/>)", "cannot find"},
        {kSmall, R"(<xi:include href="faulty.svg"/>)", "includes itself"},
        {R"(viewBox="0 0 10 10")", kRedFill, "width and a height"},
        {R"(width="10" height="10" data-border="6 0 6 0")", kRedFill, "data-border"},
        {R"(width="1100" height="10")", kRedFill, "too large"},
    };
    const auto packing = [this] { pack(); };
    for (const auto& [attributes, shapes, message] : cases) {
        draw("ui/faulty", attributes, shapes);
        EXPECT_THAT(packing, ThrowsMessage<std::exception>(AllOf(HasSubstr("faulty.svg"), HasSubstr(message))));
    }

    draw("ui/faulty");
    // Both drawings are sound, but the index has room for only one sprite called "faulty",
    // whatever the folder.
    draw("blocks/faulty");
    EXPECT_THAT(packing, ThrowsMessage<std::exception>(HasSubstr("share a name")));
}

TEST_F(PackTest, MusicLastsAsLongAsItsBars) {
    // Four beats at 120 a minute and four at 240, the last of them a rest: three seconds.
    add("music/Loop.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|\nQ:1/4=240\nGABz|\n");
    pack();

    // Four beats of 0.5 s and four of 0.25 s make 3 s. If the closing rest were trimmed, the file
    // would last 2.75 s.
    EXPECT_NEAR(std::stod(runProgram({"soxi", "-D", m_resources / "Sound/Bgm/Loop.ogg"})), 3.0, 0.001);
}

} // namespace
} // namespace Glimmerstep::Pack
