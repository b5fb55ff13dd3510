#include "game/scenes/ColoringScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/Config.h"
#include "engine/render/Camera.h"
#include "engine/render/FillShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vector/VectorRenderer.h"
#include "game/coloring/ColoringFreeModeManager.h"
#include "game/coloring/CustomFocusTool.h"
#include "game/coloring/CustomTouchCamera.h"
#include "game/coloring/DevelopmentPalette.h"
#include "game/coloring/FreeModeFrontMeshesManager.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/coloring/InputController.h"
#include "game/coloring/LongTapManager.h"
#include "game/coloring/PaintConfig.h"
#include "game/coloring/PaintController.h"
#include "game/coloring/PaintManager.h"
#include "game/coloring/PaintTexturesManager.h"
#include "game/coloring/PanelUiBounds.h"
#include "game/coloring/PreviewManager.h"
#include "game/coloring/TouchCameraConfig.h"
#include "game/geometry/SVGLayersColorsModifier.h"
#include "game/scenes/ColoringSceneConfig.h"
#include "game/scenes/SceneUi.h"
#include "game/utils/CommonUtils.h"

namespace game::scenes {

using namespace engine;
using namespace game::coloring;

namespace {

Color32 Parse32(const std::string& html) {
    return utils::CommonUtils::ParseHtmlToColor32(html);
}

std::shared_ptr<Mesh> UnitQuad() {
    auto m = std::make_shared<Mesh>();
    m->SetPositions(std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    m->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

// An inactive node that the meshes are cloned from.
Node* MeshTemplate(const std::string& name, Node* parent, bool paintable, int paintTextureSize = 0) {
    Node* n = Node::Create(name, parent);
    n->AddComponent<MeshFilter>();
    auto* r = n->AddComponent<MeshRenderer>();
    if (paintable) {
        auto* painter = n->AddComponent<PaintManager>();
        painter->meshRenderer = r;
        painter->textureSize = paintTextureSize;
        n->AddComponent<MeshCollider>();
    }
    n->SetActive(false);
    return n;
}

std::vector<GradientColor> Swatches(const ColoringSceneConfig& cfg) {
    std::vector<GradientColor> out;
    for (const std::string& c : cfg.colors) {
        size_t arrow = c.find('>');
        if (arrow == std::string::npos)
            out.emplace_back(Parse32(c));
        else
            out.emplace_back(Parse32(c.substr(0, arrow)), Parse32(c.substr(arrow + 1)));
    }
    for (const auto& p : cfg.patterns) {
        auto t = DevelopmentPalette::MakePattern(p.name, p.kind, Parse32(p.colorA), Parse32(p.colorB), p.size);
        out.emplace_back(t, nullptr);
    }
    return out;
}

// A small picture of a swatch for its button.
std::shared_ptr<Texture> SwatchTexture(const GradientColor& g) {
    if (g.isTexture()) return g.texture;
    auto t = std::make_shared<Texture>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            t->EditImage().At(x, y) =
                Color32(Color::Lerp(g.firstColor.ToColor(), g.secondColor.ToColor(), (x + y) / 30.0f));
    return t;
}

ui::RectTransform* Box(const std::string& name, Node* parent, Vec2 anchor, Vec2 size, Vec2 pos) {
    auto* rt = ui::RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

DevelopmentPalette* BuildPalette(const ColoringSceneConfig& cfg, Node* canvas, ColoringFreeModeManager* freeMode) {
    auto* panel = ui::RectTransform::Create("PalettePanel", canvas);
    panel->SetAnchors({0, 0}, {1, 0});
    panel->SetPivot({0.5f, 0});
    panel->SetSizeDelta({0, cfg.panelHeight});
    panel->SetAnchoredPosition({0, 0});
    panel->node()->AddComponent<ui::Image>()->SetColor(SceneUi::ParseColor(cfg.panelColor));
    auto* palette = panel->node()->AddComponent<DevelopmentPalette>();
    palette->panel = panel->node();
    palette->swatches = Swatches(cfg);

    const float step = cfg.swatchSize + cfg.swatchSpacing;
    const int columns = std::max(1, static_cast<int>((cfg.referenceResolution.x - cfg.swatchSpacing) / step));
    const int count = static_cast<int>(palette->swatches.size());
    // Rows from the panel's top down: a banner at the screen's foot covers the lowest ones first.
    const float top = cfg.panelHeight - cfg.swatchSpacing - cfg.swatchSize * 0.5f;
    engine::Ref<DevelopmentPalette> ref(palette);
    for (int i = 0; i < count; ++i) {
        int row = i / columns, col = i % columns;
        int inRow = std::min(columns, count - row * columns);
        float x = (col - (inRow - 1) * 0.5f) * step;
        float y = top - row * step - cfg.panelHeight * 0.5f;
        auto* frame = Box("Selected" + std::to_string(i), panel->node(), {0.5f, 0.5f},
                          {cfg.swatchSize + 8, cfg.swatchSize + 8}, {x, y});
        auto* frameImage = frame->node()->AddComponent<ui::Image>();
        frameImage->SetColor(SceneUi::ParseColor(cfg.selectionColor));
        frameImage->SetRaycastTarget(false);
        palette->selectionFrames.emplace_back(frameImage);
        auto* rt = Box("Swatch" + std::to_string(i), panel->node(), {0.5f, 0.5f}, {cfg.swatchSize, cfg.swatchSize},
                       {x, y});
        rt->node()->AddComponent<ui::Image>()->SetTexture(SwatchTexture(palette->swatches[i]));
        auto* b = rt->node()->AddComponent<ui::Button>();
        b->onClick.Add([ref, i] {
            if (auto* p = ref.get()) p->Pick(i);
        });
    }

    auto* undo = Box("UndoButton", canvas, {1, 0}, {cfg.undoWidth, cfg.undoHeight},
                     {-cfg.swatchSpacing, cfg.panelHeight + cfg.swatchSpacing});
    undo->node()->AddComponent<ui::Image>()->SetColor(SceneUi::ParseColor(cfg.undoColor));
    auto* undoButton = undo->node()->AddComponent<ui::Button>();
    auto* label = SceneUi::CreateLabel("Label", undo->node(), cfg.undoText, cfg.undoFontSize,
                                       SceneUi::ParseColor(cfg.undoTextColor), 0, cfg.undoHeight);
    label->rectTransform()->SetSizeDelta({0, cfg.undoHeight});
    engine::Ref<ColoringFreeModeManager> mode(freeMode);
    undoButton->onClick.Add([mode] {
        if (auto* m = mode.get()) m->DoUndo();
    });
    palette->undoButton = undoButton;

    palette->brushSize = cfg.brushSize;
    palette->toolColor = SceneUi::ParseColor(cfg.undoColor);
    palette->toolActiveColor = SceneUi::ParseColor(cfg.toolActiveColor);
    const ToolType tools[] = {ToolType::Fill, ToolType::Brush, ToolType::Erase};
    for (size_t i = 0; i < std::size(tools) && i < cfg.toolTexts.size(); ++i) {
        const float x = cfg.swatchSpacing + i * (cfg.toolWidth + cfg.swatchSpacing);
        auto* box = Box("ToolButton" + std::to_string(i), canvas, {0, 0}, {cfg.toolWidth, cfg.undoHeight},
                        {x, cfg.panelHeight + cfg.swatchSpacing});
        auto* image = box->node()->AddComponent<ui::Image>();
        image->SetColor(palette->toolColor);
        auto* text = SceneUi::CreateLabel("Label", box->node(), cfg.toolTexts[i], cfg.undoFontSize,
                                          SceneUi::ParseColor(cfg.undoTextColor), 0, cfg.undoHeight);
        text->rectTransform()->SetSizeDelta({0, cfg.undoHeight});
        const ToolType tool = tools[i];
        box->node()->AddComponent<ui::Button>()->onClick.Add([ref, tool] {
            // Fill with a pattern chosen is the texture tool.
            if (auto* p = ref.get())
                p->SelectTool(tool == ToolType::Fill && p->GetCurColor().isTexture() ? ToolType::Texture : tool);
        });
        palette->toolImages.emplace_back(tool, image);
    }
    return palette;
}

}  // namespace

void ColoringScene::Build(Scene&) {
    ColoringSceneConfig cfg;
    Config::Read("ColoringSceneConfig", cfg);
    ConstructionScope scope;

    // The canvas comes first: the main camera's viewport ends at the palette panel's top.
    auto* canvas = SceneUi::CreateCanvas("ColoringCanvas", nullptr, cfg.referenceResolution,
                                         cfg.matchWidthOrHeight, 0);
    auto uiBounds = std::make_shared<PanelUiBounds>();
    uiBounds->bottomPanelHeight = cfg.panelHeight;
    engine::Ref<ui::CanvasScaler> scaler(canvas->node()->GetComponent<ui::CanvasScaler>());
    uiBounds->canvasScaleFactor = [scaler] {
        return scaler ? scaler->ScaleFactorFor(float(Screen::Width()), float(Screen::Height())) : 1.0f;
    };

    // The pan and zoom camera, with the long-tap ring and the focus it runs.
    const TouchCameraConfig cameraCfg = TouchCameraConfig::Load();
    Node* camNode = Node::Create("Main Camera");
    camNode->SetLocalPosition({0, 0, cfg.cameraDepth});
    auto* cam = camNode->AddComponent<Camera>();
    cam->SetBackgroundColor(SceneUi::ParseColor(cfg.backgroundColor));
    cam->SetRect(uiBounds->GetViewportRect());
    auto* touchCamera = camNode->AddComponent<CustomTouchCamera>();
    touchCamera->ApplyConfig(cameraCfg);
    auto* focus = camNode->AddComponent<CustomFocusTool>();
    focus->touchCamera = touchCamera;
    focus->focusSeconds = cameraCfg.focusSeconds;
    LongTapManager::Create(nullptr, cam, cameraCfg)->Connect(touchCamera, focus);

    Node* picture = Node::Create("Picture");
    picture->AddComponent<VectorRenderer>();
    auto* colors = picture->AddComponent<geometry::SVGLayersColorsModifier>();
    colors->SetEnabled(false);
    auto* manager = picture->AddComponent<GeneralColoringManager>();
    manager->testCollectionId = cfg.testCollectionId;
    manager->testAssetName = cfg.testAssetName;
    manager->tapPickOffset = cfg.tapPickOffset;
    manager->showingFinalScreenTime = cfg.showingFinalScreenTime;
    manager->mainCamera = cam;
    manager->touchCamera = touchCamera;
    manager->uiBounds = uiBounds;

    Node* plate = Node::Create("BackPlate");
    plate->SetLocalPosition({0, 0, cfg.plateDepth});
    plate->AddComponent<MeshFilter>(UnitQuad());
    auto plateMaterial = std::make_shared<Material>(Shaders::Flat());
    plateMaterial->SetColor(SceneUi::ParseColor(cfg.plateColor));
    auto* plateRenderer = plate->AddComponent<MeshRenderer>(plateMaterial);
    plateRenderer->SetLayer(cfg.plateLayer);
    plate->SetActive(false);
    manager->backPlate = plate;

    Node* fronts = Node::Create("FrontMeshes");
    auto* meshes = fronts->AddComponent<FreeModeFrontMeshesManager>();
    meshes->meshTemplate = MeshTemplate("FrontTemplate", fronts, false);
    const PaintConfig paintCfg = PaintConfig::Load();
    meshes->paintableMeshTemplate = MeshTemplate("PaintableTemplate", fronts, true, paintCfg.textureSize);
    meshes->meshMaterial = std::make_shared<Material>(FillShaders::Fill());
    // A back copy shows its colour whole: it is never dissolved.
    meshes->meshMaterial->SetFloat("_DissolveAmount", 1.0f);
    meshes->meshMaterial->SetFloat("_DissolveEdge", cfg.dissolveEdge);
    meshes->meshMaterial->SetFloat("_TextureTiling", cfg.textureTiling);
    meshes->meshMaterial->SetColor("_GradientColor1", Color::White());
    meshes->meshMaterial->SetColor("_GradientColor2", Color::White());
    meshes->paintableMeshMaterial = std::make_shared<Material>(FillShaders::Overlay());
    meshes->dissolveTweenTime = cfg.dissolveTweenTime;
    meshes->reproduceLayerDuration = cfg.reproduceLayerDuration;

    Node* mode = Node::Create("FreeMode");
    auto* freeMode = mode->AddComponent<ColoringFreeModeManager>();
    freeMode->meshesManager = meshes;
    manager->coloringFreeMode = freeMode;

    Node::Create("PaintTextures")->AddComponent<PaintTexturesManager>();

    // Brush painting: the painter with its brush, and the brush input through the main camera.
    Node* painting = Node::Create("Painting");
    painting->AddComponent<PaintController>()->ApplyConfig(paintCfg);
    auto* brushInput = painting->AddComponent<InputController>();
    brushInput->camera = cam;
    brushInput->MinimalDistanceToPaint = paintCfg.minimalDistanceToPaint;
    manager->setEnabledPainting = [](bool on) {
        if (auto* p = PaintController::Instance()) p->SetEnabledPainting(on);
    };

    Node* previewRig = Node::Create("Preview");
    auto* preview = previewRig->AddComponent<PreviewManager>();
    auto* previewCam = previewRig->AddComponent<Camera>();
    previewCam->SetBackgroundColor(SceneUi::ParseColor(cfg.previewBackground));
    // Renders on demand only.
    previewCam->SetEnabled(false);
    preview->previewCamera = previewCam;
    preview->previewRT = std::make_shared<RenderTexture>(cfg.previewSize, cfg.previewSize);
    manager->previewManager = preview;

    auto* palette = BuildPalette(cfg, canvas->node(), freeMode);
    // One finger moves the camera only with a tool that fills on tap.
    engine::Ref<ColoringPalette> paletteRef(palette);
    touchCamera->touchInput().isCameraTool = [paletteRef] {
        return !paletteRef || IsTapTool(paletteRef->CurrentTool());
    };
    manager->palette = palette;
    freeMode->uiManager = palette;
    meshes->palette = palette;
}

}  // namespace game::scenes
