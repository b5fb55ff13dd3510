/*
 * Builds two meshes per picture layer, one for fills and one for the brush, and keeps what a fill
 * looks like in that layer's own material: colours, texture, tap position and dissolve amount.
 * Setters and getters reach it through Front, which turns a bad index into null, so they then do
 * nothing or return a default. CreateBackMesh hangs a second mesh under a front for a transition.
 * LateUpdate reads the front materials each frame and decides from them what is drawn and with
 * which shader. InstantiateMeshes has to run before layer calls have any effect.
 */
#include "game/coloring/FrontMeshesManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/render/FillShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/vector/VectorPicture.h"
#include "game/coloring/ColoringPalette.h"
#include "game/coloring/PaintManager.h"

namespace game::coloring {

using engine::Color;
using engine::Color32;
using engine::Material;
using engine::Rect;
using engine::Vec2;

namespace {

// Zero-size boxes would give infinite UVs.
constexpr float kMinSide = 1e-6f;

Color ToColor(Color32 c) {
    return c.ToColor();
}
Color32 ToColor32(Color c) {
    return Color32(c);
}

// Both parameters are taken by value, so they live in the coroutine frame until the wait is over,
// whatever the caller does with its own copies.
engine::Routine AfterDelay(std::function<void()> action, float seconds) {
    co_await engine::Wait::Seconds(seconds);
    if (action) action();
}

}  // namespace

int FrontMeshesManager::TapPositionId() {
    // The lookup runs once, on the first call, and the static keeps the id; the other id getters
    // work the same way.
    static const int id = engine::Shader::PropertyToId("_TapPosition");
    return id;
}
int FrontMeshesManager::DissolveAmountId() {
    static const int id = engine::Shader::PropertyToId("_DissolveAmount");
    return id;
}
int FrontMeshesManager::HighlightId() {
    static const int id = engine::Shader::PropertyToId("_Highlight");
    return id;
}
int FrontMeshesManager::ReverseStepId() {
    static const int id = engine::Shader::PropertyToId("_ReverseStep");
    return id;
}
int FrontMeshesManager::GradientColor1Id() {
    static const int id = engine::Shader::PropertyToId("_GradientColor1");
    return id;
}
int FrontMeshesManager::GradientColor2Id() {
    static const int id = engine::Shader::PropertyToId("_GradientColor2");
    return id;
}
int FrontMeshesManager::IsTextureId() {
    static const int id = engine::Shader::PropertyToId("_IsTexture");
    return id;
}
int FrontMeshesManager::TextureId() {
    static const int id = engine::Shader::PropertyToId("_Texture");
    return id;
}
int FrontMeshesManager::TextureScaleId() {
    static const int id = engine::Shader::PropertyToId("_TextureScale");
    return id;
}

// Centres the box in a UV square whose side is the box's own longer side. A 200 by 100 box gives s
// = 200 and the corner (0, 0.25), so its UVs run from 0 to 1 across and from 0.25 to 0.75 up.
Vec2 FrontMeshesManager::FrontLowerLeft(const Rect& b) {
    float s = std::max({b.width, b.height, kMinSide});
    return {(s - b.width) / (2 * s), (s - b.height) / (2 * s)};
}

// The same centring, but in a square as large as the picture, so all paintable layers share one
// scale. A 200 by 100 box with side 1000 gives (0.4, 0.45).
Vec2 FrontMeshesManager::PaintableLowerLeft(const Rect& b, float side) {
    side = std::max(side, kMinSide);
    return {(side - b.width) / (2 * side), (side - b.height) / (2 * side)};
}

// Must stay the same formula that MakeMesh applies to the vertices of a fill mesh, or the tap
// would land beside the touched point. With a 200 by 100 box at (10, 20), the world point (110,
// 70) becomes (0 + 100/200, 0.25 + 50/200) = (0.5, 0.5), the middle. It does not fit paintable
// meshes, whose UVs are divided by the picture's side.
Vec2 FrontMeshesManager::TapUv(const FrontMeshStruct& m, Vec2 world) {
    float s = std::max({m.Bounds.width, m.Bounds.height, kMinSide});
    return {m.LowerLeftUvs.x + (world.x - m.Bounds.x) / s, m.LowerLeftUvs.y + (world.y - m.Bounds.y) / s};
}

void FrontMeshesManager::InstantiateMeshes(const engine::VectorPicture& asset) {
    InstantiateFloodfillMeshes(asset);
    InstantiatePaintableMeshes(asset);
}

namespace {

// A clone of the template under parent with the shape's mesh and its own copy of the material.
FrontMeshStruct MakeMesh(const engine::Node* tmpl, engine::Node* parent, const std::string& name, float depth,
                         const engine::VectorShape& shape, float vertexDepth, Vec2 lowerLeft, float scale,
                         const std::shared_ptr<Material>& source) {
    FrontMeshStruct m;
    // Without a template a bare node is created, and the checks below add whichever components are
    // absent, so both ways end with a filter and a renderer.
    engine::Node* n = tmpl ? engine::Node::Clone(tmpl, parent) : engine::Node::Create(name, parent);
    n->SetName(name);
    n->SetLocalPosition({0, 0, depth});
    n->SetActive(true);
    auto* filter = n->GetComponent<engine::MeshFilter>();
    if (!filter) filter = n->AddComponent<engine::MeshFilter>();
    auto* renderer = n->GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = n->AddComponent<engine::MeshRenderer>();
    const Rect& b = shape.bounds;
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<Vec2> uvs;
    uvs.reserve(shape.vertices.size());
    // One scale divides both axes, which keeps the shape's proportions. It must not be zero; the
    // callers clamp it to kMinSide.
    for (Vec2 p : shape.vertices) uvs.push_back(lowerLeft + Vec2{(p.x - b.x) / scale, (p.y - b.y) / scale});
    mesh->SetPositions(shape.vertices, vertexDepth);
    mesh->SetUvs(std::move(uvs));
    mesh->SetTriangles(shape.triangles);
    mesh->SetName(name);
    filter->SetMesh(mesh);
    // Each mesh gets its own copy, because the layer's state is stored in the material: with a
    // shared one, filling one layer would recolour the others.
    m.Material = source ? std::make_shared<Material>(*source) : std::make_shared<Material>();
    renderer->SetSharedMaterial(m.Material);
    m.SceneObject = n;
    m.LowerLeftUvs = lowerLeft;
    m.Bounds = b;
    m.MeshFilter = filter;
    m.Renderer = renderer;
    return m;
}

}  // namespace

void FrontMeshesManager::InstantiateFloodfillMeshes(const engine::VectorPicture& asset) {
    pictureSize_ = {asset.canvas.width, asset.canvas.height};
    const float pictureSide = std::max({asset.canvas.width, asset.canvas.height, kMinSide});
    // Only the records are dropped here. RemoveAllMeshes is what destroys the nodes, so it belongs
    // before building another picture.
    FrontMeshes.clear();
    FrontMeshes.reserve(asset.layers.size());
    for (size_t i = 0; i < asset.layers.size(); ++i) {
        const auto& layer = asset.layers[i];
        // A layer without shapes keeps its slot, so list indexes stay layer indexes.
        static const engine::VectorShape kEmpty;
        // Only the first shape of a layer is meshed. The empty shape is static so that the
        // reference stays valid.
        const engine::VectorShape& shape = layer.shapes.empty() ? kEmpty : layer.shapes.front();
        const Rect& b = shape.bounds;
        float s = std::max({b.width, b.height, kMinSide});
        FrontMeshStruct m = MakeMesh(meshTemplate.get(), node(), std::to_string(i) + "_front", kFrontDepth, shape, 0,
                                     FrontLowerLeft(b), s, meshMaterial);
        // Front UVs are normalised to each shape, so the shape's real size is passed separately,
        // as its share of the picture: a side of 200 in a picture of 1000 gives 0.2.
        m.Material->SetFloat(TextureScaleId(), s / pictureSide);
        FrontMeshes.push_back(std::move(m));
    }
}

void FrontMeshesManager::InstantiatePaintableMeshes(const engine::VectorPicture& asset) {
    engine::Log::Info("Picture layers count = " + std::to_string(asset.layers.size()));
    engine::Log::Info("Picture size = (" + std::to_string(asset.canvas.width) + ", " +
                      std::to_string(asset.canvas.height) + ")");
    const float side = std::max({asset.canvas.width, asset.canvas.height, kMinSide});
    FrontPaintableMeshes.clear();
    FrontPaintableMeshes.reserve(asset.layers.size());
    for (size_t i = 0; i < asset.layers.size(); ++i) {
        const auto& layer = asset.layers[i];
        static const engine::VectorShape kEmpty;
        const engine::VectorShape& shape = layer.shapes.empty() ? kEmpty : layer.shapes.front();
        FrontMeshStruct m =
            MakeMesh(paintableMeshTemplate.get(), node(), std::to_string(i) + "_front_paintable", kPaintableDepth,
                     shape, kPaintableVertexDepth, PaintableLowerLeft(shape.bounds, side), side, paintableMeshMaterial);
        auto* painter = m.SceneObject->GetComponent<PaintManager>();
        if (!painter) painter = m.SceneObject->AddComponent<PaintManager>();
        painter->meshRenderer = m.Renderer;
        m.PaintManager = painter;
        // Has to follow the PaintManager assignment, since SetLayerId also forwards the id to the
        // painter.
        m.SetLayerId(static_cast<int>(i));
        // Nothing painted yet: nothing to draw.
        m.Renderer->SetEnabled(false);
        FrontPaintableMeshes.push_back(std::move(m));
    }
}

// A non-null result has a material, so callers use it unchecked. The pointer leads into
// FrontMeshes and must not be kept across a rebuild or removal.
const FrontMeshStruct* FrontMeshesManager::Front(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(FrontMeshes.size()) || !FrontMeshes[layer].Material) return nullptr;
    return &FrontMeshes[layer];
}

