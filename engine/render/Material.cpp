/*
 * Keeps a shader's properties in a list searched linearly by id, where an entry has one current
 * kind: number, vector or texture. Property setters go through Slot, which bumps the revision and
 * finds or appends the entry; typed getters go through Find and fall back when the entry is absent
 * or of another kind. The overloads taking a name turn it into an id and forward to the id
 * versions. ContentKey combines the material's revision with those of its textures, so cached
 * results can be compared against it.
 */
#include "engine/render/Material.h"

#include <cmath>

#include "engine/render/Shader.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
const std::shared_ptr<Texture>& NoTexture() {
    // A static empty pointer lets GetTexture return a reference even when there is no texture to
    // refer to.
    static const std::shared_ptr<Texture> none;
    return none;
}
}  // namespace

int Material::ColorId() {
    // Resolved on the first call and kept, so access to the main colour skips the name lookup
    // afterwards.
    static const int id = Shader::PropertyToId("_Color");
    return id;
}

int Material::MainTexId() {
    static const int id = Shader::PropertyToId("_MainTex");
    return id;
}

Material::Material(const Shader* shader) : shader_(shader ? shader : Shaders::Flat()) {}

void Material::SetShader(const Shader* shader) {
    shader_ = shader ? shader : Shaders::Flat();
    revision_.Bump();
}

Material::Property* Material::Find(int id) {
    for (Property& p : properties_)
        if (p.id == id) return &p;
    return nullptr;
}

const Material::Property* Material::Find(int id) const {
    for (const Property& p : properties_)
        if (p.id == id) return &p;
    return nullptr;
}

// Returns the entry for the caller to write at once. Setting an id with another kind converts the
// entry, after which getters of the old kind return their fallback.
Material::Property& Material::Slot(int id, Kind kind) {
    // Bumped without comparing values, so setting the same value again still changes ContentKey.
    revision_.Bump();
    Property* p = Find(id);
    if (!p) {
        // Appending may move the list's storage, so a reference from GetTexture or Slot must not
        // be held across the setting of a new property.
        properties_.push_back(Property{id, kind, 0.0f, {}, nullptr});
        return properties_.back();
    }
    p->kind = kind;
    return *p;
}

void Material::SetFloat(int id, float v) {
    Slot(id, Kind::Number).number = v;
}
void Material::SetInt(int id, int v) {
    // Stored as float, so whole numbers beyond 16,777,216 in size may be rounded.
    Slot(id, Kind::Number).number = static_cast<float>(v);
}
void Material::SetVector(int id, Vec4 v) {
    Slot(id, Kind::Vector).vector = v;
}
void Material::SetColor(int id, Color c) {
    Slot(id, Kind::Vector).vector = c.ToVec4();
}
void Material::SetTexture(int id, std::shared_ptr<Texture> t) {
    Slot(id, Kind::Texture).texture = std::move(t);
}

float Material::GetFloat(int id, float fallback) const {
    const Property* p = Find(id);
    return p && p->kind == Kind::Number ? p->number : fallback;
}

int Material::GetInt(int id, int fallback) const {
    const Property* p = Find(id);
    // Rounds to nearest instead of truncating: a stored 2.6 reads as 3.
    return p && p->kind == Kind::Number ? static_cast<int>(std::lround(p->number)) : fallback;
}

Vec4 Material::GetVector(int id, Vec4 fallback) const {
    const Property* p = Find(id);
    return p && p->kind == Kind::Vector ? p->vector : fallback;
}

Color Material::GetColor(int id, Color fallback) const {
    const Property* p = Find(id);
    return p && p->kind == Kind::Vector ? Color::FromVec4(p->vector) : fallback;
}

const std::shared_ptr<Texture>& Material::GetTexture(int id) const {
    const Property* p = Find(id);
    return p && p->kind == Kind::Texture ? p->texture : NoTexture();
}

// True for any kind, and also for a texture property that was set to null.
bool Material::HasProperty(int id) const {
    return Find(id) != nullptr;
}

void Material::SetFloat(std::string_view n, float v) {
    // The name is resolved on every call here, so frequent callers do better to keep the id.
    SetFloat(Shader::PropertyToId(n), v);
}
void Material::SetInt(std::string_view n, int v) {
    SetInt(Shader::PropertyToId(n), v);
}
void Material::SetVector(std::string_view n, Vec4 v) {
    SetVector(Shader::PropertyToId(n), v);
}
void Material::SetColor(std::string_view n, Color c) {
    SetColor(Shader::PropertyToId(n), c);
}
void Material::SetTexture(std::string_view n, std::shared_ptr<Texture> t) {
    SetTexture(Shader::PropertyToId(n), std::move(t));
}
float Material::GetFloat(std::string_view n, float f) const {
    return GetFloat(Shader::PropertyToId(n), f);
}
int Material::GetInt(std::string_view n, int f) const {
    return GetInt(Shader::PropertyToId(n), f);
}
Vec4 Material::GetVector(std::string_view n, Vec4 f) const {
    return GetVector(Shader::PropertyToId(n), f);
}
Color Material::GetColor(std::string_view n, Color f) const {
    return GetColor(Shader::PropertyToId(n), f);
}
const std::shared_ptr<Texture>& Material::GetTexture(std::string_view n) const {
    return GetTexture(Shader::PropertyToId(n));
}
bool Material::HasProperty(std::string_view n) const {
    return HasProperty(Shader::PropertyToId(n));
}

Color Material::color() const {
    return GetColor(ColorId());
}
void Material::SetColor(Color c) {
    SetColor(ColorId(), c);
}
const std::shared_ptr<Texture>& Material::mainTexture() const {
    return GetTexture(MainTexId());
}
void Material::SetMainTexture(std::shared_ptr<Texture> t) {
    SetTexture(MainTexId(), std::move(t));
}

uint64_t Material::ContentKey() const {
    // Revisions are unique process-wide, so mixing them is enough to tell states apart.
    uint64_t key = revision_.value() * 0x9E3779B97F4A7C15ull;
    for (const Property& p : properties_)
        if (p.texture) key = (key ^ p.texture->revision()) * 0x100000001B3ull;
    return key;
}

}  // namespace engine
