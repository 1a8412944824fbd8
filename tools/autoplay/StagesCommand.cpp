/*
 * Plans one job for each stage in a range. A job plays its stage several times in a session of its
 * own and appends JSON lines to its output. The seeds of the plays come from a stream fixed by the
 * seed and the stage number, so they do not depend on which other stages run. A logged error ends
 * the job at once, while stuck plays are counted and fail it only after the report is written.
 */
#include "engine/core/Random.h"
#include "framework/encoding/Json.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/services/ads/GameAdsManager.h"
#include "tools/autoplay/Commands.h"
#include "tools/autoplay/Session.h"
#include "tools/autoplay/StagePlayer.h"

#include <fmt/format.h>

#include <ctime>
#include <stdexcept>

namespace Glimmerstep::Autoplay {

namespace {

struct StageReport {
    int stage = 0;
    int plays = 0;
    int wins = 0;
    /// The plays that ended with 0, 1, 2 and 3 stars.
    std::array<int, 4> stars{};
    std::int64_t scoreSum = 0;
    int stuck = 0;
    double gameSeconds = 0;
    double cpuSeconds = 0;

    JSON_FIELDS(stage, plays, wins, stars, scoreSum, stuck, gameSeconds, cpuSeconds)

    void add(const Outcome& outcome) {
        ++plays;
        wins += outcome.end == Outcome::End::Won;
        stuck += outcome.end == Outcome::End::Stuck;
        // Lost and stuck plays come with 0 stars, so the first slot counts them too; at() throws
        // for a number above 3.
        ++stars.at(outcome.stars);
        scoreSum += outcome.score;
    }
};

struct PlayReport {
    int stage = 0;
    bool won = false;
    int moves = 0;
    int score = 0;

    JSON_FIELDS(stage, won, moves, score)
};

struct Settings {
    int plays;
    int seed;
    bool reportsEachPlay;
};

double cpuSeconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}

void playOneStage(int stageId, const Settings& settings, std::string& output) {
    Session session(settings.seed);
    session.skipLessons();
    GameAdsManager::Instance().noAds();
    // The seed goes in the high half and the stage in the low half: seed 1 with stage 7 gives
    // 4294967303.
    Random seeds(std::uint64_t(settings.seed) << 32 | std::uint64_t(stageId));

    // The clocks go in negated and are added again at the end, so -12 and then 92 leave 80
    // seconds. Booting the session is not counted, but opening the stage for each play is.
    StageReport report{.stage = stageId, .gameSeconds = -frameTime().elapsed(), .cpuSeconds = -cpuSeconds()};
    while (report.plays < settings.plays) {
        // Reseeding here keeps a play's seed independent of how many random numbers the play
        // before it drew.
        randomSource() = Random(seeds.next());
        openStage(session, stageId);
        const Outcome outcome = playStage(session);
        session.requireNoErrors();
        report.add(outcome);
        if (settings.reportsEachPlay)
            output +=
                Json::write(PlayReport{stageId, outcome.end == Outcome::End::Won, outcome.moves, outcome.score}) + '\n';
    }
    report.gameSeconds += frameTime().elapsed();
    report.cpuSeconds += cpuSeconds();
    output += Json::write(report) + '\n';
    if (report.stuck > 0)
        throw std::runtime_error(fmt::format("Stage {} got stuck in {} plays", stageId, report.stuck));
}

// Boots a whole session just to have the stage table loaded.
int lastStageId() {
    const Session session(0);
    return table<StageTable>().maxStage();
}

} // namespace

void openStage(Session& session, int stageId) {
    try {
        session.goToStage(stageId);
    } catch (const std::runtime_error&) {
        // A stage that the game refuses to read never shows, and the game has said why.
        session.requireNoErrors();
        // Reached only when the game logged nothing, so the first exception goes on unchanged.
        throw;
    }
}

std::vector<Job> planStages(Arguments& arguments) {
    const int from = arguments.takeNumber("from", 1);
    const int to = arguments.takeNumber("to", lastStageId());
    const Settings settings{arguments.takeNumber("plays", 10), arguments.takeNumber("seed", 1),
                            arguments.takeText("report", "stages") == "plays"};
    std::vector<Job> jobs;
    // The text of each job is a command that plays its stage alone from the same seeds. A range
    // such as 5 to 4 gives no jobs.
    for (int stage = from; stage <= to; ++stage)
        jobs.push_back(
            {fmt::format("stages --from {0} --to {0} --plays {1} --seed {2}", stage, settings.plays, settings.seed),
             [=](std::string& output) { playOneStage(stage, settings, output); }});
    return jobs;
}

} // namespace Glimmerstep::Autoplay
