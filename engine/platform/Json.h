#pragma once
// Records <-> JSON on nlohmann's ordered json. A record lists its fields once and the same list
// drives both directions; keys come out in list order, without indentation.
//
//   struct Tag {
//       std::string name;
//       int order = 0;
//       VELMO_FIELDS(Tag, name, order)            // keys are the member names
//   };
//   struct Saved {
//       std::vector<Tag> tags;
//       ItemType type = ItemType::Free;           // enums are written as numbers
//       static auto Fields() {                    // the long form, for other key names
//           return std::tuple{engine::Field("tags", &Saved::tags), engine::Field("kind", &Saved::type)};
//       }
//   };
//   struct Derived : Saved {                      // a derived record lists its base's fields first
//       bool extra = false;
//       static auto Fields() {
//           return std::tuple_cat(Saved::Fields(), std::tuple{engine::Field("extra", &Derived::extra)});
//       }
//   };
//
//   std::string text = engine::Json::Write(saved);          // {"tags":[{"name":"a","order":1}],"kind":0}
//   std::string error;
//   if (!engine::Json::Read(text, saved, &error)) Log::Error("[Saves] " + error);
//
// The lists are written in the struct here, as for a record that lives in one .cpp; a record header
// only declares them and the files that read it see the definitions (Fields.h).
//
// Reading keeps the default of a missing or null field and ignores unknown keys. Malformed text or a
// value of the wrong kind makes Read return false with a message naming the field; the record may
// then be partly filled, so read into a fresh record when all-or-nothing matters.
// Members may be bool, integers, floats, std::string, enums, records, std::vector, std::map (string
// or integer keys), std::optional, std::shared_ptr, std::unique_ptr, Vec2/Vec3/Vec4. Other types get
// a specialisation of engine::JsonValue<T> with Write(const T&, OrderedJson&) and
// Read(const OrderedJson&, T&, JsonError&).
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/FieldConcepts.h"
#include "engine/platform/JsonFwd.h"

