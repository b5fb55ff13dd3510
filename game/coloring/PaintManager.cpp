/*
 * Turns presses on a layer's mesh into brush strokes, shows them live and stores the kept ones. A
 * press or release starts a routine that waits before touching the stroke, and Update feeds
 * pointer hits to PaintAt in between. While a stroke runs, its dabs gather in a separate paint
 * image that is composited over the untouched base, so dropping the stroke needs no undo. A kept
 * result becomes the new curTexture, which is then saved and recorded. Loads and disposals end a
 * running stroke first, and Show must follow each change of texture or stroke so that the mesh
 * matches.
 */
#include "game/coloring/PaintManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/coloring/ColoringFreeModeManager.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/coloring/InputController.h"
#include "game/coloring/PaintController.h"
#include "game/coloring/PaintTexturesManager.h"
#include "game/core/GameSessionData.h"
#include "game/model/Item.h"
#include "game/utils/DateTimeUtils.h"

namespace game::coloring {

using engine::Log;
using engine::PixelRect;
using engine::Texture;
using engine::Vec2;

namespace {

// Pixels kept around a region's box, so filtering at its edge reads paint, not the crop's border.
constexpr int kRegionMargin = 2;

int MainTexRectId() {
    static const int id = engine::Shader::PropertyToId("_MainTexRect");
    return id;
}

}  // namespace

// The copy constructor took over the source's renderer reference; it is mapped here so that the
// clone addresses its own copy.
void PaintManager::OnCloned(const engine::CloneMap& map) {
    meshRenderer = map.Remap(meshRenderer);
}

void PaintManager::Start() {
    // At rest the painter is off; a press switches it on.
    if (!stroke_) SetEnabled(false);
}

// Worked out from the mesh's UVs on the first call and cached from then on, so textureSize and the
// mesh must be final before that call. Without a mesh or UVs the region is the whole square.
PixelRect PaintManager::Region() const {
    if (regionKnown_) return region_;
    const int s = std::max(textureSize, 1);
    region_ = {0, 0, s, s};
    const engine::Mesh* mesh = nullptr;
    if (auto* f = node() ? node()->GetComponent<engine::MeshFilter>() : nullptr) mesh = f->mesh().get();
    if (mesh && mesh->hasUvs() && mesh->vertexCount() > 0) {
        float u0 = 1e30f, v0 = 1e30f, u1 = -1e30f, v1 = -1e30f;
        for (Vec2 uv : mesh->uvs()) {
            u0 = std::min(u0, uv.x);
            u1 = std::max(u1, uv.x);
            v0 = std::min(v0, uv.y);
            v1 = std::max(v1, uv.y);
        }
        // Rows count from the top: v = 1 is row 0.
        const PixelRect box{static_cast<int>(std::floor(u0 * s)) - kRegionMargin,
                            static_cast<int>(std::floor((1 - v1) * s)) - kRegionMargin, 0, 0};
        // With s = 1024, u from 0.25 to 0.5 and v from 0.5 to 0.75, the box starts at 254, 254 and
        // is 260 wide and high: 256 to 512 plus 2 pixels on either side.
        PixelRect r = box;
        r.w = static_cast<int>(std::ceil(u1 * s)) + kRegionMargin - box.x;
        r.h = static_cast<int>(std::ceil((1 - v0) * s)) + kRegionMargin - box.y;
        // The margin can reach past the square, so the box is clipped; UVs wholly outside leave
        // nothing and the full square stays in use.
        r = r.Intersect({0, 0, s, s});
        if (!r.empty()) region_ = r;
    }
    regionKnown_ = true;
    return region_;
}

// Offset and size of the region as shares of the square, with the offset taken at the lower edge
// because v runs upwards while rows run down. For y = 254 and h = 260 out of 1024 it is 1 - 514 /
// 1024, about 0.498.
engine::Vec4 PaintManager::RegionUv() const {
    const PixelRect r = Region();
    const float s = static_cast<float>(std::max(textureSize, 1));
    return {r.x / s, 1.0f - (r.y + r.h) / s, r.w / s, r.h / s};
}

// Stroke files hold the whole square, while memory keeps just the region. Matching sizes are
// copied row by row.
std::shared_ptr<Texture> PaintManager::CropToRegion(const Texture& source) const {
    const PixelRect r = Region();
    auto out = std::make_shared<Texture>(r.w, r.h);
    engine::Image& dst = out->EditImage();
    const engine::Image& src = source.image();
    if (src.width() == textureSize && src.height() == textureSize) {
        for (int y = 0; y < r.h; ++y) std::copy_n(src.Row(r.y + y) + r.x, r.w, dst.Row(y));
    } else if (src.width() > 0 && src.height() > 0) {
        // A file of another resolution: resampled to this one.
        const float s = static_cast<float>(textureSize);
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                // Takes the nearest source pixel, measured from the pixel's centre: column 254 of
                // 1024 in a 512 wide source is 254.5 / 1024 * 512 = 127.25, so 127. The upper
                // bound keeps rounding from stepping past the last column.
                const int sx = std::min(src.width() - 1, static_cast<int>((r.x + x + 0.5f) / s * src.width()));
                const int sy = std::min(src.height() - 1, static_cast<int>((r.y + y + 0.5f) / s * src.height()));
                dst.At(x, y) = src.At(sx, sy);
            }
    }
    out->SetName(source.name());
    return out;
}

