#include "engine/core/Random.h"
#include "game/data/save/UserSerialize.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/LevelFormula.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"
#include "platform/Preferences.h"
#include "tests/support/platform/Process.h"
#include "tests/support/platform/TempFolder.h"
#include "tools/autoplay/Session.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace Glimmerstep {
namespace {

class KillTest : public testing::Test {
protected:
    ~KillTest() override { munmap(&m_savedCount, sizeof m_savedCount); }

    Autoplay::Session boot() const {
        return Autoplay::Session(1, "en_US", [this](Platform::DesktopOptions options) {
            options.persistentFolder = m_folder.path();
            options.reportProblem = [](const std::string& problem) { ADD_FAILURE() << problem; };
            return Platform::makeDesktopParts(options);
        });
    }

    /// Counts up in two records, the stage's first.
    [[noreturn]] void saveUntilKilled() noexcept {
        // A killed session cannot remove its scratch folder.
        setenv("TMPDIR", m_folder.path().c_str(), 1);
        Autoplay::Session game = boot();
        for (int count = m_savedCount + 1;; ++count) {
            User::Instance().userStageData().SetScore(1, count);
            game.setStars(count);
            m_savedCount = count;
            game.stepFrames();
        }
    }

    void killWhileSaving(std::chrono::microseconds delay) {
        const int before = m_savedCount;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveUntilKilled();
        EXPECT_TRUE(Testing::eventually([&] { return m_savedCount > before; }));
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
    }

    Testing::TempFolder m_folder;
    /// The last count whose saves have returned. It is shared with the child.
    std::atomic<int>& m_savedCount = *static_cast<std::atomic<int>*>(
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

// For a long run, add --gtest_repeat=20 --gtest_shuffle.
TEST_F(KillTest, AGameKilledWhileItSavesStartsAgainWithAllThatWasSaved) {
    Random moments(testing::UnitTest::GetInstance()->random_seed());
    for (int round = 0; round < 10 && !HasFailure(); ++round) {
        killWhileSaving(std::chrono::microseconds(moments.range(0, 100'000)));

        const Autoplay::Session game = boot();
        game.requireNoErrors();
        const int stars = User::Instance().userUserData().Star();
        const int score = User::Instance().userStageData().GetScore(1);
        EXPECT_GE(stars, m_savedCount);
        EXPECT_GE(score, stars);
        EXPECT_LE(score, m_savedCount + 1);
        for (const std::string_view key : eDataKey::Key)
            EXPECT_FALSE(platform().preferences().hasKey(fmt::format("{}.unreadable", key))) << key;
    }
}

/// What a save holds of the player's stars and gold, and of what they bought with them.
struct Holdings {
    /// The stars won in the stages, and those held or paid for dancers: the same when the save is whole.
    int starsWon = 0;
    int starsHeldOrSpent = 0;
    BigInt wallet;
    /// In the order of the clubs' table.
    std::vector<BigInt> boxes;
    /// The price of every dancer level, decoration, gold-box level and club bought.
    BigInt spent;

    static Holdings ofThisPlayer() {
        User& user = User::Instance();
        Holdings holdings{.starsHeldOrSpent = user.userUserData().Star(), .wallet = user.userUserData().Gold()};
        for (const StageRow& stage : table<StageTable>())
            holdings.starsWon += user.userStageData().GetStar(stage.id);
        for (const DancerRow& dancer : table<DancerTable>()) {
            if (!dancer.IsBuy && user.userDancerData().IsBuy(dancer.id))
                holdings.starsHeldOrSpent += dancer.AcceptPrice;
            for (int level = 1; level < user.userDancerData().GetLevel(dancer.id); ++level)
                holdings.spent += LevelFormula::CalcLevelToValue(level, dancer.LevelUpPriceRate, dancer.LevelUpPrice);
        }
        for (const DecoRow& deco : table<DecoTable>())
            if (!deco.IsBuy && user.userDecoData().IsBuy(deco.id))
                holdings.spent += deco.Price;
        for (const ClubRow& club : table<ClubTable>()) {
            if (!club.IsBuy && user.userClubData().IsBuy(club.id))
                holdings.spent += club.ClubPrice;
            holdings.boxes.push_back(user.userClubData().GetCurrentGold(club.id));
            for (int level = 1; level < user.userClubData().GetGoldBoxLevel(club.id); ++level)
                holdings.spent += user.userClubData().GetLevelToPrice(club.id, level);
        }
        return holdings;
    }
};

/// A short career in the automatic player, in a folder of its own under `folder`, under the library that ends it with
/// SIGKILL right after its `killAfter`-th commit (never with 0). Answers the count of commits that it made.
int playCareer(const std::filesystem::path& folder, int killAfter) {
    std::filesystem::create_directories(folder);
    // The address sanitizer of a sanitizer build would otherwise refuse a library loaded before its own.
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    const std::string sanitizer =
        fmt::format("ASAN_OPTIONS={}:verify_asan_link_order=0", sanitizerOptions ? sanitizerOptions : "");
    Testing::Process career({"env", sanitizer, fmt::format("LD_PRELOAD={}", KILL_AFTER_COMMIT_LIBRARY),
                             fmt::format("KILL_AFTER_COMMIT={}", killAfter),
                             "COMMIT_COUNT_FILE=" + (folder / "commits").string(), "TMPDIR=" + folder.string(),
                             GLIMMERSTEP_AUTOPLAY, "career", "--rounds", "3"},
                            folder / "output");
    // The automatic player plays in a process of its own, and reports its end as a crash.
    const std::optional<int> status = career.wait();
    int commits = 0;
    std::ifstream(folder / "commits") >> commits;
    EXPECT_EQ(status, killAfter > 0 ? 1 : 0) << career.output();
    if (killAfter > 0) {
        EXPECT_EQ(commits, killAfter);
    }
    return commits;
}

/// The save that the career left, as the game reads it at its next start.
Holdings holdingsLeftIn(const std::filesystem::path& folder) {
    std::filesystem::path saves;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_directory())
            saves = entry.path();
    const Autoplay::Session game(1, "en_US", [&](Platform::DesktopOptions options) {
        options.persistentFolder = saves;
        return Platform::makeDesktopParts(options);
    });
    game.requireNoErrors();
    return Holdings::ofThisPlayer();
}

// Each kill leaves the save of one commit; two kills in a row, the saves of two commits in a row. Stars are only won
// in stages and paid for dancers; gold moves only from the boxes to the wallet and from there to what it buys.
TEST(CareerKillTest, EveryCommitOfACareerLeavesAWholeSave) {
    const Testing::TempFolder scratch;
    const int commits = playCareer(scratch.path() / "whole", 0);
    ASSERT_GT(commits, 20);
    std::optional<Holdings> before;
    for (int commit = 1; commit <= commits && !testing::Test::HasFailure(); ++commit) {
        const std::filesystem::path folder = scratch.path() / std::to_string(commit);
        playCareer(folder, commit);
        const Holdings after = holdingsLeftIn(folder);
        std::filesystem::remove_all(folder);
        EXPECT_EQ(after.starsWon, after.starsHeldOrSpent) << "after commit " << commit;
        if (before) {
            BigInt collected;
            for (std::size_t club = 0; club < after.boxes.size(); ++club)
                if (before->boxes[club] > after.boxes[club])
                    collected += before->boxes[club] - after.boxes[club];
            EXPECT_EQ(after.wallet + after.spent, before->wallet + before->spent + collected)
                << "from commit " << commit - 1 << " to " << commit;
        }
        before = after;
    }
}

} // namespace
} // namespace Glimmerstep
