/*
 * Stateless helpers that turn a few numbers into a ready UI node. Each creating helper makes one
 * RectTransform under the given parent, sets its layout, adds any component it needs and returns a
 * plain pointer that the caller can go on adjusting. The node belongs to the tree, so callers must
 * not delete what they get. CreateLabel takes literal text, while FillLabel takes a localisation
 * term.
 */
#include "game/scenes/SceneUi.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/utils/CommonUtils.h"

namespace game::scenes {

// Goes through the 8-bit colour of CommonUtils, so a channel can take 256 levels at most.
engine::Color SceneUi::ParseColor(const std::string& html) {
    return utils::CommonUtils::ParseHtmlToColor32(html).ToColor();
}

engine::ui::Canvas* SceneUi::CreateCanvas(const std::string& name, engine::Node* parent,
                                          engine::Vec2 reference, float match, int sortingOrder) {
    auto* rt = engine::ui::RectTransform::Create(name, parent);
    auto* canvas = rt->node()->AddComponent<engine::ui::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = rt->node()->AddComponent<engine::ui::CanvasScaler>();
    // The reference resolution and the match value count only in this mode, so it is set here and
    // not left to the scaler's default.
    scaler->mode = engine::ui::CanvasScaler::Mode::ScaleWithScreenSize;
    scaler->referenceResolution = reference;
    scaler->matchWidthOrHeight = match;
    return canvas;
}

engine::ui::Image* SceneUi::CreatePanel(const std::string& name, engine::Node* parent, engine::Color color) {
    auto* rt = engine::ui::RectTransform::Create(name, parent);
    rt->Stretch();
    auto* img = rt->node()->AddComponent<engine::ui::Image>();
    img->SetColor(color);
    return img;
}

engine::ui::Text* SceneUi::CreateLabel(const std::string& name, engine::Node* parent, const std::string& text,
                                       int fontSize, engine::Color color, float y, float height, bool bold) {
    auto* rt = engine::ui::RectTransform::Create(name, parent);
    rt->SetAnchors({0, 0.5f}, {1, 0.5f});
    // The anchors span the parent's width, so the x value is a difference and not a width: a
    // parent 1080 wide gives a band of 1080 - 48 = 1032. The height is absolute, because both
    // anchors share the same y.
    rt->SetSizeDelta({-48, height});
    rt->SetAnchoredPosition({0, y});
    auto* t = rt->node()->AddComponent<engine::ui::Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetColor(color);
    t->alignment = engine::ui::TextAnchor::MiddleCenter;
    // The text takes no touches, so a label laid over a button or panel does not block it.
    t->SetRaycastTarget(false);
    if (bold) t->SetFont(engine::ui::Font::Bold());
    return t;
}

// Both anchors are the same point, so the size delta is the box's real size whatever the parent
// measures. pos runs from that anchor to the pivot: with anchor and pivot both {1, 1}, a pos of
// {-20, -20} puts the box 20 units in from the parent's top right corner.
engine::ui::RectTransform* SceneUi::Box(const char* name, engine::Node* parent, engine::Vec2 anchor, engine::Vec2 size,
                                        engine::Vec2 pos, engine::Vec2 pivot) {
    auto* rt = engine::ui::RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

engine::ui::Text* SceneUi::FillLabel(engine::Node* parent, const std::string& term, int size, engine::Color color,
                                     bool bold, engine::ui::TextAnchor align) {
    auto* rt = engine::ui::RectTransform::Create("Label", parent);
    rt->Stretch();
    auto* t = rt->node()->AddComponent<engine::ui::Text>();
    // Skipping the empty term leaves the label unbound, so a caller can fill it through the
    // returned pointer.
    if (!term.empty()) t->SetTerm(term);
    t->SetFontSize(size);
    t->SetColor(color);
    if (bold) t->SetFont(engine::ui::Font::Bold());
    t->alignment = align;
    t->SetRaycastTarget(false);
    return t;
}

}  // namespace game::scenes