namespace engine {

// Where a read failed ("tags[2].name") and why.
struct JsonError {
    std::string path;
    std::string message;
    std::string Text() const {
        std::string p = !path.empty() && path.front() == '.' ? path.substr(1) : path;
        return p.empty() ? message : p + ": " + message;
    }
};

template <class T>
struct JsonValue;

namespace json_detail {
inline bool Fail(JsonError& e, std::string message) {
    e.message = std::move(message);
    return false;
}
}  // namespace json_detail

template <>
struct JsonValue<bool> {
    static void Write(const bool& v, OrderedJson& j) { j = v; }
    static bool Read(const OrderedJson& j, bool& v, JsonError& e) {
        if (j.is_null()) return true;
        if (!j.is_boolean()) return json_detail::Fail(e, "expected true or false");
        v = j.get<bool>();
        return true;
    }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct JsonValue<T> {
    static void Write(const T& v, OrderedJson& j) { j = v; }
    static bool Read(const OrderedJson& j, T& v, JsonError& e) {
        if (j.is_null()) return true;
        if (j.is_number_unsigned()) {
            auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                return json_detail::Fail(e, "number out of range");
            v = static_cast<T>(u);
            return true;
        }
        if (j.is_number_integer()) {
            auto s = j.get<int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (s < 0 || static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                    return json_detail::Fail(e, "number out of range");
            } else {
                if (s < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    s > static_cast<int64_t>(std::numeric_limits<T>::max()))
                    return json_detail::Fail(e, "number out of range");
            }
            v = static_cast<T>(s);
            return true;
        }
        if (j.is_number_float()) {
            double d = j.get<double>();
            if (std::trunc(d) != d || d < static_cast<double>(std::numeric_limits<T>::min()) ||
                d > static_cast<double>(std::numeric_limits<T>::max()))
                return json_detail::Fail(e, "expected an integer");
            v = static_cast<T>(d);
            return true;
        }
        return json_detail::Fail(e, "expected an integer");
    }
};

template <class T>
requires std::is_floating_point_v<T>
struct JsonValue<T> {
    static void Write(const T& v, OrderedJson& j) {
        if constexpr (std::is_same_v<T, float>) {
            // Go through the shortest float text so 0.1f is written as 0.1, not 0.10000000149011612.
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, v);
            double d = 0;
            std::from_chars(buf, r.ptr, d);
            j = std::isfinite(v) ? d : static_cast<double>(v);
        } else {
            j = static_cast<double>(v);
        }
    }
    static bool Read(const OrderedJson& j, T& v, JsonError& e) {
        if (j.is_null()) return true;
        if (!j.is_number()) return json_detail::Fail(e, "expected a number");
        v = static_cast<T>(j.get<double>());
        return true;
    }
};

template <>
struct JsonValue<std::string> {
    static void Write(const std::string& v, OrderedJson& j) { j = v; }
    static bool Read(const OrderedJson& j, std::string& v, JsonError& e) {
        if (j.is_null()) return true;
        if (!j.is_string()) return json_detail::Fail(e, "expected a string");
        v = j.get<std::string>();
        return true;
    }
};

template <class T>
requires std::is_enum_v<T>
struct JsonValue<T> {
    using U = std::underlying_type_t<T>;
    static void Write(const T& v, OrderedJson& j) { j = static_cast<U>(v); }
    static bool Read(const OrderedJson& j, T& v, JsonError& e) {
        U u = static_cast<U>(v);
        if (!JsonValue<U>::Read(j, u, e)) return false;
        v = static_cast<T>(u);
        return true;
    }
};

template <class T>
struct JsonValue<std::vector<T>> {
    static void Write(const std::vector<T>& v, OrderedJson& j) {
        j = OrderedJson::array();
        for (const auto& item : v) {
            OrderedJson x;
            JsonValue<T>::Write(item, x);
            j.push_back(std::move(x));
        }
    }
    static bool Read(const OrderedJson& j, std::vector<T>& v, JsonError& e) {
        if (j.is_null()) return true;
        if (!j.is_array()) return json_detail::Fail(e, "expected an array");
        std::vector<T> out;
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            T item{};
            if (!JsonValue<T>::Read(j[i], item, e)) {
                e.path = "[" + std::to_string(i) + "]" + e.path;
                return false;
            }
            out.push_back(std::move(item));
        }
        v = std::move(out);
        return true;
    }
};

template <class K, class T>
requires(std::is_same_v<K, std::string> ||
         (std::is_integral_v<K> && !std::is_same_v<K, bool>)) struct JsonValue<std::map<K, T>> {
    static void Write(const std::map<K, T>& v, OrderedJson& j) {
        j = OrderedJson::object();
        for (const auto& [k, item] : v) {
            OrderedJson x;
            JsonValue<T>::Write(item, x);
            if constexpr (std::is_same_v<K, std::string>)
                j[k] = std::move(x);
            else
                j[std::to_string(k)] = std::move(x);
        }
    }
    static bool Read(const OrderedJson& j, std::map<K, T>& v, JsonError& e) {
        if (j.is_null()) return true;
        if (!j.is_object()) return json_detail::Fail(e, "expected an object");
        std::map<K, T> out;
        for (auto it = j.begin(); it != j.end(); ++it) {
            K key{};
            if constexpr (std::is_same_v<K, std::string>) {
                key = it.key();
            } else {
                const std::string& s = it.key();
                auto r = std::from_chars(s.data(), s.data() + s.size(), key);
                if (r.ec != std::errc() || r.ptr != s.data() + s.size())
                    return json_detail::Fail(e, "key \"" + s + "\" is not an integer");
            }
            T item{};
            if (!JsonValue<T>::Read(it.value(), item, e)) {
                e.path = "[\"" + it.key() + "\"]" + e.path;
                return false;
            }
            out[key] = std::move(item);
        }
        v = std::move(out);
        return true;
    }
};

