/*
 * Runs the built program as a child process and judges it from outside: by its exit status, its
 * output and what it leaves in its save folder. Settings reach it as environment assignments,
 * which start turns into an env command line with a scratch folder as data home. Tests choose
 * SDL's offscreen driver or, where a real window matters, the DISPLAY of an Xvfb started for them.
 * A game that is meant to go on running is asked to end, and its status 0 is checked too.
 */
#include "game/data/save/UserSerialize.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/desktop/Desktop.h"
#include "tests/support/foundation/FoundationTest.h"
#include "tests/support/platform/Process.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace Glimmerstep {
namespace {

namespace fs = std::filesystem;
using Testing::eventually;
using testing::HasSubstr;
using Testing::Process;
using Words = std::vector<std::string>;

/// Starts the real program, on a data folder of its own and with no sound device.
class ProgramTest : public FoundationTest {
protected:
    Process start(const Words& environment, const Words& arguments = {}, std::optional<fs::path> log = {}) {
        // The display variables of the machine that runs the tests are dropped, so a start with no
        // further settings finds no display, even on a desktop.
        Words command{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
        command.insert(command.end(), {"GLIMMERSTEP_NO_DIALOGS=1", "SDL_AUDIODRIVER=absent",
                                       "XDG_DATA_HOME=" + (scratch / "home").string()});
        // env lets a later assignment win, so a caller can override the ones above:
        // XDG_DATA_HOME=/dev/null replaces the scratch home. They have to stand before the
        // program, as env runs the first word that is no assignment.
        command.insert(command.end(), environment.begin(), environment.end());
        command.push_back(program);
        command.insert(command.end(), arguments.begin(), arguments.end());
        return {command, log.value_or(nextLog())};
    }

    void expectRefusal(const Words& environment, const std::string& reason) {
        Process game = start(environment);
        EXPECT_EQ(game.wait(), 1);
        EXPECT_THAT(game.output(), HasSubstr(reason));
    }

    /// Starts a display of its own, which ends with the test, and returns the variable that names it.
    std::string startDisplay() {
        // With -displayfd 1 the server picks a free display number itself and writes it to its
        // standard output, so tests that run side by side do not claim the same one.
        m_displays.push_back(std::make_unique<Process>(
            Words{"Xvfb", "-displayfd", "1", "-screen", "0", "540x960x24", "-nolisten", "tcp"}, nextLog()));
        // The match holds iterators into the searched string, so serverOutput lives outside the
        // lambda: number.str(1) still reads from it at the end.
        std::smatch number;
        std::string serverOutput;
        EXPECT_TRUE(eventually([&] {
            serverOutput = m_displays.back()->output();
            // A number counts once its line feed has come: a half-written 5 of 57 matches nothing
            // yet, and the full line gives DISPLAY=:57.
            return std::regex_search(serverOutput, number, std::regex(R"((?:^|\n)(\d+)\n)"));
        })) << serverOutput;
        return "DISPLAY=:" + number.str(1);
    }

    /// A font folder of M PLUS 2 and Noto Sans alone, which draw Latin, Cyrillic and Japanese, and the variable that
    /// has the game look there and nowhere else.
    std::string installLatinFontsAlone() {
        const fs::path fonts = scratch / "fonts";
        fs::create_directory(fonts);
        for (const char* file :
             {"/usr/share/fonts/opentype/mplus/Mplus2-Black.otf", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"})
            fs::copy_file(file, fonts / fs::path(file).filename());
        std::ofstream(scratch / "fonts.conf") << "<fontconfig><dir>" << fonts.string() << "</dir><cachedir>"
                                              << (scratch / "cache").string() << "</cachedir></fontconfig>\n";
        return "FONTCONFIG_FILE=" + (scratch / "fonts.conf").string();
    }

    fs::path nextLog() { return scratch / (std::to_string(++m_logCount) + ".log"); }

    /// Reads a copy of the program's saves, which it keeps locked.
    bool hasSavedThatTheIntroWasSeen() {
        const Testing::TempFolder copy;
        // Files can change or vanish during the copy, and before the first save the folder may be
        // missing. The error code keeps that from throwing, and the caller asks again until the
        // answer is yes.
        std::error_code changedMeanwhile;
        fs::copy(scratch / "home/glimmerstep", copy.path(), changedMeanwhile);
        const auto saves = Platform::makeDesktop({.persistentFolder = copy.path(), .reportProblem = [](auto&) {}});
        if (!saves->preferences().hasKey("UserData"))
            return false;
        platform().preferences().setString("UserData", saves->preferences().getString("UserData"));
        UserSerialize store;
        store.ReadAllData();
        return store.GetData<UserData>().m_isShowIntroMovie;
    }

    const Testing::TempFolder scratch;
    fs::path program = GLIMMERSTEP_PROGRAM;
    const std::string offscreen = "SDL_VIDEODRIVER=offscreen";

private:
    int m_logCount = 0;
    // Kept by the fixture, so a server outlives the games that a test body holds as local
    // variables.
    std::vector<std::unique_ptr<Process>> m_displays;
};

TEST_F(ProgramTest, ExplainsItsOptionsWithoutADisplay) {
    Process help = start({}, {"--help"});
    EXPECT_EQ(help.wait(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--editor"));

    Process mistake = start({}, {"--edtor"});
    EXPECT_EQ(mistake.wait(), 2);
    EXPECT_THAT(mistake.output(), HasSubstr("Unknown option: --edtor"));
}

TEST_F(ProgramTest, SaysWhyItCannotStart) {
    expectRefusal({}, "no display");
    // /dev/null is no folder, so nothing can be created below it, even by root.
    expectRefusal({offscreen, "XDG_DATA_HOME=/dev/null"}, "cannot save in /dev/null");
    std::ofstream(scratch / "no-fonts.conf")
        << "<fontconfig><cachedir>" << (scratch / "fonts").string() << "</cachedir></fontconfig>\n";
    expectRefusal({offscreen, "FONTCONFIG_FILE=" + (scratch / "no-fonts.conf").string()}, "No font can be read");

    fs::copy_file(program, scratch / "glimmerstep");
    program = scratch / "glimmerstep";
    expectRefusal({offscreen}, "files are missing");

    // With data/Resources beside the copied program the files are found, so the message has to
    // name the one table that was taken out.
    fs::create_directory(scratch / "data");
    fs::copy(builtResourceFolder(), scratch / "data/Resources", fs::copy_options::recursive);
    fs::remove(scratch / "data/Resources/Table/StringTable.txt");
    expectRefusal({offscreen}, "Table/StringTable");
}

TEST_F(ProgramTest, GoesOnWhenWhatItTellsCannotBeWritten) {
    const fs::path saves = scratch / "home/glimmerstep";
    fs::create_directories(saves);
    // 4096 letters x are no database, so the start has to put the file aside and make a new one.
    std::ofstream(saves / "preferences.db") << std::string(4096, 'x');

    // Standard output and error lead to a full disk: the notice of the damaged save is lost, and the game plays on.
    Process game = start({offscreen}, {}, "/dev/full");
    ASSERT_TRUE(eventually(
        [&] { return fs::exists(saves / "preferences.db.damaged-1") && fs::exists(saves / "preferences.db"); }));
    Process second = start({offscreen}, {}, "/dev/full");
    EXPECT_EQ(second.wait(), 1);
    game.askToEnd();
    EXPECT_EQ(game.wait(), 0);
}

TEST_F(ProgramTest, GoesOnWhenTheReaderOfItsOutputHasGone) {
    const fs::path saves = scratch / "home/glimmerstep";
    fs::create_directories(saves);
    std::ofstream(saves / "preferences.db") << std::string(4096, 'x');
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // With the reading end closed before the start, a write to the pipe fails and raises SIGPIPE,
    // which ends a process that has not arranged otherwise.
    close(ends[0]);
    // The path names the open descriptor, so ends[1] may be closed only once start has used it.
    const std::string output = "/proc/self/fd/" + std::to_string(ends[1]);

    // The notice of the damaged save goes to a pipe that nothing reads any more.
    Process game = start({offscreen}, {}, output);
    close(ends[1]);
    EXPECT_FALSE(game.wait(std::chrono::seconds(3)));
    EXPECT_TRUE(fs::exists(saves / "preferences.db.damaged-1"));
    game.askToEnd();
    EXPECT_EQ(game.wait(), 0);
}

TEST_F(ProgramTest, SaysWhichFontsItNeedsForThePlayersLanguage) {
    const std::string config = installLatinFontsAlone();
    // LC_ALL outranks LANG, so both are set; one inherited from the machine would otherwise decide
    // the language.
    expectRefusal({offscreen, config, "LANG=ko_KR.UTF-8", "LC_ALL=ko_KR.UTF-8"}, "in Korean");
    expectRefusal({offscreen, config, "LANG=th_TH.UTF-8", "LC_ALL=th_TH.UTF-8"}, "in Thai");
}

TEST_F(ProgramTest, WritesWithTheNextNearestFontWhenTheFirstCannotBeRead) {
    const std::string config = installLatinFontsAlone();
    const fs::path fonts = scratch / "fonts";
    const auto playsAWhile = [&] {
        Process game = start({offscreen, config});
        EXPECT_FALSE(game.wait(std::chrono::seconds(2))) << game.output();
        game.askToEnd();
        EXPECT_EQ(game.wait(), 0);
    };
    playsAWhile();

    // The list of fonts, kept from the first start, still names a file that has since been damaged.
    const fs::file_time_type listed = fs::last_write_time(fonts);
    fs::resize_file(fonts / "Mplus2-Black.otf", 1000);
    // fontconfig judges its cache of a folder by the folder's modification time; put back, it
    // keeps the old list valid, damaged font included.
    fs::last_write_time(fonts, listed);
    playsAWhile();
}

TEST_F(ProgramTest, ShowsWhyItCannotStartInAWindowThatWaitsForThePlayer) {
    const std::string display = startDisplay();
    Process refusal = start({display, "GLIMMERSTEP_NO_DIALOGS=", "XDG_DATA_HOME=/dev/null"});
    const auto run = [&](Words command) {
        command.insert(command.begin(), {"env", display, "xdotool"});
        return Process(command, nextLog()).wait();
    };
    EXPECT_TRUE(eventually([&] { return run({"search", "--onlyvisible", "--name", "^Glimmerstep$"}) == 0; }));
    EXPECT_FALSE(refusal.wait(std::chrono::milliseconds(500)));
    // A Return sent before the window takes keys is lost, so it is sent again until the program
    // has ended.
    EXPECT_TRUE(eventually([&] {
        return run({"key", "Return"}) == 0 && refusal.wait(std::chrono::milliseconds(200));
    }));
    EXPECT_EQ(refusal.wait(), 1);
    EXPECT_THAT(refusal.output(), HasSubstr("cannot save in /dev/null"));
}

TEST_F(ProgramTest, IsPlayedWithTheMouseInARealWindowAndEndsWhenToldTo) {
    const std::string display = startDisplay();
    Process game = start({display});

    // The window fills most of the screen. A click that comes too early for Start or for Skip meets nothing.
    const auto clickAt = [&](const char* x, const char* y) {
        Process({"env", display, "xdotool", "mousemove", x, y, "sleep", "0.1", "click", "1", "sleep", "0.1"}, nextLog())
            .wait();
    };
    // Both points are clicked in each round, as the test cannot tell which screen is shown; the
    // save tells when the intro is over.
    ASSERT_TRUE(eventually([&] {
        clickAt("270", "780");
        clickAt("450", "88");
        return hasSavedThatTheIntroWasSeen();
    })) << game.output();

    expectRefusal({display}, "already running");
    game.askToEnd();
    EXPECT_EQ(game.wait(), 0) << game.output();
}

} // namespace
} // namespace Glimmerstep
