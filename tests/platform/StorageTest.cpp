#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/StartupError.h"
#include "platform/desktop/Desktop.h"
#include "tests/support/platform/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// While it lives, no file can be written past its first byte.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit full{1, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_limit{};
    sighandler_t m_handler = std::signal(SIGXFSZ, SIG_IGN);
};

class StorageTest : public testing::Test {
protected:
    Preferences& restart() {
        services.reset();
        services = makeDesktop(options);
        return services->preferences();
    }

    Testing::TempFolder folder;
    std::vector<std::string> problems;
    DesktopOptions options{.persistentFolder = folder.path(),
                           .reportProblem = [this](const std::string& problem) { problems.push_back(problem); }};
    std::unique_ptr<Services> services;
};

TEST_F(StorageTest, PreferencesOutlastTheRunWhateverTheyHold) {
    const std::string awkward("'); DROP TABLE preferences; --\0밤", 34);
    Preferences& first = restart();
    first.setString(awkward, awkward);
    first.setString("Empty", "");
    first.setInt("Count", -3);
    first.setInt("Gone", 1);
    ASSERT_TRUE(first.flush());
    first.deleteKey("Gone");

    Preferences& second = restart();
    EXPECT_EQ(second.getString(awkward), awkward);
    EXPECT_EQ(second.getString("Empty", "fallback"), "");
    EXPECT_EQ(second.getInt("Count"), -3);
    EXPECT_EQ(second.getInt(awkward, 7), 7);
    EXPECT_FALSE(second.hasKey("Gone"));

    second.deleteAll();
    EXPECT_FALSE(restart().hasKey("Count"));
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(StorageTest, AKilledRunKeepsWhatItFlushedAndReleasesItsLock) {
    const auto playAndDie = [this] {
        Preferences& preferences = restart();
        preferences.setInt("Gold", 1);
        preferences.flush();
        preferences.setInt("Gold", 2);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(restart().getInt("Gold"), 1);
}

TEST_F(StorageTest, AFailedFlushIsReportedAndMadeUpByTheNext) {
    Preferences& preferences = restart();
    preferences.setInt("Gold", 2);
    const bool flushedToAFullDisk = (FullDisk(), preferences.flush());
    EXPECT_FALSE(flushedToAFullDisk);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("Could not save")));
    EXPECT_EQ(preferences.getInt("Gold"), 2);

    EXPECT_TRUE(preferences.flush());
    EXPECT_EQ(restart().getInt("Gold"), 2);
}

TEST_F(StorageTest, ADiskThatStaysFullLeavesTheEarlierData) {
    restart().setInt("Gold", 1);
    restart().setInt("Gold", 2);
    {
        const FullDisk fullDisk;
        services.reset();
    }
    EXPECT_EQ(restart().getInt("Gold"), 1);
}

TEST_F(StorageTest, EveryDamagedDatabaseIsKeptUnderANameOfItsOwn) {
    for (const std::string number : {"1", "2"}) {
        services.reset();
        ASSERT_FALSE(writeFileAtomically(folder / "preferences.db", std::string(2000, 'x') + number));
        restart().setString("Run", number);
        EXPECT_EQ(restart().getString("Run"), number);
    }
    EXPECT_EQ(readFile(folder / "preferences.db.damaged-1"), std::string(2000, 'x').append("1"));
    EXPECT_EQ(readFile(folder / "preferences.db.damaged-2"), std::string(2000, 'x').append("2"));
    EXPECT_THAT(problems, ElementsAre(HasSubstr("damaged-1"), HasSubstr("damaged-2")));
}

TEST_F(StorageTest, ASecondCopyIsRefusedUnlessItsPreferencesAreThrownAway) {
    restart().setInt("Gold", 1);
    services->preferences().flush();
    EXPECT_THAT([&] { makeDesktop(options); }, ThrowsMessage<StartupError>(HasSubstr("already running")));

    DesktopOptions throwAway = options;
    throwAway.throwAwayPreferences = true;
    auto editor = makeDesktop(throwAway);
    EXPECT_FALSE(editor->preferences().hasKey("Gold"));
    editor->preferences().setInt("Gold", 99);
    editor.reset();
    EXPECT_EQ(restart().getInt("Gold"), 1);
}

TEST_F(StorageTest, AFolderThatCannotBeMadeStopsTheStart) {
    ASSERT_FALSE(writeFileAtomically(folder / "file", ""));
    options.persistentFolder = folder / "file/saves";
    EXPECT_THAT([&] { restart(); }, ThrowsMessage<StartupError>(HasSubstr("file/saves")));
}

TEST_F(StorageTest, AFailedFileWriteLeavesTheOldFileAndNothingElse) {
    const std::filesystem::path file = folder / "stages/Stage1.json";
    ASSERT_FALSE(writeFileAtomically(file, "old"));

    const std::error_code error = (FullDisk(), writeFileAtomically(file, "newer"));
    EXPECT_TRUE(error);
    EXPECT_EQ(readFile(file), "old");
    EXPECT_THAT(listFiles(file.parent_path()), ElementsAre(file));
    EXPECT_EQ(readFile(file.parent_path()), std::nullopt);
}

} // namespace
} // namespace Platform
