#pragma once
// Names of enum values for the text formats. Declare them beside the enum, in its namespace:
//
//   enum class ItemType { Free = 0, Ads = 1, Other = 2 };
//   VELMO_ENUM_NAMES(ItemType, {ItemType::Free, "Free"}, {ItemType::Ads, "Ads"}, {ItemType::Other, "Other"})
//
// An enum without names is read and written by its number.
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#define VELMO_ENUM_NAMES(E, ...)                                        \
    inline std::span<const std::pair<E, const char*>> EnumNames(E) {    \
        static const std::pair<E, const char*> names[] = {__VA_ARGS__}; \
        return names;                                                   \
    }

namespace engine {

template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E e) {
    EnumNames(e);
};

template <class E>
const char* EnumName(E value) {
    if constexpr (HasEnumNames<E>) {
        for (const auto& [v, name] : EnumNames(E{}))
            if (v == value) return name;
    }
    return nullptr;
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    if constexpr (HasEnumNames<E>) {
        for (const auto& [v, n] : EnumNames(E{}))
            if (name == n) return v;
    }
    return std::nullopt;
}

}  // namespace engine
