#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/Glimmerstep.h"

#include <string>

namespace Glimmerstep {

class BlockData;
class CameraShake;

/// Everything that a field needs of the stage it is played in.
class FieldHost {
public:
    virtual ~FieldHost() = default;

    // Moves, score and missions

    /// The moves left.
    virtual int fieldTurn() const = 0;
    virtual void decreaseFieldTurn(int turn) = 0;
    /// Adds to the stage's score and shows the new total.
    virtual void increasePlayScore(int score) = 0;
    virtual bool isMissionBlock(int blockType) const = 0;
    /// A layer that is neither plain nor a collectible came onto the board. Also called while the stage loads.
    virtual void increaseMissionBlock(int blockType) = 0;
    /// The layer is about to leave the board, and still stands where it was.
    virtual void decreaseMissionBlock(BlockData& blockData, int blockType) = 0;
    virtual bool isClearStage() const = 0;

    // The course of the stage

    /// A turn is over. Sets the field's next case: Ready, BonusMode or GameOver.
    virtual void checkEnd() = 0;
    virtual void resultGame(bool win) = 0;
    /// Reshuffles the board with `GameFieldManager::getShuffleBlocks`, which has blocks to move, carries them to their
    /// new cells and ends with `GameFieldManager::startFreeMatching`.
    virtual void startAutoShuffle() = 0;

    // The screen

    /// The shortest combo that earns the bear.
    virtual int lowestComboCount() const = 0;
    virtual void setComboCount(int count) = 0;
    virtual void playComboBear() = 0;
    virtual void endCombo(float delay) = 0;
    /// Shows a message for `duration` seconds and then calls `onClosed`. False when it could not be opened.
    virtual bool showToast(std::string text, float duration, Action onClosed) = 0;
    virtual void showBonusToast(float duration) = 0;
    /// May be null.
    virtual CameraShake* cameraShake() const = 0;
};

} // namespace Glimmerstep
