#pragma once

#include "engine/core/Random.h"
#include "game/foundation/Glimmerstep.h"

#include <utility>
#include <vector>

namespace Glimmerstep {

/// Any of the choices with equal chance; null or 0 when there are none.
template <class T>
T pickAtRandom(const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[std::size_t(randomSource().range(0, int(choices.size())))];
}

inline bool tossCoin() {
    return randomSource().range(0, 2) == 0;
}

/// Whichever of the two is not null, and either with equal chance when both are.
template <class T>
T* pickEither(T* first, T* second) {
    return first && (!second || tossCoin()) ? first : second;
}

/// Gives every order the same chance, for drawing one item after another without putting any back.
template <class T>
void shuffleEvenly(std::vector<T>& items) {
    for (std::size_t left = items.size(); left > 1; --left)
        std::swap(items[left - 1], items[std::size_t(randomSource().range(0, int(left)))]);
}

} // namespace Glimmerstep
