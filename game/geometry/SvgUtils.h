#pragma once
// Static questions about a picture's layers: which layer a point falls on, layer colours and
// areas. A layer's first shape is the one that is filled and painted; hit tests look at every
// shape of a layer.
//
// Point tests are inclusive on triangle edges whatever a triangle's winding, so a point on an edge
// shared by two layers belongs to both: the fill test takes the first layer in order, the topmost
// test the last one. Shape bounds include their minimum edges and exclude their maximum edges.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color32.h"
#include "engine/vector/VectorLayer.h"
#include "game/geometry/NData.h"

namespace game::geometry {

class SvgUtils {
public:
    using Layers = std::vector<engine::VectorLayer>;

    // p inside the shape's bounds and inside one of its triangles.
    static bool InsideShape(const engine::VectorShape& shape, engine::Vec2 p);
    // Inside or on an edge. A triangle whose corners coincide holds only that point.
    static bool PointInTriangle(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);

    // The first layer with a shape containing p; when there is none and offset > 0, the first
    // layer whose first shape has a vertex closer than offset to p; else -1.
    static int GetUncoloredLayerAtPoint(const Layers& layers, engine::Vec2 p, float offset);
    // The last (topmost) layer with a shape containing p, else -1.
    static int GetHighestLayerAtPoint(const Layers& layers, engine::Vec2 p);
    // True when every shape contains p (also for no shapes). name is the layer's, for the caller's log.
    static bool IsPointAtLayer(std::string_view name, const std::vector<engine::VectorShape>& shapes,
                               engine::Vec2 p);

    // Per layer the fill of its first shape (opaque white for a layer without shapes).
    static std::vector<engine::Color32> GetColors32(const Layers& layers);
    // Every layer counts.
    static int GetActiveLayersCount(const Layers& layers);
    // Area of the layer's first shape; 0 without shapes or with fewer than 3 indices.
    static float GetLayerWeight(const engine::VectorLayer& layer);

    // A fresh table of one label per layer: each stored label goes to the topmost layer under its
    // position when its scale beats the one kept there; labels over no layer are dropped, and
    // layers without a label keep scale 0.
    static std::vector<NData> SortNumbers(const Layers& layers, const std::vector<NData>& numbers);
    // Places the label of layer i anew (the label placement lives above this library).
    using PlaceLabel = std::function<NData(const engine::VectorLayer& layer, int index)>;
    // Labels of |scale| below 1e-4 are placed anew by place; those below 0.0055 are only logged.
    // True when any label was placed anew.
    static bool FindSmallAreas(const Layers& layers, std::vector<NData>& numbers, const PlaceLabel& place);
};

}  // namespace game::geometry
