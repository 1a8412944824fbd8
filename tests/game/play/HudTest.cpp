/*
 * Checks what the play screen shows for the score, the advert state, the combo and missing table
 * rows. The first tests feed scores and combo counts straight into a running stage, without
 * playing moves, then let frames pass before they read the screen. The parameterised test instead
 * starts before the game has booted, because it edits the tables that booting loads. In each of
 * its cases the missing part must be hidden and logged while its neighbours stay.
 */
#include "engine/draw/Image.h"
#include "engine/motion/Animator.h"
#include "game/data/tables/eAdsSystem.h"
#include "game/play/hud/UIPlayScene.h"
#include "game/services/ads/GameAdsManager.h"
#include "tests/support/game/PlayTest.h"

#include <tuple>

namespace Glimmerstep {
namespace {

class HudTest : public PlayTest {
protected:
    static UICombo& combo() { return stage().ui().uiCombo(); }
    std::string_view comboState() { return object("Combo/Words").get<Animator>()->currentState(); }
};

// The gauge is full at 3300, which is the last threshold of 3000 and a tenth more. A score of 1999
// lights one star and 2000 two, and 9000 leaves the gauge at 1.
TEST_F(HudTest, TheGaugeFillsUpToATenthPastTheLastStarWhichAllLightOnTheirScores) {
    StageSerializeData stars = stageWith(9, kOutOfReach);
    stars.fieldScores = {1000, 2000, 3000};
    startStage(stars);
    Object& gauge = object("Top/Gauge");
    const auto litStars = [&gauge] {
        // A star counts as lit when its "Lit" child is active, so the search has to skip inactive
        // children.
        return std::ranges::count_if(gauge.getAllInChildren<UIPlayTopStar>(), [](const UIPlayTopStar* star) {
            return star->object().find("Lit", Include::ActiveOnly) != nullptr;
        });
    };
    const auto fill = [this] { return object("Top/Gauge/Groove").get<Image>()->fillAmount(); };
    EXPECT_EQ(litStars(), 0);

    const std::pair<int, int> scoresAndStars[] = {{1999, 1}, {2000, 2}, {3000, 3}, {3300, 3}, {9000, 3}};
    for (const auto& [score, lit] : scoresAndStars) {
        // Scores are added to the total, so only the difference is sent: going from 1999 to 2000
        // sends 1.
        field().sendScore(score - stage().playdataController().playScore(), {});
        stepFrames(2);
        EXPECT_EQ(litStars(), lit) << score;
        EXPECT_FLOAT_EQ(fill(), std::min(float(score) / 3300, 1.0f)) << score;
    }
    EXPECT_EQ(textOf("Top/Points"), "9000");
}

// The bar stands above 0 while the banner needs the room. It has to drop at once in the running
// stage, and start low in the next one.
TEST_F(HudTest, TheItemBarTakesTheBannersPlaceOnceTheAdvertsAreBoughtOff) {
    startStage(stageWith(9, kOutOfReach));
    const auto barHeight = [this] { return object("Bottom").anchoredPosition().y; };
    EXPECT_GT(barHeight(), 0);
    GameAdsManager::Instance().noAds();
    EXPECT_EQ(barHeight(), 0);
    screenshot("play-without-adverts");
    startStage(stageWith(9, kOutOfReach));
    EXPECT_EQ(barHeight(), 0);
}

TEST_F(HudTest, TheComboShowsFromTheLowestCountOnAndFadesOnlyAfterItsDelay) {
    startStage(stageWith(9, kOutOfReach));
    const int lowest = UICombo::lowestComboCount();
    // One below the lowest count, a combo neither appears nor leaves an ending behind.
    combo().setComboCount(lowest - 1);
    combo().endCombo(0);
    stepFrames();
    EXPECT_FALSE(isShown("Combo/Words"));

    combo().setComboCount(lowest);
    stepFrames();
    EXPECT_EQ(comboState(), "ComboText_start");
    EXPECT_EQ(textOf("Combo/Words/Count"), std::to_string(lowest));
    combo().setComboCount(lowest + 1);
    stepFrames();
    EXPECT_EQ(comboState(), "ComboText_ing");

    // A combo that goes on before its end shows is not cut short.
    combo().endCombo(1.5f);
    runFor(1);
    // The end was due after 1.5 seconds. The new count comes after 1 second and calls it off, so
    // the words are still running at 2 seconds.
    combo().setComboCount(lowest + 2);
    runFor(1);
    EXPECT_EQ(comboState(), "ComboText_ing");

    combo().endCombo(1.5f);
    // A second end without delay must not shorten the first: at 1.4 seconds the words still stand,
    // at 1.6 they are ending.
    combo().endCombo(0);
    runFor(1.4f);
    EXPECT_EQ(comboState(), "ComboText_ing");
    runFor(0.2f);
    EXPECT_EQ(comboState(), "ComboText_end");
    runFor(0.5f);
    EXPECT_FALSE(isShown("Combo/Words"));
}

/// A row that the play screen names by a constant of the code, gone from its table.
struct MissingPlayRow {
    const char* name;
    std::vector<std::tuple<const char*, int, int, const char*>> edits; ///< Table, id, column, value ("" drops the row).
    // Text that has to occur in the log.
    const char* logged;
    bool isOutOfMoves; ///< Else the item shop is opened over the stage.
    std::vector<const char*> hidden;
    std::vector<const char*> kept;
};

// GoogleTest finds this by the type of its argument and prints the name in place of the raw bytes,
// so it has to stay in the namespace of the struct.
void PrintTo(const MissingPlayRow& row, std::ostream* out) {
    *out << row.name;
}

class MissingPlayRowTest : public PlayTest, public testing::WithParamInterface<MissingPlayRow> {
protected:
    // The game is left unbooted so that the edits come before the tables are loaded.
    MissingPlayRowTest() : PlayTest(Player::NotBooted) {}
};

// The paths in the hidden list belong to the missing row. The kept ones are close by on the same
// screen, which shows that only the broken part was left out.
INSTANTIATE_TEST_SUITE_P(
    Rows, MissingPlayRowTest,
    testing::Values(
        // The offer and the reward that name the item are pointed elsewhere, so that the tables still load.
        MissingPlayRow{"Item",
                       {{"ItemShop", 5, 7, "4"}, {"RewardItem", 7, 4, "0"}, {"Item", 5, 0, ""}},
                       "Failed ItemTable getRow(), 5 is not found",
                       false,
                       {"Items/DestroyCross", "Owned5"},
                       {"Items/ChangeBlock", "Owned4", "UIItemShopWindow"}},
        MissingPlayRow{"MovesAdvert",
                       {{"AdsSystem", static_cast<int>(eAdsSystem::PlayMoves), 0, ""}},
                       "Failed AdsSystemTable getRow(), 5 is not found",
                       true,
                       {"UIOutOfMovesWindow/Continue"},
                       {"UIOutOfMovesWindow/GiveUp"}}));

TEST_P(MissingPlayRowTest, IsLoggedAndLeftOutOfTheScreen) {
    const MissingPlayRow& missing = GetParam();
    // The edits are applied in their order, and an empty value drops the whole row.
    for (const auto& [table, id, column, value] : missing.edits)
        if (*value == '\0')
            editRow(table, id);
        else
            editRow(table, id, column, value);
    boot();
    skipLessons();
    clearStages(kStage - 1);
    // With a single move, one playMove is enough to reach the window for running out.
    startStage(stageWith(1, kOutOfReach));
    if (missing.isOutOfMoves) {
        playMove();
        waitForWindow(eWindow::OutOfMoves);
    } else {
        windows().openItemShopWindow();
        waitForWindow(eWindow::Item);
    }
    EXPECT_TRUE(hasLogged(missing.logged));
    takeErrors();
    screenshot(fmt::format("without-row-{}", missing.name));
    for (const char* path : missing.hidden)
        EXPECT_FALSE(isShown(path)) << path;
    for (const char* path : missing.kept)
        EXPECT_TRUE(isShown(path)) << path;
}

} // namespace
} // namespace Glimmerstep
