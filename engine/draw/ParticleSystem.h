#pragma once

#include "engine/draw/Drawable.h"
#include "engine/draw/Sprite.h"
#include "engine/motion/Curve.h"

namespace Engine {

/// Throws small sprites around its object, and begins anew whenever the object is activated.
class ParticleSystem : public Drawable {
public:
    /// Each particle draws its own value between the two.
    struct Range {
        float min = 0;
        float max = min;
    };

    /// Lengths are in points, in the world too; angles in degrees anticlockwise from the right.
    struct Settings {
        std::string sprite;
        Blend blend = Blend::Additive;
        /// Particles thrown at the beginning.
        int burst = 0;
        /// Particles thrown per second for `duration` seconds, or for ever when it loops.
        float rate = 0;
        float duration = 0;
        bool loops = false;
        bool isUnscaled = false;
        /// The size of the rectangle that particles start in.
        Vec2 area{0};
        Range lifetime{0.6f};
        Range speed;
        Range angle{0, 360};
        Range size{24};
        Range spin;
        Vec2 gravity{0};
        /// How quickly speed is lost, per second.
        float drag = 0;
        /// Each particle takes one of these.
        std::vector<Color> colors{Color::white()};
        /// Factors over a particle's life, from 0 to 1.
        Curve sizeOverLife{{0, 1}};
        Curve alphaOverLife{{0.6f, 1}, {1, 0}};
    };

    explicit ParticleSystem(Settings settings);

    void play();
    /// Throws no more; the particles in flight live on.
    void stop();
    /// True while it throws or any particle lives.
    bool isAlive() const;

    void onActivate() override { play(); }
    void onAnimate() override;
    void draw(DrawList& list, const ObjectView& view) const override;
    std::shared_ptr<Texture> texture() const override { return m_sprite ? m_sprite->texture : nullptr; }

private:
    struct Particle;

    /// Particles are numbered in the order they are thrown. Each is worked out from its number and its age alone,
    /// so that frames which are not drawn cost nothing.
    Particle particle(std::int64_t number) const;
    double birthOf(std::int64_t number) const;
    std::int64_t thrownBy(double time) const;
    std::int64_t oldestThatMayLive() const;

    Settings m_settings;
    SpritePtr m_sprite;
    std::uint64_t m_seed = 0;
    double m_time = 0;
    /// Nothing until it first plays.
    std::optional<double> m_throwsUntil;
};

} // namespace Engine