FrontMeshStruct* FrontMeshesManager::Front(int layer) {
    return const_cast<FrontMeshStruct*>(static_cast<const FrontMeshesManager*>(this)->Front(layer));
}

void FrontMeshesManager::ApplyGradient(Material& m, const GradientColor& color) const {
    const bool texture = !color.textureName.empty();
    m.SetInt(IsTextureId(), texture ? 1 : 0);
    if (texture) {
        auto* p = palette.get();
        // A texture carried by the colour itself wins; the palette is searched by name only when
        // there is none.
        std::shared_ptr<engine::Texture> t = color.texture;
        if (!t && p) t = p->GetColorTextureByName(color.textureName);
        // An unknown pattern keeps the previous texture.
        if (t) m.SetTexture(TextureId(), t);
    }
    // The colours are written in texture mode too, so none from an earlier fill stay behind in the
    // material.
    m.SetColor(GradientColor1Id(), ToColor(color.firstColor));
    m.SetColor(GradientColor2Id(), ToColor(color.secondColor));
}

void FrontMeshesManager::SetGradientToFrontMesh(int layer, const GradientColor& color) {
    if (auto* f = Front(layer)) ApplyGradient(*f->Material, color);
}

// Reads the fill back from the material. A textured layer reports white for both colours, whatever
// was written, and takes the name from the texture object, not from the name given to
// ApplyGradient. An unknown layer gives a default GradientColor.
GradientColor FrontMeshesManager::GetGradientFrontMesh(int layer) const {
    GradientColor g;
    const auto* f = Front(layer);
    if (!f) return g;
    const Material& m = *f->Material;
    if (m.GetInt(IsTextureId()) == 1) {
        g.firstColor = g.secondColor = Color32(255, 255, 255, 255);
        g.texture = m.GetTexture(TextureId());
        g.textureName = g.texture ? g.texture->name() : std::string();
        return g;
    }
    g.firstColor = ToColor32(m.GetColor(GradientColor1Id()));
    g.secondColor = ToColor32(m.GetColor(GradientColor2Id()));
    return g;
}

