#pragma once

#include "engine/core/Math.h"
#include "game/foundation/pools/GameBasePool.h"

#include <string_view>

namespace Engine {
class ParticleSystem;
}

namespace Glimmerstep {

/// The name of the pool of a BlockEffect row; empty for an id of 0 or less.
std::string_view effectPoolName(int effectId);

/// Puts a pooled effect over a point of the board, turned by `rotation` degrees. An effect that is made for the
/// screen (one with a rectangle of its own, measured in points) goes under the play screen's holder of field effects;
/// where there is no such holder it is left where it is.
void placeEffect(Object& effect, Vec2 worldPosition, float rotation, Vec2 scale);

/// A pooled effect on the board. It plays when it is taken from its pool, and goes back by itself.
class BlockEffect : public GameBasePool {
public:
    /// Plays an effect at a place in the world. Null when its pool has none to give.
    static BlockEffect* show(std::string_view poolName, Vec2 position, float rotation = 0);
    static BlockEffect* show(int effectId, Vec2 position, float rotation = 0);

    /// For a template's builder: makes `root` an effect that lasts `duration` seconds, or for a negative one until it
    /// is disposed. Returns the object to put its visuals on.
    static Object& build(Object& root, float duration);

    virtual void initialize(Vec2 pos, float rotation, Vec2 scale);
    Object& effect() const { return *m_effect; }
    float duration() const { return m_duration; }

    void onActivate() override { m_sumDelta = 0; }
    void onAnimate() override;

private:
    Object* m_effect = nullptr;
    float m_duration = 0;
    float m_sumDelta = 0;
};

/// A pooled effect that lasts as long as its particles.
class BlockLineEffect final : public GameBasePool {
public:
    explicit BlockLineEffect(ParticleSystem& particle) : m_particle(particle) {}

    void onLateFrame() override;

private:
    ParticleSystem& m_particle;
};

/// Lets an animation switch off the effect that it is a part of.
class BlockWarpEffect final : public Component {
public:
    void onWarpEvent();
};

} // namespace Glimmerstep
