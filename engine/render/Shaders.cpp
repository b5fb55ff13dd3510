/*
 * Defines the built-in shaders as function-local statics that share one bind function and differ
 * in their fragment function and flags. The flags have to match what the fragment reads from its
 * input. RegisterBuiltins puts them in the name table that Shader::Find searches.
 */
#include "engine/render/Shaders.h"

#include "engine/render/FillShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

void BindColorAndTexture(const Material& m, ShaderParams& p) {
    p.color = m.color();
    // A bare pointer: the parameter block does not keep the texture alive, so its owner must hold
    // it until the draw is done.
    p.textures[0] = m.mainTexture().get();
}

Color FlatFragment(const FragmentIn&, const ShaderParams& p) {
    return p.color;
}

Color VertexColorFragment(const FragmentIn& in, const ShaderParams& p) {
    return in.color * p.color;
}

Color TexturedFragment(const FragmentIn& in, const ShaderParams& p) {
    return p.textures[0] ? p.textures[0]->Sample(in.uv) * p.color : p.color;
}

Color UiFragment(const FragmentIn& in, const ShaderParams& p) {
    Color c = in.color * p.color;
    return p.textures[0] ? p.textures[0]->Sample(in.uv) * c : c;
}

}  // namespace

const Shader* Shaders::Flat() {
    // kUniform holds because FlatFragment ignores its FragmentIn, so one evaluation serves the
    // whole draw.
    static const Shader s("Flat", BindColorAndTexture, FlatFragment, Shader::kUniform);
    return &s;
}

const Shader* Shaders::VertexColor() {
    static const Shader s("VertexColor", BindColorAndTexture, VertexColorFragment, Shader::kUsesVertexColor);
    return &s;
}

const Shader* Shaders::Textured() {
    static const Shader s("Textured", BindColorAndTexture, TexturedFragment, Shader::kUsesUv);
    return &s;
}

const Shader* Shaders::Ui() {
    static const Shader s("UI", BindColorAndTexture, UiFragment, Shader::kUsesUv | Shader::kUsesVertexColor);
    return &s;
}

void Shaders::RegisterBuiltins() {
    // The static's initialiser runs once even with several threads calling, so the repeated calls
    // from Shader::Find register nothing again.
    static const bool once = [] {
        Shader::Register(Flat());
        Shader::Register(VertexColor());
        Shader::Register(Textured());
        Shader::Register(Ui());
        FillShaders::Register();
        return true;
    }();
    (void)once;
}

}  // namespace engine
