/*
 * Plays whole careers of a simulated player, one for each seed, and writes their progress as lines
 * of JSON. planCareer turns the options into jobs, and each job builds a Career and runs it. A
 * round plays the next stage and then tends the clubs: it collects, hires and buys. The player
 * acts by pressing named buttons, while decisions and checks read the user data directly. Time
 * spent away for hearts is kept apart from play time, and a finished career ends with the waits
 * found between its visits.
 */
#include "framework/encoding/Json.h"
#include "game/club/Club.h"
#include "game/club/ClubManager.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "tools/autoplay/Commands.h"
#include "tools/autoplay/Offers.h"
#include "tools/autoplay/Session.h"
#include "tools/autoplay/StagePlayer.h"
#include "tools/autoplay/Waits.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <ranges>
#include <stdexcept>

namespace Glimmerstep::Autoplay {

namespace {

// One line of the report, stamped with both clocks at the moment it is written.
struct Milestone {
    int seed = 0;
    std::string milestone;
    /// With the game open.
    int playMinutes = 0;
    /// With the waits for hearts too.
    int totalMinutes = 0;
    int stage = 0;

    JSON_FIELDS(seed, milestone, playMinutes, totalMinutes, stage)
};

struct Settings {
    int seed;
    // Adds a line for each visit before the waits.
    bool reportsEachVisit;
    /// How many of the longest waits are reported.
    int waits;
    /// Visits to the clubs after which the player stops; 0 for the whole career.
    int rounds = 0;
};

/// A new player who wins every stage and buys every club. They visit the clubs after each play and buy what they can,
/// the cheapest first, except that once the next club is on sale they save for it. They leave the game while they have
/// no hearts, and never spend money, use an item or choose to watch an advert.
class Career : public Session {
public:
    Career(const Settings& settings, std::string& output)
        : Session(settings.seed), m_settings(settings), m_output(output) {}

    void run();

private:
    static UserUserData& wallet() { return User::Instance().userUserData(); }
    static UserClubData& clubs() { return User::Instance().userClubData(); }
    static UserDancerData& dancers() { return User::Instance().userDancerData(); }
    static UserStageData& stages() { return User::Instance().userStageData(); }
    static const ClubRow* nextClub();

    /// Presses a button once it is at rest, after whatever has come up in front of it. A press on a moving one can
    /// miss.
    void tap(std::string_view name);
    void clearInterruptions();
    void followTutorial();
    void playNextStage();
    void waitForHearts();
    void tendClubs();
    void show(int clubId);
    void hire();
    /// The club on sale once it can be paid for, or else the cheapest thing that this player is willing to buy now.
    static std::optional<Offer> nextPurchase();
    void buy(const Offer& offer);
    void buyInShop(std::string_view tab, std::string_view button);
    Visit arrive();
    TimeSpan playTime() const;
    void report(std::string milestone);
    void reportWaits();