void FrontMeshesManager::SetTextureScaleToFrontMesh(int layer, float scale) {
    if (auto* f = Front(layer)) f->Material->SetFloat(TextureScaleId(), scale);
}

float FrontMeshesManager::GetTextureScaleFrontMesh(int layer) const {
    const auto* f = Front(layer);
    return f ? f->Material->GetFloat(TextureScaleId(), 1.0f) : 1.0f;
}

Vec2 FrontMeshesManager::GetTapPositionFrontMesh(int layer) const {
    const auto* f = Front(layer);
    if (!f) return {};
    engine::Vec4 v = f->Material->GetVector(TapPositionId());
    return {v.x, v.y};
}

// The two fallbacks differ: an unknown layer gives 0, while a material without the value counts as
// 1, the same default LateUpdate uses.
float FrontMeshesManager::GetDessolveFrontMesh(int layer) const {
    const auto* f = Front(layer);
    return f ? f->Material->GetFloat(DissolveAmountId(), 1.0f) : 0.0f;
}

void FrontMeshesManager::SetAsDissolved(int layer) {
    if (auto* f = Front(layer)) f->Material->SetFloat(DissolveAmountId(), 1.0f);
}

// This is the material's base colour, apart from the two gradient colours. IsPlainWhite checks it
// as well, so a tinted front stays drawn even with a white fill.
void FrontMeshesManager::SetColorToMesh(int layer, Color color) {
    if (auto* f = Front(layer)) f->Material->SetColor(color);
}

