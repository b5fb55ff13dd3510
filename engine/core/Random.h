/*
 * Draws numbers from one Mersenne Twister shared by the whole process; it starts from a fixed
 * seed, so the sequence repeats until Seed is called.
 */
#pragma once
// Seedable random source shared by the game.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(uint32_t seed) { Engine().seed(seed); }
    // [min, maxExclusive)
    static int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Engine());
    }
    // [min, max]
    static float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(Engine());
    }
    static float Value() { return Range(0.0f, 1.0f); }
    static std::mt19937& Engine() {
        static std::mt19937 e{12345u};
        return e;
    }
};

}  // namespace engine
