/*
 * Works out a spray of sprites afresh for each frame from a seed, a clock and the time at which
 * throwing ends. Playing sets all three, animating moves the clock on, and stopping brings the end
 * forward. Drawing and the test for life both walk the numbers from the oldest that may live to
 * the last one thrown, and skip those that have died.
 */
#include "engine/draw/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawList.h"

#include <limits>

namespace Engine {
namespace {

/// How far a body has come after `seconds` under drag, for each unit of its first speed and of its acceleration.
struct Travel {
    float bySpeed;
    float byAcceleration;
};

// Solves motion under a drag proportional to speed. With drag 2 after 1 second, a unit of speed
// has carried the body about 0.43 and a unit of acceleration about 0.28. Near zero drag the
// divisions would lose precision, so the plain formulas take over.
Travel travelAfter(float seconds, float drag) {
    constexpr float kNegligibleDrag = 0.01f;
    if (drag < kNegligibleDrag)
        return {seconds, seconds * seconds / 2};
    const float bySpeed = -std::expm1(-drag * seconds) / drag;
    return {bySpeed, (seconds - bySpeed) / drag};
}

} // namespace

struct ParticleSystem::Particle {
    /// From 0 when it is thrown to 1 when it dies.
    float life = 0;
    Vec2 position{0};
    float rotation = 0;
    float size = 0;
    Color color;
};

ParticleSystem::ParticleSystem(Settings settings)
    : m_settings(std::move(settings)), m_sprite(requireSprite(m_settings.sprite)) {
    setBlend(m_settings.blend);
}

void ParticleSystem::play() {
    m_seed = cosmeticRandom().next();
    m_time = 0;
    m_throwsUntil = m_settings.loops ? std::numeric_limits<double>::infinity() : m_settings.duration;
}

// The earlier end wins, so stopping after the duration has run out does not lengthen it.
void ParticleSystem::stop() {
    if (m_throwsUntil)
        m_throwsUntil = std::min(*m_throwsUntil, m_time);
}

bool ParticleSystem::isAlive() const {
    if (!m_throwsUntil)
        return false;
    // Between two throws no particle may be in flight, yet more are to come.
    if (m_settings.rate > 0 && m_time < *m_throwsUntil)
        return true;
    for (std::int64_t number = oldestThatMayLive(); number < thrownBy(m_time); ++number)
        if (particle(number).life < 1)
            return true;
    return false;
}

void ParticleSystem::onAnimate() {
    m_time += m_settings.isUnscaled ? frameTime().unscaledDelta() : frameTime().delta();
}

void ParticleSystem::draw(DrawList& list, const ObjectView& view) const {
    if (!m_sprite || !m_throwsUntil)
        return;
    const Transform toScreen = view.toScreen * Transform::of(Vec2(0), 0, Vec2(view.unitsPerPoint));
    // The longer side becomes 1, so a particle's size is the length of that side: a 64 by 32
    // sprite at size 24 covers 24 by 12 points.
    const Rect shape = Rect::around(Vec2(0), m_sprite->size / std::max(m_sprite->size.x, m_sprite->size.y));
    for (std::int64_t number = oldestThatMayLive(), end = thrownBy(m_time); number < end; ++number) {
        const Particle flying = particle(number);
        if (flying.life >= 1)
            continue;
        const Vec2 size(flying.size * m_settings.sizeOverLife.evaluate(flying.life));
        const Color color = flying.color.withAlpha(flying.color.a * m_settings.alphaOverLife.evaluate(flying.life));
        const Transform placed = toScreen * Transform::of(flying.position, flying.rotation, size);
        list.add(makeQuad(placed, shape, m_sprite->uv, color * tint(view)), m_sprite->texture, blend(), view.clip);
    }
}

// The picks must come in the same order in every frame, or a particle would change in flight.
// Skipping the first rotation when spin is 0 keeps to this, since a particle's spin is the same
// each time.
ParticleSystem::Particle ParticleSystem::particle(std::int64_t number) const {
    Random random(Random(m_seed + number).next());
    const auto pick = [&](Range range) { return random.range(range.min, range.max); };
    const auto age = static_cast<float>(m_time - birthOf(number));
    const float lifetime = pick(m_settings.lifetime);
    if (age >= lifetime)
        return {.life = 1};

    const Vec2 start = m_settings.area * Vec2{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})};
    const float angle = glm::radians(pick(m_settings.angle));
    const Vec2 velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(m_settings.speed);
    const Travel travel = travelAfter(age, m_settings.drag);
    const float spin = pick(m_settings.spin);
    const std::vector<Color>& colors = m_settings.colors;
    return {.life = age / lifetime,
            .position = start + velocity * travel.bySpeed + m_settings.gravity * travel.byAcceleration,
            .rotation = spin == 0 ? 0 : pick({0, 360}) + spin * age,
            .size = pick(m_settings.size),
            .color = colors.empty() ? Color::white() : colors[random.next() % colors.size()]};
}

double ParticleSystem::birthOf(std::int64_t number) const {
    return number < m_settings.burst ? 0 : static_cast<double>(number - m_settings.burst) / m_settings.rate;
}

// Counts births strictly before `time`: with a burst of 5 and a rate of 10, 0.25 seconds give 5 +
// 3 = 8.
std::int64_t ParticleSystem::thrownBy(double time) const {
    if (!m_throwsUntil)
        return 0;
    return m_settings.burst + static_cast<std::int64_t>(std::ceil(std::min(time, *m_throwsUntil) * m_settings.rate));
}

// The count born before a moment is also the number of the first born at or after it.
std::int64_t ParticleSystem::oldestThatMayLive() const {
    const double earliestBirth = m_time - m_settings.lifetime.max;
    return earliestBirth < 0 ? 0 : thrownBy(earliestBirth);
}

} // namespace Engine