template <class T>
struct JsonValue<std::optional<T>> {
    static void Write(const std::optional<T>& v, OrderedJson& j) {
        if (v)
            JsonValue<T>::Write(*v, j);
        else
            j = nullptr;
    }
    static bool Read(const OrderedJson& j, std::optional<T>& v, JsonError& e) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        T item{};
        if (!JsonValue<T>::Read(j, item, e)) return false;
        v = std::move(item);
        return true;
    }
};

template <class P, class T>
struct JsonPointerValue {
    static void Write(const P& v, OrderedJson& j) {
        if (v)
            JsonValue<T>::Write(*v, j);
        else
            j = nullptr;
    }
    static bool Read(const OrderedJson& j, P& v, JsonError& e) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        P fresh(new T{});
        if (!JsonValue<T>::Read(j, *fresh, e)) return false;
        v = std::move(fresh);
        return true;
    }
};
template <class T>
struct JsonValue<std::shared_ptr<T>> : JsonPointerValue<std::shared_ptr<T>, T> {};
template <class T>
struct JsonValue<std::unique_ptr<T>> : JsonPointerValue<std::unique_ptr<T>, T> {};

// Records: every field of T::Fields() in order.
template <class T>
requires HasFields<T>
struct JsonValue<T> {
    static void Write(const T& v, OrderedJson& j) {
        j = OrderedJson::object();
        std::apply(
            [&](const auto&... f) {
                ((JsonValue<std::remove_cvref_t<decltype(v.*(f.member))>>::Write(v.*(f.member), j[f.name])),
                 ...);
            },
            T::Fields());
    }
    static bool Read(const OrderedJson& j, T& v, JsonError& e) {
        if (j.is_null()) return true;
        if (!j.is_object()) return json_detail::Fail(e, "expected an object");
        bool ok = true;
        std::apply([&](const auto&... f) { ((ok = ok && ReadField(j, v, f, e)), ...); }, T::Fields());
        return ok;
    }

private:
    template <class F>
    static bool ReadField(const OrderedJson& j, T& v, const F& f, JsonError& e) {
        auto it = j.find(f.name);
        if (it == j.end()) return true;
        using M = std::remove_cvref_t<decltype(v.*(f.member))>;
        if (!JsonValue<M>::Read(*it, v.*(f.member), e)) {
            e.path = std::string(".") + f.name + e.path;
            return false;
        }
        return true;
    }
};

template <>
struct JsonValue<Vec2> {
    static void Write(const Vec2& v, OrderedJson& j);
    static bool Read(const OrderedJson& j, Vec2& v, JsonError& e);
};
template <>
struct JsonValue<Vec3> {
    static void Write(const Vec3& v, OrderedJson& j);
    static bool Read(const OrderedJson& j, Vec3& v, JsonError& e);
};
template <>
struct JsonValue<Vec4> {
    static void Write(const Vec4& v, OrderedJson& j);
    static bool Read(const OrderedJson& j, Vec4& v, JsonError& e);
};

class Json {
public:
    template <class T>
    static OrderedJson ToJson(const T& value) {
        OrderedJson j;
        JsonValue<T>::Write(value, j);
        return j;
    }
    template <class T>
    static bool FromJson(const OrderedJson& j, T& value, std::string* error = nullptr) {
        JsonError e;
        if (JsonValue<T>::Read(j, value, e)) return true;
        if (error) *error = e.Text();
        return false;
    }
    template <class T>
    static std::string Write(const T& value) {
        return Dump(ToJson(value));
    }
    template <class T>
    static bool Read(std::string_view text, T& value, std::string* error = nullptr) {
        OrderedJson j;
        if (!Parse(text, j, error)) return false;
        return FromJson(j, value, error);
    }

    // Parses without throwing; false with the parser's message on malformed text.
    static bool Parse(std::string_view text, OrderedJson& out, std::string* error = nullptr);
    // One line, no indentation; invalid UTF-8 in strings is replaced rather than thrown on.
    static std::string Dump(const OrderedJson& j);
};

}  // namespace engine
