#include "engine/core/Random.h"
#include "game/data/save/UserSerialize.h"
#include "game/data/user/User.h"
#include "platform/Preferences.h"
#include "tests/app/Process.h"
#include "tests/support/platform/TempFolder.h"
#include "tools/autoplay/Session.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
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

} // namespace
} // namespace Glimmerstep