    Settings m_settings;
    // Belongs to whoever runs the job and must outlive the career.
    std::string& m_output;
    // The sum of all breaks for hearts, which playTime leaves out.
    TimeSpan m_timeAway{};
    std::vector<Visit> m_visits;
    // The last club announced as on sale, so that each is reported once and not at every visit.
    int m_clubOnSale = 0;
};

// The first club in table order that the player does not own, or null once all are owned, which is
// half of the condition for ending the career.
const ClubRow* Career::nextClub() {
    for (const ClubRow& club : table<ClubTable>()) {
        if (!clubs().IsBuy(club.id))
            return &club;
    }
    return nullptr;
}

// The game's clock runs through the breaks as well. With 180 minutes gone and two breaks of 50,
// this gives 80.
TimeSpan Career::playTime() const {
    return wallClock().now() - defaultStartTime() - m_timeAway;
}

// Keeps the fraction, unlike report, which rounds down to whole minutes.
float minutesOf(TimeSpan span) {
    return std::chrono::duration<float, std::chrono::minutes::period>(span).count();
}

void Career::report(std::string milestone) {
    const auto minutes = [](TimeSpan span) { return int(std::chrono::floor<std::chrono::minutes>(span).count()); };
    m_output += Json::write(Milestone{m_settings.seed, std::move(milestone), minutes(playTime()),
                                      minutes(playTime() + m_timeAway), stages().GetLatestStageId()}) +
                '\n';
}

// Play time at the end is passed along with the visits, so the stretch after the last visit has an
// end too.
void Career::reportWaits() {
    const std::vector<Wait> waits = findWaits(m_visits, minutesOf(playTime()));
    if (m_settings.reportsEachVisit) {
        for (const Visit& visit : m_visits)
            m_output += Json::write(visit) + '\n';
    }
    // take keeps the first entries, or all of them when there are fewer than asked for.
    for (const Wait& wait : waits | std::views::take(m_settings.waits))
        m_output += Json::write(wait) + '\n';
}

// Closes whatever may cover the screen, giving each window a second to go away before looking for
// the next. Message windows are answered with No, so nothing is agreed to by accident.
void Career::clearInterruptions() {
    for (const char* way : {"InterstitialCard/Close", "UIMessageWindow/No", "UIPauseMessageWindow/Resume"}) {
        if (isShown(way)) {
            press(way);
            runFor(1);
        }
    }
}

// Tries up to 60 times, and each try lets the game run for a second and clears the screen first.
// The limit counts tries, not seconds, since a press also waits for the button to settle.
void Career::tap(std::string_view name) {
    constexpr int kPatienceSeconds = 60;
    constexpr float kSettlingSeconds = 2;
    for (int waited = 0; waited < kPatienceSeconds; ++waited) {
        runFor(1);
        clearInterruptions();
        if (!isShown(name) || !canPress(object(name)))
            continue;
        try {
            // A successful press ends the method here; a failed one throws and leads to the next
            // try.
            return press(name, kSettlingSeconds);
        } catch (const std::runtime_error&) {
            // Something came up in front of it while it settled.
        }
    }
    throw std::runtime_error(fmt::format("\"{}\" cannot be pressed", name));
}

// Answers every step with a click at the same point, with pauses so that the step can appear and
// then react.
void Career::followTutorial() {
    while (TutorialManager::Instance().isRunning()) {
        runFor(2);
        click({360, 640});
        runFor(1);
    }
}

// Returns at once while a heart is left. Otherwise the player stays away for 50 minutes, which
// count towards the total time but not the play time, and must come back to at least one heart.
void Career::waitForHearts() {
    constexpr std::chrono::minutes kBreak(50);
    constexpr int kPatienceSeconds = 60;
    if (wallet().Heart() > 0)
        return;
    stayAway(kBreak);
    m_timeAway += kBreak;
    // The break reaches the hearts once the pause window is closed.
    for (int waited = 0; GameUIManager::Instance().isOpenedPauseWindow() && waited < kPatienceSeconds; ++waited) {
        runFor(1);
        clearInterruptions();
    }
    if (wallet().Heart() == 0)
        throw std::runtime_error(fmt::format("No heart came back in a break of {} minutes", kBreak.count()));
}

// Starts and ends in the lobby, which the next round relies on. A stage that is lost is given up
// without an error, and the next round asks again which stage is due.
void Career::playNextStage() {
    constexpr float kThinkingSeconds = 3;
    // Read before playing, because a win can move the latest stage on, and the report below must
    // name the one just played.
    const int stageId = stages().GetLatestStageId();
    tap("Bottom/Play");
    waitForScene(eScene::WorldMap);
    // A running tutorial leads into the stage by itself, so the stage's own buttons are pressed
    // only without one.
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
    // Every tenth stage is a milestone, and only when won: 10, 20, 30 and so on.
    if (end == Outcome::End::Won && stageId % 10 == 0)
        report(fmt::format("stage {}", stageId));
}

// Presses the tile only when another club is in view, and is called before using a button that
// belongs to one club.
void Career::show(int clubId) {
    if (ClubManager::Instance().Current()->Id() != clubId)
        tap(fmt::format("ClubTile{}", clubId));
}

std::optional<Offer> Career::nextPurchase() {
    // While saving for a club, only small change is spent.
    constexpr int kSavingShare = 20;
    const std::vector<Offer> offers = goldOffers();
    const auto club = std::ranges::find(offers, Offer::Kind::Club, &Offer::kind);
    if (club != offers.end() && wallet().IsDecreaseGold(club->price))
        return *club;
    // With a club on sale, an offer must cost at most a twentieth of the gold: one at 200 is
    // bought only if 4000 could be paid. With no club on sale the share is 1, and being able to
    // pay is enough.
    const int share = club != offers.end() ? kSavingShare : 1;
    for (const Offer& offer : offers) {
        // Only the first offer that is not a club is judged. The offers come cheapest first, so if
        // this one is too dear, the later ones are as well.
        if (offer.kind != Offer::Kind::Club)
            return wallet().IsDecreaseGold(offer.price * share) ? std::optional(offer) : std::nullopt;
    }
    return std::nullopt;
}

// Records what the player finds on coming to the clubs, and collects the gold on the way. The time
// is taken first, since the presses below use up play time. The field keptGold is left for
// tendClubs to fill in.
Visit Career::arrive() {
    Visit visit{.seed = m_settings.seed, .playMinutes = minutesOf(playTime()), .stage = stages().GetLatestStageId()};
    for (const ClubRow& club : table<ClubTable>()) {
        visit.clubs += clubs().IsBuy(club.id);
        // Full boxes are counted before Collect empties them.
        visit.fullBoxes += clubs().IsBuy(club.id) && clubs().IsMaxGoldBox(club.id);
        if (clubs().IsBuy(club.id) && clubs().GetCurrentGold(club.id) > 0) {
            show(club.id);
            tap("Collect");
        }
    }
    // Read after the collecting, so it is the gold that the player can spend on this visit.
    visit.gold = wallet().Gold();
    visit.goldPerMinute = goldPerMinute();
    if (const std::vector<Offer> offers = goldOffers(); !offers.empty()) {
        visit.cheapest = offers.front().name();
        visit.cheapestPrice = offers.front().price;
    }
    // Hires are named before purchases, in the order in which tendClubs makes them. If neither is
    // possible, the field stays empty.
    if (const auto hires = affordableHires(); !hires.empty())
        visit.affordable = fmt::format("hire dancer {}", hires.front()->id);
    else if (const std::optional<Offer> purchase = nextPurchase())
        visit.affordable = purchase->name();
    return visit;
}

void Career::hire() {
    for (const DancerRow* dancer : affordableHires()) {
        // The list was made before the first hire, and each hire uses up stars. With 5 stars and
        // two dancers at 3 each, both are listed, but the second is skipped once 2 are left.
        if (wallet().Star() >= dancer->AcceptPrice) {
            show(dancer->ClubIdx);
            tap(fmt::format("Dancer{}Button", dancer->id));
        }
    }
}

// Closes the shop after each purchase, so the next one again starts from the lobby.
void Career::buyInShop(std::string_view tab, std::string_view button) {
    tap("Bottom/Shop");
    tap(tab);
    tap(button);
    tap("UILobbyShopWindow/Close");
}

// Goes to the offer's club, presses the button for its kind and then compares the wallet with the
// price. Gold must fall by exactly that much, so a press without effect or a different charge ends
// the career with an error.
void Career::buy(const Offer& offer) {
    const std::string name = offer.name();
    const BigInt goldBefore = wallet().Gold();
    show(offer.club);
    switch (offer.kind) {
    case Offer::Kind::Upgrade: tap(fmt::format("Dancer{}Button", offer.id)); break;
    case Offer::Kind::Decoration: buyInShop("DecoTab", fmt::format("DecoList/Row{}/Buy", offer.id)); break;
    case Offer::Kind::GoldBox: buyInShop("GoldBoxTab", fmt::format("GoldBoxList/Row{}/Buy", offer.id)); break;
    case Offer::Kind::Club:
        tap("UIClubWindow/Buy");
        report(name);
        break;
    }
    if (wallet().Gold() != goldBefore - offer.price)
        throw std::runtime_error(
            fmt::format("Buying {} for {} took {} of {}", name, offer.price, goldBefore - wallet().Gold(), goldBefore));
}

// One visit: record and collect, hire, then buy until nothing suits. The visit is stored only at
// the end, when the gold left over is known.
void Career::tendClubs() {
    Visit visit = arrive();
    hire();
    // Listed after hiring and before buying, so that a club is announced as on sale even if it is
    // bought in this same visit.
    const std::vector<Offer> offers = goldOffers();
    if (const auto club = std::ranges::find(offers, Offer::Kind::Club, &Offer::kind);
        club != offers.end() && club->id != m_clubOnSale) {
        m_clubOnSale = club->id;
        report(fmt::format("club {} on sale", club->id));
    }
    // Asked again after each purchase, because the gold, the offers and the saving rule may all
    // have changed.
    while (const std::optional<Offer> purchase = nextPurchase())
        buy(*purchase); // NOLINT(bugprone-unchecked-optional-access): clang-tidy 16 misses the loop's own check
    visit.keptGold = wallet().Gold();
    m_visits.push_back(std::move(visit));
}

void Career::run() {
    constexpr int kMostRounds = 1000;
    tap("Start");
    tap("Skip");
    waitForScene(eScene::Lobby);
    followTutorial();
    // The tutorial ends with the shop open, and the rounds start from the lobby.
    tap("UILobbyShopWindow/Close");

    const int lastStage = table<StageTable>().maxStage();
    // Goes on until every club is owned and the last stage is cleared, whichever comes later.
    for (int round = 0; nextClub() || !stages().IsClearStage(lastStage); ++round) {
        // With 3 rounds allowed, rounds 0, 1 and 2 are played and the career stops here before a
        // fourth.
        if (round == m_settings.rounds && m_settings.rounds > 0)
            return report("stopped");
        // Turns a career that makes no progress into an error instead of an endless run.
        if (round == kMostRounds)
            throw std::runtime_error("The career does not end");
        if (stages().IsClearStage(lastStage)) {
            // With no stage left to play, the player just lets a minute pass so that the clubs
            // earn gold for the rest.
            runFor(60);
        } else {
            waitForHearts();
            playNextStage();
        }
        tendClubs();
        requireNoErrors();
    }
    report("finished");
    reportWaits();
}

} // namespace

// Seed 5 with 3 runs gives jobs for seeds 5, 6 and 7, and 0 runs give none. Any report other than
// "visits" leaves out the lines for each visit. Options that are not taken here stay in arguments.
std::vector<Job> planCareer(Arguments& arguments) {
    const int firstSeed = arguments.takeNumber("seed", 1);
    const int runs = arguments.takeNumber("runs", 1);
    Settings settings{.reportsEachVisit = arguments.takeText("report", "milestones") == "visits",
                      .waits = arguments.takeNumber("waits", 5),
                      .rounds = arguments.takeNumber("rounds", 0)};
    std::vector<Job> jobs;
    // Each job copies the settings, because the loop goes on changing the seed and the job runs
    // later. The game itself is built only when the job runs.
    for (settings.seed = firstSeed; settings.seed < firstSeed + runs; ++settings.seed)
        jobs.push_back({fmt::format("career --seed {}", settings.seed),
                        [settings](std::string& output) { Career(settings, output).run(); }});
    return jobs;
}

} // namespace Glimmerstep::Autoplay
