#pragma once
// A shader plus named properties (float, int, vector, colour, texture), looked up by id.
// Copying a material gives an independent property set; textures stay shared.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Revision.h"

namespace engine {

class Shader;
class Texture;

class Material {
public:
    // No shader draws with the flat-colour shader.
    explicit Material(const Shader* shader = nullptr);

    const Shader* shader() const { return shader_; }
    void SetShader(const Shader* shader);

    // Floats and ints read each other, as do vectors and colours; a missing property gives the fallback.
    void SetFloat(int id, float v);
    void SetInt(int id, int v);
    void SetVector(int id, Vec4 v);
    void SetColor(int id, Color c);
    void SetTexture(int id, std::shared_ptr<Texture> t);
    float GetFloat(int id, float fallback = 0) const;
    int GetInt(int id, int fallback = 0) const;
    Vec4 GetVector(int id, Vec4 fallback = {}) const;
    Color GetColor(int id, Color fallback = Color::White()) const;
    const std::shared_ptr<Texture>& GetTexture(int id) const;
    bool HasProperty(int id) const;

    void SetFloat(std::string_view name, float v);
    void SetInt(std::string_view name, int v);
    void SetVector(std::string_view name, Vec4 v);
    void SetColor(std::string_view name, Color c);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t);
    float GetFloat(std::string_view name, float fallback = 0) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    const std::shared_ptr<Texture>& GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    // The main colour ("_Color", white when unset) and main texture ("_MainTex").
    Color color() const;
    void SetColor(Color c);
    const std::shared_ptr<Texture>& mainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> t);

    // Changes with every property or shader change, and with the pixels of any texture it holds.
    uint64_t ContentKey() const;
    uint64_t revision() const { return revision_.value(); }

    static int ColorId();
    static int MainTexId();

private:
    enum class Kind : uint8_t { Number, Vector, Texture };
    struct Property {
        int id;
        Kind kind;
        float number;
        Vec4 vector;
        std::shared_ptr<Texture> texture;
    };
    Property* Find(int id);
    const Property* Find(int id) const;
    Property& Slot(int id, Kind kind);

    const Shader* shader_;
    std::vector<Property> properties_;
    Revision revision_;
};

}  // namespace engine
