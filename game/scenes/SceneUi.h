#pragma once
// Small helpers the scene builders share to lay out their UI.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace game::scenes {

class SceneUi {
public:
    static engine::Color ParseColor(const std::string& html);
    // A root canvas scaled to the reference resolution.
    static engine::ui::Canvas* CreateCanvas(const std::string& name, engine::Node* parent,
                                            engine::Vec2 reference, float match, int sortingOrder);
    // A full-size panel in its parent with a solid colour.
    static engine::ui::Image* CreatePanel(const std::string& name, engine::Node* parent, engine::Color color);
    // A centred text band of the given height whose centre sits at y (UI units, from the parent's centre).
    static engine::ui::Text* CreateLabel(const std::string& name, engine::Node* parent,
                                         const std::string& text, int fontSize, engine::Color color, float y,
                                         float height, bool bold = false);
    // A rectangle of the given size, anchored at one point of its parent.
    static engine::ui::RectTransform* Box(const char* name, engine::Node* parent, engine::Vec2 anchor,
                                          engine::Vec2 size, engine::Vec2 pos, engine::Vec2 pivot = {0.5f, 0.5f});
    // A localised text filling its parent; an empty term leaves the text empty.
    static engine::ui::Text* FillLabel(engine::Node* parent, const std::string& term, int size, engine::Color color,
                                       bool bold,
                                       engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter);
};

}  // namespace game::scenes