// Backs are not kept in a list here, so these setters take the struct itself. The empty struct
// that CreateBackMesh returns on failure has no material, and the calls then do nothing.
void FrontMeshesManager::SetGradientToBackMesh(const FrontMeshStruct& back, const GradientColor& color) {
    if (back.Material) ApplyGradient(*back.Material, color);
}

void FrontMeshesManager::SetTextureScaleToBackMesh(const FrontMeshStruct& back, float scale) {
    if (back.Material) back.Material->SetFloat(TextureScaleId(), scale);
}

// Expects UVs, not a world position. TapUv gives the same result for the front and its back, since
// the back copies the corner and the box.
void FrontMeshesManager::SetTapPositionToBackMesh(const FrontMeshStruct& back, Vec2 tapUv) {
    if (back.Material) back.Material->SetVector(TapPositionId(), {tapUv.x, tapUv.y, 0, 0});
}

// Gives an empty struct, for which exists() is false, when the layer has no front node. Otherwise
// the caller holds the only record of the back, and the front is left at kAnimatingDepth.
FrontMeshStruct FrontMeshesManager::CreateBackMesh(int layer) {
    FrontMeshStruct back;
    auto* f = Front(layer);
    engine::Node* front = f ? f->SceneObject.get() : nullptr;
    if (!front) return back;
    // A fresh node rather than a copy of the front, so a back still running under it is not copied.
    engine::Node* n = meshTemplate ? engine::Node::Clone(meshTemplate.get(), front) : engine::Node::Create("", front);
    n->SetName("mesh_back");
    n->SetLocalPosition({0, 0, kBackDepth});
    n->SetActive(true);
    auto* filter = n->GetComponent<engine::MeshFilter>();
    if (!filter) filter = n->AddComponent<engine::MeshFilter>();
    // The geometry is shared with the front; only the material is separate.
    if (f->MeshFilter) filter->SetMesh(f->MeshFilter->mesh());
    auto* renderer = n->GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = n->AddComponent<engine::MeshRenderer>();
    // Starts from the plain source material, not from the front's, so the colours, texture scale
    // and tap position have to be set with the back-mesh setters.
    back.Material = meshMaterial ? std::make_shared<Material>(*meshMaterial) : std::make_shared<Material>();
    renderer->SetSharedMaterial(back.Material);
    front->SetLocalPosition({0, 0, kAnimatingDepth});
    back.SceneObject = n;
    back.LowerLeftUvs = f->LowerLeftUvs;
    back.Bounds = f->Bounds;
    back.Renderer = renderer;
    return back;
}

// out is overwritten in both cases. On success it is a copy of the record that still shares the
// layer's material, so changes to that material show on the mesh.
bool FrontMeshesManager::TryGetPaintableMesh(int layer, FrontMeshStruct& out) const {
    if (layer < 0 || layer >= static_cast<int>(FrontPaintableMeshes.size())) {
        out = FrontMeshStruct{};
        return false;
    }
    out = FrontPaintableMeshes[layer];
    return true;
}

