#pragma once
// The value a tween drives: a getter, a setter and the values between which it moves.
#include <functional>
#include <type_traits>
#include <variant>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

template <class T>
struct TweenChannel {
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    T end{};
    T change{};  // end - start, set when the start is read

    static T Lerp(const T& a, const T& d, float p) { return a + d * p; }
};

// Numbers of any kind tween as float.
template <class T>
struct TweenValueOf {
    using type = T;
};
template <class T>
requires std::is_arithmetic_v<T>
struct TweenValueOf<T> {
    using type = float;
};
template <class T>
using TweenValueOfT = typename TweenValueOf<std::remove_cvref_t<T>>::type;

template <class T>
concept TweenableValue = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
    std::is_same_v<T, Color>;

using TweenValue = std::variant<std::monostate, TweenChannel<float>, TweenChannel<Vec2>, TweenChannel<Vec3>,
                                TweenChannel<Color>>;

}  // namespace engine
