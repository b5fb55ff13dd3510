#pragma once
// The key a tween's target is known by: the address of the most derived object, so a target set
// through one base class is found through another.
#include <type_traits>

namespace engine {

template <class T>
const void* TweenTargetKey(const T* p) {
    if constexpr (std::is_polymorphic_v<T>)
        return p ? dynamic_cast<const void*>(p) : nullptr;
    else
        return static_cast<const void*>(p);
}

}  // namespace engine
