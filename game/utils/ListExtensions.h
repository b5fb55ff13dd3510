#pragma once
// In-place Fisher-Yates shuffle from the end. `range(lo, hi)` returns a uniform int in [lo, hi);
// the overload without it draws from engine::Random.
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace game::utils {

class ListExtensions {
public:
    template <class T, class Range>
    static void Shuffle(std::vector<T>& list, Range&& range) {
        for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
            int j = range(0, i + 1);
            std::swap(list[i], list[j]);
        }
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(list, [](int lo, int hi) { return engine::Random::Range(lo, hi); });
    }
};

}  // namespace game::utils
