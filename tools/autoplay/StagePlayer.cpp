/*
 * Plays a stage by turns: it waits until the board or an advertisement needs the player, then
 * closes the advertisement, reads the result or drags the swap that chooseSwap picks. The outcome
 * starts as Stuck and only a game-over board changes that, so a wait that runs out, a board with
 * no swap and the move limit all end as Stuck.
 */
#include "tools/autoplay/StagePlayer.h"

#include "game/field/GameFieldManager.h"
#include "game/play/PlayScene.h"
#include "game/services/ads/GameAdsManager.h"
#include "tools/autoplay/SwapChooser.h"

namespace Glimmerstep::Autoplay {

namespace {

using FieldCase = FieldStateMachine::eCase;

/// A board that is busy for longer than this is stuck. A bonus of thirty moves takes about a minute.
constexpr float kLongestWaitSeconds = 600;
constexpr int kMostMoves = 500;

PlayScene& stage() {
    return *Ref(PlayScene::current());
}

} // namespace

bool makeMove(Driver& driver) {
    const GameFieldManager& field = stage().fieldMgr();
    const PlayDataController& playData = stage().playdataController();
    // A block type is wanted while its mission count is above zero, so the choice shifts as the
    // counts change.
    const auto swap = chooseSwap(field, [&](int blockType) { return playData.getMissionBlockCount(blockType) > 0; });
    if (!swap)
        return false;
    const auto pointOf = [&](Coord cell) { return Driver::screenPointOf(field.getBlock(cell)->object()); };
    driver.drag(pointOf(swap->begin()), pointOf(swap->end()), 3);
    return true;
}

Outcome playStage(Driver& driver, float thinkingSeconds) {
    const GameFieldManager& field = stage().fieldMgr();
    const auto needsPlayer = [&] {
        return field.isIn(FieldCase::Ready) || field.isIn(FieldCase::GameOver) ||
               GameAdsManager::Instance().isShowing();
    };
    Outcome outcome;
    while (outcome.moves < kMostMoves && driver.runUntil(needsPlayer, kLongestWaitSeconds)) {
        // Tested before the board, since both can need the player at once and the card has to go
        // before a swap is tried.
        if (GameAdsManager::Instance().isShowing()) {
            driver.press("InterstitialCard/Close");
            driver.runFor(1);
        } else if (field.isIn(FieldCase::GameOver)) {
            outcome.end = stage().isClearStage() ? Outcome::End::Won : Outcome::End::Lost;
            break;
        } else {
            driver.runFor(thinkingSeconds);
            if (!makeMove(driver))
                break;
            ++outcome.moves;
        }
    }
    outcome.score = stage().playdataController().playScore();
    // The stars are read only after a win; a lost or stuck play reports 0.
    outcome.stars = outcome.end == Outcome::End::Won ? stage().playdataController().getStar() : 0;
    return outcome;
}

} // namespace Glimmerstep::Autoplay
