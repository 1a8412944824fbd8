#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "game/foundation/BigIntHelper.h"
#include "game/foundation/pools/GameBasePool.h"

#include <string_view>

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Glimmerstep {

class ScheduleWork;

/// The amount that pops up over a dancer who has earned it.
class DancerGoldGainEffect final : public GameBasePool {
public:
    static void build(Object& root);
    void initialize(const BigInt& gold, Color color);

private:
    Ref<Text> m_textGold;
};

namespace eGoldBoostAnimationName {
inline constexpr const char* Start = "eff_speedx2";
inline constexpr const char* Running = "eff_speedx2_ing";
inline constexpr const char* End = "eff_speedx2_end";
} // namespace eGoldBoostAnimationName

/// The badge that counts the gold boost down. It hides itself when the boost is over.
class GoldBoostEffect final : public Component {
public:
    static void build(Object& root);

    /// Starts the count and the boost's music.
    void initialize();
    void setAnimation(std::string_view name) const;

private:
    /// The boost's work, while it runs.
    static const ScheduleWork* boostWork();
    Routine coUpdate();
    void onStartEvent() const { setAnimation(eGoldBoostAnimationName::Running); }
    void onEndEvent() { object().setActive(false); }

    Ref<Text> m_boostTime;
    Ref<Animator> m_ani;
    RoutineHandle m_coUpdate;
};

void registerClubEffects(Templates& templates);

} // namespace Glimmerstep
