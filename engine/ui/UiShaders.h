#pragma once
// Shaders of UI images beyond the plain one. Both read "_Color" (tint) and "_MainTex" like the UI
// shader, and multiply the alpha of "_MaskTex" at the same UV when it is set (a round swatch).
//   Gradient ("UI/Gradient"): "_ColorFrom" at the bottom-left corner to "_ColorTo" at the top-right,
//     times the alpha of _MainTex (the image's sprite shapes it).
//   Masked ("UI/Masked"): the UI shader with the mask.
#include "engine/render/Shader.h"

namespace engine::ui {

class UiShaders {
public:
    static const Shader* Gradient();
    static const Shader* Masked();
    static int MaskTexId();
    static void Register();
};

}  // namespace engine::ui
