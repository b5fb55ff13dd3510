#pragma once
// One layer's mesh over the picture: a front (fill) mesh, its back copy during a transition, or
// the paintable mesh the brush paints on.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class MeshFilter;
class MeshRenderer;
class Node;
}  // namespace engine

namespace game::coloring {

class PaintManager;

struct FrontMeshStruct {
    engine::Ref<engine::Node> SceneObject;
    // UV offset of the shape's lower-left corner, and its box in world units.
    engine::Vec2 LowerLeftUvs;
    engine::Rect Bounds;
    std::shared_ptr<engine::Material> Material;
    engine::Ref<engine::MeshFilter> MeshFilter;
    engine::Ref<engine::MeshRenderer> Renderer;
    int layerId = 0;
    // Paintable meshes only.
    engine::Ref<coloring::PaintManager> PaintManager;

    void SetLayerId(int id);
    bool exists() const { return static_cast<bool>(SceneObject); }
};

}  // namespace game::coloring
