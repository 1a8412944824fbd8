#include "framework/encoding/Json.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "tools/autoplay/Commands.h"
#include "tools/autoplay/Session.h"
#include "tools/autoplay/StagePlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Glimmerstep::Autoplay {

namespace {

struct Milestone {
    std::string milestone;
    /// With the game open.
    int playMinutes = 0;
    /// With the waits for hearts too.
    int totalMinutes = 0;
    int stage = 0;

    JSON_FIELDS(milestone, playMinutes, totalMinutes, stage)
};

/// A new player who wins every stage and buys every club. They visit the clubs after each play, leave the game while
/// they have no hearts, and never spend money, use an item or choose to watch an advert.
class Career : public Session {
public:
    Career(int seed, std::string& output) : Session(seed), m_output(output) {}

    void run();

private:
    static UserUserData& wallet() { return User::Instance().userUserData(); }
    static UserClubData& clubs() { return User::Instance().userClubData(); }
    static UserDancerData& dancers() { return User::Instance().userDancerData(); }
    static UserStageData& stages() { return User::Instance().userStageData(); }
    static const ClubRow* nextClub();

    /// Presses a button, after whatever has come up in front of it.
    void tap(std::string_view name);
    void clearInterruptions();
    void followTutorial();
    void playNextStage();
    void waitForHearts();
    void tendClubs();
    void tendClub(const ClubRow& club, bool isSaving);
    void report(std::string milestone);

    std::string& m_output;
    TimeSpan m_timeAway{};
};

const ClubRow* Career::nextClub() {
    for (const ClubRow& club : table<ClubTable>()) {
        if (!clubs().IsBuy(club.id))
            return &club;
    }
    return nullptr;
}

void Career::report(std::string milestone) {
    const auto minutes = [](TimeSpan span) { return int(std::chrono::floor<std::chrono::minutes>(span).count()); };
    const TimeSpan total = wallClock().now() - defaultStartTime();
    m_output += Json::write(Milestone{std::move(milestone), minutes(total - m_timeAway), minutes(total),
                                      stages().GetLatestStageId()}) +
                '\n';
}

void Career::clearInterruptions() {
    for (const char* way : {"InterstitialCard/Close", "UIMessageWindow/No", "UIPauseMessageWindow/Resume"}) {
        if (isShown(way)) {
            press(way);
            runFor(1);
        }
    }
}

void Career::tap(std::string_view name) {
    constexpr int kPatienceSeconds = 60;
    for (int waited = 0; waited < kPatienceSeconds; ++waited) {
        runFor(1);
        clearInterruptions();
        if (isShown(name) && canPress(object(name)))
            return click(screenPointOf(object(name)));
    }
    throw std::runtime_error(fmt::format("\"{}\" cannot be pressed", name));
}

void Career::followTutorial() {
    while (TutorialManager::Instance().isRunning()) {
        runFor(2);
        click({360, 640});
        runFor(1);
    }
}

void Career::waitForHearts() {
    constexpr std::chrono::minutes kBreak(50);
    if (wallet().Heart() > 0)
        return;
    stayAway(kBreak);
    m_timeAway += kBreak;
}

void Career::playNextStage() {
    constexpr float kThinkingSeconds = 3;
    const int stageId = stages().GetLatestStageId();
    tap("Bottom/Play");
    waitForScene(eScene::WorldMap);
    if (TutorialManager::Instance().isRunning()) {
        followTutorial();
    } else {
        tap(fmt::format("Stage{}", stageId));
        tap("UIStageWindow/Start");
    }
    waitForScene(eScene::Play);
    const Outcome::End end = playStage(*this, kThinkingSeconds).end;
    if (end == Outcome::End::Stuck)
        throw std::runtime_error(fmt::format("Stage {} got stuck", stageId));
    if (end == Outcome::End::Lost)
        tap("GiveUp");
    tap("UIStageWindow/Close");
    waitForScene(eScene::WorldMap);
    tap("Bottom/Club");
    waitForScene(eScene::Lobby);
    if (end == Outcome::End::Won && stageId % 10 == 0)
        report(fmt::format("stage {}", stageId));
}

void Career::tendClub(const ClubRow& club, bool isSaving) {
    tap(fmt::format("ClubTile{}", club.id));
    const bool hadOverflowed = clubs().IsMaxGoldBox(club.id);
    tap("Collect");
    for (const DancerRow* dancer : tables().getDancerRowsByClub(club.id)) {
        const std::string button = fmt::format("Dancer{}Button", dancer->id);
        if (!dancers().IsBuy(dancer->id) && stages().IsClearStage(dancer->conditionStageId) &&
            wallet().Star() >= dancer->AcceptPrice)
            tap(button);
        // While saving for a club, only small change is spent.
        while (dancers().IsBuy(dancer->id) && !dancers().IsMaxLevel(dancer->id) &&
               wallet().IsDecreaseGold(dancers().GetLevelUpPrice(dancer->id) * (isSaving ? 20 : 3)))
            tap(button);
    }
    if (hadOverflowed && clubs().GetGoldBoxLevel(club.id) < clubs().GetGoldBoxMaxLevel(club.id) &&
        wallet().IsDecreaseGold(clubs().GetGoldBoxPrice(club.id))) {
        tap("GoldBox/Extend");
        tap(fmt::format("GoldBoxList/Row{}/Buy", club.id));
        tap("UILobbyShopWindow/Close");
    }
}

void Career::tendClubs() {
    const ClubRow* next = nextClub();
    const bool isSaving = next && clubs().isCanBuy(next->OpenConditionClubIdx);
    for (const ClubRow& club : table<ClubTable>()) {
        if (clubs().IsBuy(club.id))
            tendClub(club, isSaving);
    }
    if (isSaving && wallet().IsDecreaseGold(next->ClubPrice)) {
        tap(fmt::format("ClubTile{}", next->id));
        tap("UIClubWindow/Buy");
        report(fmt::format("club {}", next->id));
    }
}

void Career::run() {
    constexpr int kMostRounds = 1000;
    tap("Start");
    tap("Skip");
    waitForScene(eScene::Lobby);
    followTutorial();
    tap("UILobbyShopWindow/Close");

    const int lastStage = table<StageTable>().maxStage();
    for (int round = 0; nextClub() || !stages().IsClearStage(lastStage); ++round) {
        if (round == kMostRounds)
            throw std::runtime_error("The career does not end");
        if (stages().IsClearStage(lastStage)) {
            runFor(60);
        } else {
            waitForHearts();
            playNextStage();
        }
        tendClubs();
        requireNoErrors();
    }
    report("finished");
}

} // namespace

std::vector<Job> planCareer(Arguments& arguments) {
    const int seed = arguments.takeNumber("seed", 1);
    return {{fmt::format("career --seed {}", seed), [seed](std::string& output) { Career(seed, output).run(); }}};
}

} // namespace Glimmerstep::Autoplay
