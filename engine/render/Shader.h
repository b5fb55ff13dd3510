#pragma once
// A shader is a plain C++ fragment function plus a bind function that copies the material's
// properties into a flat parameter block once per draw, so the per-pixel function never looks up
// a property by id.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

class Material;
class Texture;

// What the rasteriser hands the fragment function for one pixel.
struct FragmentIn {
    Vec2 uv;      // interpolated UV (0 when the mesh has none)
    Color color;  // interpolated vertex colour (white when the mesh has none)
    Vec2 pixel;   // target pixel coordinates of the sample point, y down
};

// Filled by a shader's bind function; the slots mean whatever that shader decides.
struct ShaderParams {
    Color color = Color::White();
    Color colors[8];
    Vec4 vectors[8];
    float floats[16] = {};
    int ints[8] = {};
    const Texture* textures[4] = {};
};

class Shader {
public:
    enum Flags : uint32_t {
        kNone = 0,
        kUsesUv = 1u << 0,
        kUsesVertexColor = 1u << 1,
        // The fragment ignores FragmentIn: evaluated once per draw and filled as a flat colour.
        kUniform = 1u << 2,
    };
    using BindFn = void (*)(const Material& material, ShaderParams& out);
    using FragmentFn = Color (*)(const FragmentIn& in, const ShaderParams& params);

    Shader(std::string name, BindFn bind, FragmentFn fragment, uint32_t flags);

    const std::string& name() const { return name_; }
    uint32_t flags() const { return flags_; }
    bool Has(Flags f) const { return (flags_ & f) != 0; }
    void Bind(const Material& material, ShaderParams& out) const;
    FragmentFn fragment() const { return fragment_; }

    // Property ids are stable for the process; an unknown name gets a new id.
    static int PropertyToId(std::string_view name);
    static std::string PropertyName(int id);

    // Shaders are looked up by name from configuration; registration keeps a pointer, so a
    // registered shader must outlive its use (the built-ins are static).
    static void Register(const Shader* shader);
    static const Shader* Find(std::string_view name);

private:
    std::string name_;
    BindFn bind_;
    FragmentFn fragment_;
    uint32_t flags_;
};

}  // namespace engine
