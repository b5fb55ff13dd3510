/*
 * Reads and writes vectors as objects with one key per component, and wraps nlohmann's parser and
 * serialiser. The three vector types share ReadComponents, so they treat null, missing and
 * wrong-typed components alike.
 */
#include "engine/platform/Json.h"

namespace engine {

namespace {
// Null or a missing key leaves the target as it was. Components are stored as they are read, so
// when y fails x has already changed.
bool ReadComponents(const OrderedJson& j, std::initializer_list<std::pair<const char*, float*>> parts,
                    JsonError& e) {
    if (j.is_null()) return true;
    if (!j.is_object()) return json_detail::Fail(e, "expected an object");
    for (auto [name, target] : parts) {
        auto it = j.find(name);
        if (it == j.end()) continue;
        if (!JsonValue<float>::Read(*it, *target, e)) {
            // Each level puts its own name in front while the calls return: a bad y in a field pos
            // gives ".y", then ".pos.y".
            e.path = std::string(".") + name + e.path;
            return false;
        }
    }
    return true;
}
void WriteComponent(OrderedJson& j, const char* name, float v) {
    JsonValue<float>::Write(v, j[name]);
}
}  // namespace

void JsonValue<Vec2>::Write(const Vec2& v, OrderedJson& j) {
    j = OrderedJson::object();
    WriteComponent(j, "x", v.x);
    WriteComponent(j, "y", v.y);
}
bool JsonValue<Vec2>::Read(const OrderedJson& j, Vec2& v, JsonError& e) {
    return ReadComponents(j, {{"x", &v.x}, {"y", &v.y}}, e);
}

void JsonValue<Vec3>::Write(const Vec3& v, OrderedJson& j) {
    j = OrderedJson::object();
    WriteComponent(j, "x", v.x);
    WriteComponent(j, "y", v.y);
    WriteComponent(j, "z", v.z);
}
bool JsonValue<Vec3>::Read(const OrderedJson& j, Vec3& v, JsonError& e) {
    return ReadComponents(j, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}, e);
}

void JsonValue<Vec4>::Write(const Vec4& v, OrderedJson& j) {
    j = OrderedJson::object();
    WriteComponent(j, "x", v.x);
    WriteComponent(j, "y", v.y);
    WriteComponent(j, "z", v.z);
    WriteComponent(j, "w", v.w);
}
bool JsonValue<Vec4>::Read(const OrderedJson& j, Vec4& v, JsonError& e) {
    return ReadComponents(j, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}}, e);
}

bool Json::Parse(std::string_view text, OrderedJson& out, std::string* error) {
    try {
        out = OrderedJson::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& ex) {
        if (error) *error = ex.what();
        // A failed parse leaves out null, not with its former content.
        out = OrderedJson();
        return false;
    }
}

std::string Json::Dump(const OrderedJson& j) {
    return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace engine
