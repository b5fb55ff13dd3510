/*
 * Walks every root canvas and draws the enabled graphics of each node in tree order, so later ones
 * cover earlier ones. The clip and alpha gathered by UiTree::Walk reach each graphic through a
 * UiDrawContext. One rasteriser is kept between calls and shared by all graphics.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {

void UiRenderer::Composite(engine::Image& screen) {
    static Rasterizer rasterizer;
    lastDrawCount_ = 0;
    if (screen.empty()) return;
    Canvas::UpdateAll();
    // UI space is y up from the bottom of the screen; the image is y down.
    const float h = float(Screen::Height());
    const Affine2 flip{1, 0, 0, -1, 0, h};
    for (Canvas* canvas : Canvas::Roots()) {
        UiTree::Walk(canvas, [&](Node* n, const Affine2& m, const Rect& rect, const UiTree::State& s) {
            // Children are still visited, since a CanvasGroup that ignores its parents can bring
            // the alpha back above zero.
            if (s.alpha <= 0) return true;
            Rasterizer::Clip clip;
            Rect visible(0, 0, float(screen.width()), h);
            if (s.hasClip) {
                // Rounds outwards so that partly covered pixels stay in: with h 100, a clip from y
                // 10.5 to 20.5 becomes rows 79 to 90.
                clip.x0 = int(std::floor(s.clip.xMin()));
                clip.x1 = int(std::ceil(s.clip.xMax()));
                clip.y0 = int(std::floor(h - s.clip.yMax()));
                clip.y1 = int(std::ceil(h - s.clip.yMin()));
                visible = Rect::MinMax(float(clip.x0), float(clip.y0), float(clip.x1), float(clip.y1));
            }
            Graphic* first = nullptr;
            for (auto& c : n->components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (!g || g->pendingDestroy() || !g->enabled()) continue;
                if (!first) {
                    first = g;
                    // Cull what lies outside the screen or the masks.
                    Affine2 ms = flip * m;
                    // All four corners count, because after a rotation any of them can be the
                    // extreme. The break ends only this node's graphics; its children may reach
                    // outside its rectangle and are still walked.
                    Vec2 a = ms.Apply(rect.min()), b = ms.Apply(rect.max());
                    Vec2 c2 = ms.Apply({rect.xMin(), rect.yMax()}), d = ms.Apply({rect.xMax(), rect.yMin()});
                    float x0 = std::min({a.x, b.x, c2.x, d.x}), x1 = std::max({a.x, b.x, c2.x, d.x});
                    float y0 = std::min({a.y, b.y, c2.y, d.y}), y1 = std::max({a.y, b.y, c2.y, d.y});
                    if (x1 <= visible.xMin() || x0 >= visible.xMax() || y1 <= visible.yMin() ||
                        y0 >= visible.yMax())
                        break;
                }
                UiDrawContext ctx{screen, rasterizer, flip * m,
                                  clip,   s.alpha,    std::sqrt(std::fabs(m.Determinant()))};
                g->Draw(ctx);
                ++lastDrawCount_;
            }
            return true;
        });
    }
}

}  // namespace engine::ui
