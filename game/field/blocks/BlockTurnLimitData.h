#pragma once

#include "game/field/blocks/SimpleBlocks.h"

namespace Engine {
class Text;
}

namespace Glimmerstep {

/// A coloured block that counts the turns down. The stage is lost while one stands at 0.
class BlockTurnLimitData final : public BlockNormalData {
public:
    static void build(Object& root);

    void initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) override;
    void Dispose() override;
    BlockDataCreateData exportBlockDataCreateData() const override;
    void doneMatching() override;
    void turnEnd() override;

    int baseTurnLimit() const { return m_baseTurnLimit; }
    int turnLimit() const { return m_turnLimit; }
    /// Also shows the number and starts or stops the warning.
    void setTurnLimit(int turns);
    void setText(int number);
    /// Pulses while few turns are left, unless the block is covered: the block swells, glows red and so does its
    /// number.
    void checkColor();

    /// Masks do not hide the number, so it fades while the block slides through a warp.
    void fadeOutText(float duration);
    void showText(bool isShown);

private:
    void stopWarning();
    Routine coCheckColor();

    Text* m_text = nullptr;
    /// The red halo behind the block.
    Object* m_warning = nullptr;
    int m_baseTurnLimit = 0;
    int m_turnLimit = 0;
};

} // namespace Glimmerstep
