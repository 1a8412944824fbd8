#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    /// Holds the earlier value until the end.
    Step,
};

/// Maps progress from 0 to 1 onto eased progress, which may overshoot in between.
float ease(Ease kind, float t);

/// A value over time through a few keys. It is constant before the first key and after the last.
class Curve {
public:
    struct Key {
        float time;
        float value;
        /// How the value gets here from the key before.
        Ease ease = Ease::InOutSine;
    };

    Curve() = default;
    /// The keys in order of time.
    Curve(std::initializer_list<Key> keys) : m_keys(keys) {}
    explicit Curve(std::vector<Key> keys);

    float evaluate(float time) const;

private:
    std::vector<Key> m_keys;
};

} // namespace Engine
