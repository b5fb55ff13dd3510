#pragma once
// Base of everything the UI draws: a colour, a tint that selectables drive, and whether touches
// can hit it.
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    void SetAlpha(float a) { color_.a = a; }
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform* rectTransform() const;
    // Colour the graphic is drawn with before canvas-group alpha.
    Color DrawColor() const { return color_ * tint_; }

    virtual void Draw(UiDrawContext& ctx) {}
    // Point in the rectangle's local space, already known to be inside it.
    virtual bool IsRaycastLocationValid(Vec2 local) const { return true; }

protected:
    // Triangles in local space, through the rasteriser with the UI shader.
    void DrawTriangles(UiDrawContext& ctx, const Vec2* local, const Vec2* uvs, size_t count,
                       const uint32_t* indices, size_t indexCount, const Material& material) const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine::ui