// The reverse of CropToRegion: the paint goes back to its place in the square, and a layer without
// paint gives just the new texture.
std::shared_ptr<Texture> PaintManager::FullTexture() const {
    const int s = std::max(textureSize, 1);
    auto full = std::make_shared<Texture>(s, s);
    if (curTexture) full->EditImage().Blit(curTexture->image(), Region().x, Region().y);
    return full;
}

size_t PaintManager::MemoryBytes() const {
    // Counts 4 bytes per pixel, so a 260 by 260 region takes 270,400 bytes per buffer.
    auto bytes = [](const Texture* t) { return t ? static_cast<size_t>(t->width()) * t->height() * 4 : 0; };
    size_t n = bytes(curTexture.get());
    if (stroke_) {
        n += static_cast<size_t>(stroke_->paint.width()) * stroke_->paint.height() * 4;
        // The base is curTexture itself, counted once.
        n += bytes(stroke_->result.get());
    }
    return n;
}

const Texture* PaintManager::ShownTexture() const {
    if (stroke_) return stroke_->result.get();
    return curTexture.get();
}

// The running stroke is dropped before the swap, since its base and result belong to the old
// paint. A null or zero-width texture clears the layer.
void PaintManager::SetLoadedTexture(std::shared_ptr<Texture> texture) {
    EndStroke(false);
    curTexture = texture && texture->width() > 0 ? CropToRegion(*texture) : nullptr;
    Show();
}

void PaintManager::DoDispose() {
    // Taken first, so that a read still in progress cannot bring the removed paint back.
    TakeTextureTicket();
    EndStroke(false);
    curTexture.reset();
    Show();
}

void PaintManager::OnMouseDown() {
    if (releasing_) return;
    frameOnMouseDown = engine::Time::FrameCount();
    StartRoutine(MouseDown());
}

void PaintManager::OnMouseUp() {
    if (releasing_) return;
    releasing_ = true;
    // The length is measured at the release itself, so the frames MouseUp waits do not count
    // towards it. A press at frame 10 and a release at 12 give 2, which is dropped; a release at
    // 13 gives 3, which is kept.
    StartRoutine(MouseUp(engine::Time::FrameCount() - frameOnMouseDown));
}

engine::Routine PaintManager::MouseDown() {
    co_await engine::Wait::Frame();
    // Lifted already and the release is under way: that stroke is too short to start.
    if (releasing_) co_return;
    SetEnabled(true);
    if (auto* pc = PaintController::Instance()) pc->paintingManager = this;
    BeginStroke();
}

// releasing_ stays set during both waits, so further presses and releases on this layer are
// ignored until the stroke is settled.
engine::Routine PaintManager::MouseUp(int64_t frames) {
    co_await engine::Wait::Frame();
    co_await engine::Wait::Frame();
    releasing_ = false;
    auto* pc = PaintController::Instance();
    if (pc && pc->paintingManager.get() != this) {
        // Another layer took the painter meanwhile: this one only stops.
        EndStroke(false);
        SetEnabled(false);
        co_return;
    }
    if (pc) pc->paintingManager = nullptr;
    // Decided before EndStroke, which destroys stroke_. A release whose press never got to start a
    // stroke keeps nothing.
    const bool keep = frames >= kMinStrokeFrames && stroke_;
    EndStroke(keep);
    // Must come after EndStroke, which has just moved the stroke's result into curTexture.
    if (keep) SaveCurrentTexture();
    SetEnabled(false);
}

void PaintManager::BeginStroke() {
    // What loads were under way for this layer would land under the new stroke: they are dropped.
    TakeTextureTicket();
    const PixelRect r = Region();
    stroke_ = std::make_unique<Stroke>();
    // Older paint serves as the base only if its size matches the region; otherwise the stroke
    // starts without one.
    stroke_->base = curTexture && curTexture->width() == r.w && curTexture->height() == r.h ? curTexture : nullptr;
    stroke_->paint = engine::Image(r.w, r.h);
    // The result gets its own texture made from the base's image, because painting writes into it
    // while the base must stay as it was.
    stroke_->result = stroke_->base ? std::make_shared<Texture>(stroke_->base->image()) : std::make_shared<Texture>(r.w, r.h);
    Show();
}

