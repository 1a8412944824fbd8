#pragma once

#include "engine/motion/Animator.h"
#include "game/field/grid/BlockSwapData.h"
#include "game/play/items/ItemAction.h"

namespace Glimmerstep {

/// Hits one chosen block once.
class ItemActionHammer final : public ItemAction {
    Routine coRun() override;
    void hit(Block& cell);
};

/// The hammer as it swings down on its object's position. It goes away by itself.
class ItemHammerEffect final : public Component {
public:
    static void build(Object& root);

    /// `callback` runs at the moment of the blow.
    void initialize(Action callback) { m_callback = std::move(callback); }

private:
    void onParticleEvent();

    Ref<Object> m_particle;
    Action m_callback;
};

/// Hits the four blocks beside a chosen one.
class ItemActionDestroyCross final : public ItemAction {
public:
    static constexpr float kFuseSeconds = 1.2f;

private:
    /// The cells across and upright through the chosen one, which the blast may reach.
    using Arms = std::array<std::vector<Block*>, 2>;

    Routine coRun() override;
    void blastAround(const Block& centre, const Arms& arms);
};

/// Paints a few random plain blocks into line blocks of their own colour.
class ItemActionChangeColor final : public ItemAction {
    Routine coRun() override;
    void paint(Block& cell);
};

/// Whirls the blocks together and deals them out anew. The field also starts one by itself when no move is left.
class ItemActionShuffle final : public ItemAction {
    Routine coRun() override;
    Routine coMoveAll(std::vector<BlockDataRef> layers, bool isToCentre);
};

/// Swaps two neighbours that the player drags across, whether or not they then match.
class ItemActionChangeBlock final : public ItemAction {
public:
    static constexpr float kGrabSeconds = 0.6f;
    static constexpr float kLetGoSeconds = 0.35f;

    static void build(Object& root);

private:
    Routine coRun() override;
    /// The pair that the pointer names in this frame, if it may be swapped.
    std::optional<BlockSwapData> findPair();

    Curve m_moveAccel;
    /// On the bear's hand.
    Ref<Animator> m_ani;
};

} // namespace Glimmerstep
