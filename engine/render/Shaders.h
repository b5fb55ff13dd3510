#pragma once
// The built-in shaders. Each reads "_Color" (tint, white by default); the textured ones read
// "_MainTex" (white when unset). Game shaders are written the same way: a bind and a fragment function.
#include "engine/render/Shader.h"

namespace engine {

class Shaders {
public:
    static const Shader* Flat();         // "Flat": _Color
    static const Shader* VertexColor();  // "VertexColor": vertex colour x _Color
    static const Shader* Textured();     // "Textured": _MainTex at the UV x _Color
    static const Shader* Ui();           // "UI": _MainTex x vertex colour x _Color (images, sprites)
    // Makes the built-ins findable by name through Shader::Find.
    static void RegisterBuiltins();
};

}  // namespace engine