// The painter keeps an id of its own, so changing layerId directly would let the two drift apart.
void FrontMeshStruct::SetLayerId(int id) {
    layerId = id;
    if (auto* p = PaintManager.get()) p->SetLayerId(id);
}

PaintManager* FrontMeshesManager::Painter(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(FrontPaintableMeshes.size())) return nullptr;
    return FrontPaintableMeshes[layer].PaintManager.get();
}

// Disposes of the painter's work only; the mesh stays in the list and can still be looked up.
void FrontMeshesManager::ReleasePainting(int layer) {
    if (auto* p = Painter(layer)) p->DoDispose();
}

void FrontMeshesManager::DoActionAfterDelay(std::function<void()> action, float seconds) {
    StartRoutine(AfterDelay(std::move(action), seconds));
}

void FrontMeshesManager::RemoveAllMeshes() {
    for (auto& m : FrontMeshes) {
        // Tweens are registered under the raw material pointer, so they are stopped before the
        // lists let go of the materials.
        if (m.Material) engine::Tweens::Kill(m.Material.get());
        if (auto* n = m.SceneObject.get()) engine::Node::Destroy(n);
    }
    for (auto& m : FrontPaintableMeshes)
        if (auto* n = m.SceneObject.get()) engine::Node::Destroy(n);
    FrontMeshes.clear();
    FrontPaintableMeshes.clear();
}

namespace {

// White, whole, plain and not highlighted: what the picture under the fronts shows anyway.
bool IsPlainWhite(const Material& m) {
    // The colour comparison is exact, so a fill even slightly off white is still drawn. Dissolve
    // and highlight values that were never set count as 1 and 0.
    const Color white = Color::White();
    return m.GetFloat(FrontMeshesManager::DissolveAmountId(), 1.0f) >= 1.0f &&
           m.GetInt(FrontMeshesManager::IsTextureId()) != 1 &&
           m.GetFloat(FrontMeshesManager::HighlightId(), 0.0f) <= 0.0f &&
           m.GetColor(FrontMeshesManager::GradientColor1Id()) == white &&
           m.GetColor(FrontMeshesManager::GradientColor2Id()) == white && m.color() == white;
}

}  // namespace

// Derives visibility from the material every frame, so the setters need not touch the renderer.
void FrontMeshesManager::LateUpdate() {
    // After the frame's tweens, before the frame is drawn.
    for (auto& f : FrontMeshes) {
        auto* r = f.Renderer.get();
        if (!r || !f.Material) continue;
        const float dissolve = f.Material->GetFloat(DissolveAmountId(), 1.0f);
        // A front at dissolve 0 has nothing to show. A white fill at 0.4 is still drawn, because
        // IsPlainWhite needs at least 1; once it reaches 1 the renderer is switched off.
        const bool shown = dissolve > 0.0f && !IsPlainWhite(*f.Material);
        if (r->enabled() != shown) r->SetEnabled(shown);
        // A hidden front keeps its shader; the choice is made in the frame it is shown again.
        if (!shown) continue;
        // A plain colour drawn whole is one colour: the flat path draws it far faster.
        const engine::Shader* want =
            engine::FillShaders::IsFlat(*f.Material) ? engine::FillShaders::FillFlat() : engine::FillShaders::Fill();
        const engine::Shader* have = f.Material->shader();
        // Swaps only between the two fill shaders, so a material that uses some other shader keeps
        // it.
        if (have != want && (have == engine::FillShaders::Fill() || have == engine::FillShaders::FillFlat()))
            f.Material->SetShader(want);
    }
}

// Unlike RemoveAllMeshes, this destroys no nodes; it stops the tweens and drops the records.
void FrontMeshesManager::OnDestroy() {
    for (auto& m : FrontMeshes)
        if (m.Material) engine::Tweens::Kill(m.Material.get());
    FrontMeshes.clear();
    FrontPaintableMeshes.clear();
}

}  // namespace game::coloring
