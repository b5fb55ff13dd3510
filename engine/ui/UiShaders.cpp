/*
 * Defines two image shaders, each as a bind function that copies a material's values into
 * ShaderParams and a fragment function that computes a pixel from them. The two halves share a
 * slot layout: texture 0 is the main texture, texture 1 the mask, colours 0 and 1 the gradient's
 * ends. Shaders and property ids are function-local statics, made on first use.
 */
#include "engine/ui/UiShaders.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine::ui {

namespace {

int FromId() {
    static const int id = Shader::PropertyToId("_ColorFrom");
    return id;
}
int ToId() {
    static const int id = Shader::PropertyToId("_ColorTo");
    return id;
}

void BindMasked(const Material& m, ShaderParams& p) {
    p.color = m.color();
    p.textures[0] = m.mainTexture().get();
    p.textures[1] = m.GetTexture(UiShaders::MaskTexId()).get();
}

void BindGradient(const Material& m, ShaderParams& p) {
    BindMasked(m, p);
    p.colors[0] = m.GetColor(FromId());
    p.colors[1] = m.GetColor(ToId());
}

float MaskAlpha(const FragmentIn& in, const ShaderParams& p) {
    return p.textures[1] ? p.textures[1]->Sample(in.uv).a : 1.0f;
}

Color MaskedFragment(const FragmentIn& in, const ShaderParams& p) {
    Color c = in.color * p.color;
    if (p.textures[0]) c = p.textures[0]->Sample(in.uv) * c;
    c.a *= MaskAlpha(in, p);
    return c;
}

Color GradientFragment(const FragmentIn& in, const ShaderParams& p) {
    // Diagonal: equal colours give exactly that colour everywhere.
    float t = math::Clamp01((in.uv.x + in.uv.y) * 0.5f);
    // A uv of (0,0) gives t 0, (1,0) gives 0.5 and (1,1) gives 1. Equal ends skip the Lerp, whose
    // rounding could shift the colour.
    Color g = p.colors[0] == p.colors[1] ? p.colors[0] : Color::Lerp(p.colors[0], p.colors[1], t);
    Color c = g * in.color * p.color;
    // Takes only the alpha, so the texture's own colours don't show in a gradient.
    if (p.textures[0]) c.a *= p.textures[0]->Sample(in.uv).a;
    c.a *= MaskAlpha(in, p);
    return c;
}

}  // namespace

const Shader* UiShaders::Gradient() {
    static const Shader s("UI/Gradient", BindGradient, GradientFragment,
                          Shader::kUsesUv | Shader::kUsesVertexColor);
    return &s;
}

const Shader* UiShaders::Masked() {
    static const Shader s("UI/Masked", BindMasked, MaskedFragment, Shader::kUsesUv | Shader::kUsesVertexColor);
    return &s;
}

int UiShaders::MaskTexId() {
    static const int id = Shader::PropertyToId("_MaskTex");
    return id;
}

void UiShaders::Register() {
    Shader::Register(Gradient());
    Shader::Register(Masked());
}

}  // namespace engine::ui
