/*
 * Each test starts the desktop services on a temporary folder, changes preferences or files, and
 * checks what a later start finds there. restart() ends the current run and begins the next on the
 * same folder, so a value read after it has come back from disk. Faults are staged with a FullDisk
 * object, junk bytes in place of the database, changed permissions, or a child process that is
 * killed or runs as another account. A child can only hand back an exit status, so its checks are
 * folded into numbers that the parent compares with 0.
 */
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/StartupError.h"
#include "platform/desktop/Desktop.h"
#include "tests/support/platform/FullDisk.h"
#include "tests/support/platform/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace Platform {
namespace {

using testing::ElementsAre;
using Testing::FullDisk;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Runs `attempt` in a child process, as an account that owns none of the files when this one is root, and gives its
/// exit status.
int asAnotherAccount(const std::function<int()>& attempt) {
    // The child leaves through _exit, so it runs neither destructors nor exit handlers on its copy
    // of the parent's state, such as the temporary folder. The result is -1 when a signal ended
    // the child.
    constexpr uid_t kNobody = 65534;
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. Without root the account stays the same, so callers must take the permissions off
        // the file instead.
        if (getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(EXIT_FAILURE);
        _exit(attempt());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class StorageTest : public testing::Test {
protected:
    // References from an earlier call dangle after this one, as the services that own the
    // preferences are replaced.
    Preferences& restart() {
        // The old run must end before the new one starts. Assigning alone would call makeDesktop
        // while the old run still holds its lock, and the start would be refused as a second copy.
        services.reset();
        services = makeDesktop(options);
        return services->preferences();
    }

    // The order of these members matters: options reads the folder's path, and services, declared
    // last, is destroyed first, while the list that its problem callback fills still exists.
    Testing::TempFolder folder;
    std::vector<std::string> problems;
    DesktopOptions options{.persistentFolder = folder.path(),
                           .reportProblem = [this](const std::string& problem) { problems.push_back(problem); }};
    std::unique_ptr<Services> services;
};

TEST_F(StorageTest, PreferencesOutlastTheRunWhateverTheyHold) {
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 30 characters, the zero and the 3 UTF-8 bytes of the last letter make 34.
    const std::string awkward("'); DROP TABLE preferences; --\0밤", 34);
    Preferences& first = restart();
    first.setString(awkward, awkward);
    first.setString("Empty", "");
    first.setInt("Count", -3);
    first.setInt("Gone", 1);
    ASSERT_TRUE(first.flush());
    // Deleted after the flush, so the key is missing below only if an orderly end of the run
    // writes pending changes too.
    first.deleteKey("Gone");

    Preferences& second = restart();
    EXPECT_EQ(second.getString(awkward), awkward);
    EXPECT_EQ(second.getString("Empty", "fallback"), "");
    EXPECT_EQ(second.getInt("Count"), -3);
    // The key exists but holds a string, so reading it as a number gives the fallback.
    EXPECT_EQ(second.getInt(awkward, 7), 7);
    EXPECT_FALSE(second.hasKey("Gone"));

    second.deleteAll();
    EXPECT_FALSE(restart().hasKey("Count"));
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(StorageTest, AKilledRunKeepsWhatItFlushedAndReleasesItsLock) {
    // Runs in the child process of EXPECT_EXIT. SIGKILL cannot be caught, so nothing is cleaned
    // up: the second value is lost, and the parent can start only if the dead process no longer
    // holds the lock.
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
    // The comma keeps the temporary FullDisk alive until the end of the full expression, so the
    // disk is full for this flush and has room again on the next line.
    const bool flushedToAFullDisk = (FullDisk(), preferences.flush());
    EXPECT_FALSE(flushedToAFullDisk);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("Could not save")));
    EXPECT_EQ(preferences.getInt("Gold"), 2);

    EXPECT_TRUE(preferences.flush());
    EXPECT_EQ(restart().getInt("Gold"), 2);
}

TEST_F(StorageTest, ProblemsThatCannotBeToldChangeNothing) {
    options.reportProblem = nullptr;
    // writeFileAtomically returns an error code, so false means success. The junk gives the start
    // a damaged database, and so a problem to report.
    ASSERT_FALSE(writeFileAtomically(folder / "preferences.db", std::string(2000, 'x')));
    // The standard error stream leads to a device that is always full, until it is given back below: nothing between
    // may return early.
    const int errorStream = dup(STDERR_FILENO);
    const int full = open("/dev/full", O_WRONLY);
    // This assertion may still return, as the error stream is redirected only on the next line.
    ASSERT_GE(full, 0);
    dup2(full, STDERR_FILENO);
    close(full);

    Preferences& preferences = restart();
    preferences.setInt("Gold", 2);
    const bool flushedToAFullDisk = (FullDisk(), preferences.flush());
    EXPECT_TRUE(preferences.flush());

    dup2(errorStream, STDERR_FILENO);
    close(errorStream);
    EXPECT_FALSE(flushedToAFullDisk);
    EXPECT_EQ(restart().getInt("Gold"), 2);
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.db.damaged-1"));
}

TEST_F(StorageTest, ADiskThatStaysFullLeavesTheEarlierData) {
    restart().setInt("Gold", 1);
    // This restart ends the first run, which saves 1. The 2 is still unsaved when the disk fills
    // up.
    restart().setInt("Gold", 2);
    {
        const FullDisk fullDisk;
        services.reset();
    }
    EXPECT_EQ(restart().getInt("Gold"), 1);
}

TEST_F(StorageTest, EveryDamagedDatabaseIsKeptUnderANameOfItsOwn) {
    // The number ends the junk, so that each kept copy can be told from the other. The second
    // round overwrites a good database that the first one made.
    for (const std::string number : {"1", "2"}) {
        services.reset();
        ASSERT_FALSE(writeFileAtomically(folder / "preferences.db", std::string(2000, 'x') + number));
        // The first restart meets the junk and begins a new database, the second reads the value
        // back from it.
        restart().setString("Run", number);
        EXPECT_EQ(restart().getString("Run"), number);
    }
    EXPECT_EQ(readFile(folder / "preferences.db.damaged-1"), std::string(2000, 'x').append("1"));
    EXPECT_EQ(readFile(folder / "preferences.db.damaged-2"), std::string(2000, 'x').append("2"));
    EXPECT_THAT(problems, ElementsAre(HasSubstr("damaged-1"), HasSubstr("damaged-2")));
}

TEST_F(StorageTest, ADatabaseThatCannotBeOpenedIsLeftAsItIsAndStopsTheStart) {
    restart().setString("Run", "mine");
    services.reset();
    const std::filesystem::path file = folder / "preferences.db";
    const std::optional<std::string> before = readFile(file);
    // A lock file owned by this account would be refused before the database is reached. Without
    // it, and with the folder open to everyone, the database is the only obstacle.
    std::filesystem::remove(folder / "preferences.lock");
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Root's child becomes another account, which the owner's permissions shut out. Otherwise the
    // child is still the owner, so the owner must lose access as well.
    if (getuid() != 0)
        std::filesystem::permissions(file, std::filesystem::perms::none);

    // The child gives 0 for an error that names the file and the reason, 2 for another message and
    // 1 when the start succeeds. The first letter of "permission" is left out so that either case
    // matches.
    const int status = asAnotherAccount([&] {
        try {
            makeDesktop(options);
        } catch (const StartupError& error) {
            const std::string message = error.what();
            return message.find(file.string()) != std::string::npos &&
                           message.find("ermission denied") != std::string::npos
                       ? 0
                       : 2;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Compared inside EXPECT_TRUE, so that a failure does not print the binary contents.
    EXPECT_TRUE(readFile(file) == before) << "the database has changed";
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.db.damaged-1"));
    EXPECT_EQ(restart().getString("Run"), "mine");

    services.reset();
    std::filesystem::rename(file, folder / "mine.db");
    // A directory under the database's name cannot be opened as a file by any account, root
    // included. It must not be moved aside as a damaged database.
    std::filesystem::create_directory(file);
    EXPECT_THAT([&] { restart(); }, ThrowsMessage<StartupError>(HasSubstr(file.string())));
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.db.damaged-1"));
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(StorageTest, AJournalThatThisAccountMayNotUseIsNamedAsTheFileAtFault) {
    constexpr uid_t kNobody = 65534;
    namespace fs = std::filesystem;
    // SQLite gives these endings to a database's write-ahead log and its shared-memory index.
    for (const char* suffix : {"-wal", "-shm"}) {
        SCOPED_TRACE(suffix);
        restart().setString("Run", "mine");
        services.reset();
        const fs::path file = folder / "preferences.db";
        const fs::path journal = file.string() + suffix;
        fs::remove(folder / "preferences.lock");
        fs::permissions(folder.path(), fs::perms::all);
        ASSERT_FALSE(writeFileAtomically(journal, ""));
        fs::permissions(journal, fs::perms::owner_read | fs::perms::owner_write);
        if (getuid() != 0) {
            fs::permissions(journal, fs::perms::none);
        } else {
            // The other account gets the database itself, so the journal is the only file it is
            // refused.
            ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
        }

        const int status = asAnotherAccount([&] {
            try {
                makeDesktop(options);
            } catch (const StartupError& error) {
                const std::string message = error.what();
                // The colon matters: the database's path is the beginning of the journal's, and a
                // message that named the database would have the colon where the suffix should be.
                return message.starts_with("The game cannot open " + journal.string() + ":") ? 0 : 2;
            }
            return 1;
        });
        EXPECT_EQ(status, 0);
        fs::remove(journal);
        if (getuid() == 0) {
            ASSERT_EQ(::chown(file.c_str(), 0, 0), 0);
        }
        EXPECT_EQ(restart().getString("Run"), "mine");
        services.reset();
    }
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(StorageTest, ALockFileThatThisAccountMayNotOpenIsNamedAsTheFileAtFault) {
    namespace fs = std::filesystem;
    restart().setString("Run", "mine");
    services.reset();
    const fs::path lock = folder / "preferences.lock";
    fs::permissions(folder.path(), fs::perms::all);
    // Here the lock file stays, unlike in the tests above, since it is the one to be refused.
    fs::permissions(lock, getuid() == 0 ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
    const int status = asAnotherAccount([&] {
        try {
            makeDesktop(options);
        } catch (const StartupError& error) {
            return std::string_view(error.what()).starts_with("The game cannot open " + lock.string() + ":") ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
    fs::permissions(lock, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(restart().getString("Run"), "mine");
}

TEST_F(StorageTest, ASecondCopyIsRefusedUnlessItsPreferencesAreThrownAway) {
    restart().setInt("Gold", 1);
    // Puts the value on disk, so that the editor's empty preferences below cannot be explained by
    // a value not yet saved.
    services->preferences().flush();
    EXPECT_THAT([&] { makeDesktop(options); }, ThrowsMessage<StartupError>(HasSubstr("already running")));

    DesktopOptions throwAway = options;
    throwAway.throwAwayPreferences = true;
    // Started beside the running services, not through restart(), which would end them. The 99
    // must not reach the file that the last line reads.
    auto editor = makeDesktop(throwAway);
    EXPECT_FALSE(editor->preferences().hasKey("Gold"));
    editor->preferences().setInt("Gold", 99);
    editor.reset();
    EXPECT_EQ(restart().getInt("Gold"), 1);
}

TEST_F(StorageTest, AFolderThatCannotBeMadeStopsTheStart) {
    ASSERT_FALSE(writeFileAtomically(folder / "file", ""));
    // The parent of this path is a plain file, so no folder can be created below it.
    options.persistentFolder = folder / "file/saves";
    EXPECT_THAT([&] { restart(); }, ThrowsMessage<StartupError>(HasSubstr("file/saves")));
}

TEST_F(StorageTest, AFailedFileWriteLeavesTheOldFileAndNothingElse) {
    const std::filesystem::path file = folder / "stages/Stage1.json";
    ASSERT_FALSE(writeFileAtomically(file, "old"));

    const std::error_code error = (FullDisk(), writeFileAtomically(file, "newer"));
    EXPECT_TRUE(error);
    EXPECT_EQ(readFile(file), "old");
    // The listing shows that the failed write left no partial file beside the old one.
    EXPECT_THAT(listFiles(file.parent_path()), ElementsAre(file));
    EXPECT_EQ(readFile(file.parent_path()), std::nullopt);
}

} // namespace
} // namespace Platform
