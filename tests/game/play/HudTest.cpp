#include "engine/draw/Image.h"
#include "engine/motion/Animator.h"
#include "game/play/hud/UIPlayScene.h"
#include "game/services/ads/GameAdsManager.h"
#include "tests/support/game/PlayTest.h"

namespace Glimmerstep {
namespace {

class HudTest : public PlayTest {
protected:
    static UICombo& combo() { return stage().ui().uiCombo(); }
    std::string_view comboState() { return object("Combo/Words").get<Animator>()->currentState(); }
};

TEST_F(HudTest, TheGaugeFillsUpToATenthPastTheLastStarWhichAllLightOnTheirScores) {
    StageSerializeData stars = stageWith(9, kOutOfReach);
    stars.fieldScores = {1000, 2000, 3000};
    startStage(stars);
    Object& gauge = object("Top/Gauge");
    const auto litStars = [&gauge] {
        return std::ranges::count_if(gauge.getAllInChildren<UIPlayTopStar>(), [](const UIPlayTopStar* star) {
            return star->object().find("Lit", Include::ActiveOnly) != nullptr;
        });
    };
    const auto fill = [this] { return object("Top/Gauge/Groove").get<Image>()->fillAmount(); };
    EXPECT_EQ(litStars(), 0);

    const std::pair<int, int> scoresAndStars[] = {{1999, 1}, {2000, 2}, {3000, 3}, {3300, 3}, {9000, 3}};
    for (const auto& [score, lit] : scoresAndStars) {
        field().sendScore(score - stage().playdataController().playScore(), {});
        stepFrames(2);
        EXPECT_EQ(litStars(), lit) << score;
        EXPECT_FLOAT_EQ(fill(), std::min(float(score) / 3300, 1.0f)) << score;
    }
    EXPECT_EQ(textOf("Top/Points"), "9000");
}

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
    combo().setComboCount(lowest + 2);
    runFor(1);
    EXPECT_EQ(comboState(), "ComboText_ing");

    combo().endCombo(1.5f);
    combo().endCombo(0);
    runFor(1.4f);
    EXPECT_EQ(comboState(), "ComboText_ing");
    runFor(0.2f);
    EXPECT_EQ(comboState(), "ComboText_end");
    runFor(0.5f);
    EXPECT_FALSE(isShown("Combo/Words"));
}

} // namespace
} // namespace Glimmerstep
