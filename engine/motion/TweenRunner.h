#pragma once

#include "engine/motion/Tween.h"

#include <memory>
#include <vector>

namespace Engine {

/// Advances the running tweens in the order in which they were made.
class TweenRunner {
public:
    Tween& add(const Tracked& target, float duration, Tween::Begin begin);
    void advance();
    void cancel(const Tracked& target);
    bool isRunning(const Tracked& target) const;
    void clear() { m_tweens.clear(); }

private:
    std::vector<std::unique_ptr<Tween>> m_tweens;
};

TweenRunner& tweenRunner();

} // namespace Engine
