/*
 * Builds the tool's node tree in code and returns raw pointers to its parts in one struct. The
 * picture, the back plate, the fronts, the number labels and the preview rig are made in that
 * order from two configs, and two attach calls at the end hand them to the controller. The
 * controller needs its picture before this runs, and it must outlive the rig, whose callbacks
 * refer to it. The plate and the label template start inactive and the camera starts disabled.
 */
#include "game/scenes/PreprocessingScene.h"

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/platform/Config.h"
#include "engine/render/Camera.h"
#include "engine/render/FillShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shaders.h"
#include "engine/vector/VectorRenderer.h"
#include "game/geometry/ColoringConsts.h"
#include "game/geometry/SVGLayersColorsModifier.h"
#include "game/prep/ByNumbersFrontMeshesManager.h"
#include "game/prep/NumbersManager.h"
#include "game/prep/PreprocessingManager.h"
#include "game/prep/PreprocessingPreviewManager.h"
#include "game/prep/PreprocessingSurroundManager.h"
#include "game/scenes/ColoringSceneConfig.h"
#include "game/scenes/PreprocessingSceneConfig.h"
#include "game/scenes/SceneUi.h"
#include "game/utils/CommonUtils.h"

namespace game::scenes {

using engine::Node;

namespace {

// Corners lie half a unit either side of the centre, so the node's scale is the plate's width and
// height. Both triangles share the 0-2 diagonal and wind counter-clockwise with y up; keep the
// same winding if the indices change.
std::shared_ptr<engine::Mesh> UnitQuad() {
    auto m = std::make_shared<engine::Mesh>();
    m->SetPositions(std::vector<engine::Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    m->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

}  // namespace

PreprocessingScene::Built PreprocessingScene::Build(prep::PreprocessingManager& tool,
                                                    const Options& options) {
    ColoringSceneConfig coloring;
    engine::Config::Read("ColoringSceneConfig", coloring);
    PreprocessingSceneConfig cfg;
    engine::Config::Read("PreprocessingSceneConfig", cfg);
    Built b;

    Node* picture = Node::Create("Picture");
    b.picture = picture->AddComponent<engine::VectorRenderer>();
    b.colors = picture->AddComponent<geometry::SVGLayersColorsModifier>();
    b.picture->SetPicture(std::make_shared<engine::VectorPicture>(tool.picture()));

    Node* surround = Node::Create("Surround");
    b.surround = surround->AddComponent<prep::PreprocessingSurroundManager>();
    // The plate is a child of the surround node, so plateDepth is an offset from that node and
    // moving the surround moves the plate too.
    Node* plate = Node::Create("BackPlate", surround);
    plate->SetLocalPosition({0, 0, coloring.plateDepth});
    plate->AddComponent<engine::MeshFilter>(UnitQuad());
    auto* plateRenderer = plate->AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Material>(engine::Shaders::Flat()));
    plateRenderer->SetLayer(coloring.plateLayer);
    plate->SetActive(false);
    // The material gets no colour here. The manager receives the plate node and the parsed colour
    // instead.
    b.surround->backBlack = plate;
    b.surround->BackColor = utils::CommonUtils::ParseHtmlToColor32(coloring.plateColor);

    b.frontsRoot = Node::Create("FrontMeshes");
    b.fronts = b.frontsRoot->AddComponent<prep::ByNumbersFrontMeshesManager>();
    b.fronts->patterScale = cfg.patternScale;
    b.fronts->meshMaterial = std::make_shared<engine::Material>(engine::FillShaders::Fill());
    // A front shows its layer's colour whole: nothing here dissolves.
    b.fronts->meshMaterial->SetFloat("_DissolveAmount", 1.0f);
    b.fronts->meshMaterial->SetFloat("_DissolveEdge", cfg.dissolveEdge);

    // The labels' root stays at the origin, so a label's local position is its world position.
    b.numbers = Node::Create("Numbers")->AddComponent<prep::NumbersManager>();
    Node* labelTemplate = Node::Create("NumberTemplate", b.numbers->node());
    auto* label = labelTemplate->AddComponent<prep::NumberLabel>();
    // The label's own fields are set before the template is switched off, and being inactive keeps
    // the template from showing as a stray number.
    label->boxSize = {1, 1};
    label->fontScale = cfg.labelFontScale;
    label->bold = cfg.labelBold;
    label->outlineShare = cfg.labelOutlineShare;
    label->outlineColor = utils::CommonUtils::ParseHtmlToColor32(cfg.labelOutlineColor);
    label->color = geometry::ColoringConsts::NumberDefaultColor32;
    labelTemplate->SetActive(false);
    b.numbers->numberTemplate = label;

    Node* rig = Node::Create("Preview");
    b.preview = rig->AddComponent<prep::PreprocessingPreviewManager>();
    auto* cam = rig->AddComponent<engine::Camera>();
    cam->SetBackgroundColor(
        SceneUi::ParseColor(options.background.empty() ? coloring.previewBackground : options.background));
    cam->SetEnabled(false);  // renders on demand only
    b.preview->previewCamera = cam;
    // Width and height fall back separately, and negative values count as unset. With a
    // previewSize of 512, options of 800 x 0 give an 800 x 512 target.
    const int w = options.previewWidth > 0 ? options.previewWidth : coloring.previewSize;
    const int h = options.previewHeight > 0 ? options.previewHeight : coloring.previewSize;
    b.preview->previewRT = std::make_shared<engine::RenderTexture>(w, h);
    b.preview->moveStep = cfg.moveStep;
    b.preview->zoomStep = cfg.zoomStep;
    b.preview->minOrthographicSize = cfg.minOrthographicSize;
    b.preview->resetPosition = cfg.resetPosition;
    b.preview->resetOrthographicSize = cfg.resetOrthographicSize;
    // Both callbacks capture the controller by reference, not a copy, so they must not be called
    // after it is destroyed.
    b.preview->makePreview = [&tool] { tool.MakePreview(); };
    b.preview->saveNumbers = [&tool] { tool.SaveNumbers(); };

    // Attaching comes last, when the fields of every part are filled in, so the controller does
    // not receive a half-configured manager.
    tool.AttachView(b.fronts, b.numbers);
    tool.AttachScene(b.colors, b.preview, b.surround, b.frontsRoot);
    return b;
}

}  // namespace game::scenes