// With keep false, curTexture is left as it was before the stroke. The controller's reference is
// cleared only if it still names this layer, so another layer's stroke is not cut off.
void PaintManager::EndStroke(bool keep) {
    if (!stroke_) return;
    if (keep) {
        curTexture = std::move(stroke_->result);
        curTexture->SetName(std::to_string(layerId_));
    }
    stroke_.reset();
    if (auto* pc = PaintController::Instance(); pc && pc->paintingManager.get() == this) pc->paintingManager = nullptr;
    Show();
}

void PaintManager::Update() {
    if (!stroke_) return;
    const auto* input = InputController::Instance();
    engine::RaycastHit hit;
    if (input && input->PointerHit(node(), hit))
        PaintAt(&hit.uv);
    else
        PaintAt(nullptr);
}

void PaintManager::PaintAt(const Vec2* uv) {
    if (!stroke_) return;
    if (!uv) {
        // Off the layer: the next hit starts a new line instead of crossing the gap.
        stroke_->hasLast = false;
        return;
    }
    const auto* pc = PaintController::Instance();
    const PixelRect r = Region();
    const float s = static_cast<float>(textureSize);
    // Converts the hit to pixels of the cropped buffers: with the region at 254, 254 and a side of
    // 1024, the hit 0.375, 0.625 becomes 384 - 254 = 130 on both axes.
    const Vec2 p{uv->x * s - r.x, (1.0f - uv->y) * s - r.y};
    engine::BrushTip tip;
    if (pc) {
        // The size is a diameter as a share of the whole square, not of the region: 0.1 of 1024
        // gives a radius of 51.2.
        tip.radius = pc->brush.Size() * s * 0.5f;
        tip.hardness = pc->brush.hardness;
        tip.color = pc->brush.color;
        tip.spacing = pc->brush.spacing;
    }
    PixelRect dirty;
    if (!stroke_->hasLast) {
        // A new line starts as a segment from the point to itself, with carry back at -1 so that
        // nothing of the previous line's spacing is taken over.
        stroke_->carry = -1;
        dirty = engine::BrushStamp::Line(stroke_->paint, p, p, tip, stroke_->carry);
    } else {
        dirty = engine::BrushStamp::Line(stroke_->paint, stroke_->last, p, tip, stroke_->carry);
    }
    stroke_->hasLast = true;
    stroke_->last = p;
    if (dirty.empty()) return;
    // Just the box touched by this segment is rebuilt, from the base and the stroke's whole paint.
    // Working from the base rather than from the last result keeps earlier dabs from being laid on
    // twice.
    engine::BrushStamp::Composite(stroke_->result->EditImage(), stroke_->base ? &stroke_->base->image() : nullptr,
                                  stroke_->paint, dirty);
}

void PaintManager::SaveCurrentTexture() {
    if (!curTexture) return;
    const int64_t ms = engine::Clock::Get().UnixMilliseconds();
    const std::chrono::system_clock::time_point now{std::chrono::milliseconds(ms)};
    const std::string name = std::to_string(utils::DateTimeUtils::ConvertDateTimeUtcToTimestamp(now)) +
                             std::to_string(((ms % 1000) + 1000) % 1000);
    // The file gets the whole square, so it can be read again whatever region the mesh has.
    const auto& item = core::GameSessionData::Item;
    if (item)
        if (auto* files = PaintTexturesManager::Instance())
            files->SavePaintTexture(*FullTexture(), item->itemName, layerId_, name);
    if (auto* g = GeneralColoringManager::Instance.get())
        if (auto* f = g->coloringFreeMode.get()) f->AddPaintToPreservationData(layerId_, name);
}

void PaintManager::Show() {
    auto* r = meshRenderer.get();
    if (!r) return;
    const Texture* shown = ShownTexture();
    // Picks the same texture as ShownTexture, but as a shared pointer that the material can be
    // given.
    std::shared_ptr<Texture> t = stroke_ ? stroke_->result : curTexture;
    const bool visible = shown && shown->width() > 0;
    if (const auto& m = r->sharedMaterial()) {
        m->SetMainTexture(visible ? t : nullptr);
        // The texture covers the region alone, so the shader is told where in the mesh's UV space
        // it lies.
        m->SetVector(MainTexRectId(), RegionUv());
    }
    r->SetEnabled(visible);
}

}  // namespace game::coloring
