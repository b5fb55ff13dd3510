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
#include "game/coloring/FreeModePalette.h"
#include "game/coloring/FinishScreenManager.h"
#include "game/coloring/FreeModeUiManager.h"
#include "game/coloring/GeneralUiManager.h"
#include "game/coloring/Palettes.h"
#include "game/coloring/FreeModeFrontMeshesManager.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/coloring/LongTapManager.h"
#include "game/coloring/PaintManager.h"
#include "game/coloring/PaintTexturesManager.h"
#include "game/coloring/PreviewManager.h"
#include "game/coloring/Recorder.h"
#include "game/coloring/TouchCameraConfig.h"
#include "game/geometry/SVGLayersColorsModifier.h"
#include "game/scenes/ColoringSceneConfig.h"
#include "game/scenes/FinishScreenConfig.h"
#include "game/scenes/FinishScreenUi.h"
#include "game/scenes/FreeModePaletteConfig.h"
#include "game/scenes/FreeModePaletteUi.h"
#include "game/scenes/SceneUi.h"
#include "game/utils/CommonUtils.h"

namespace game::scenes {

using namespace engine;
using namespace game::coloring;

namespace {

std::shared_ptr<Mesh> UnitQuad() {
    auto m = std::make_shared<Mesh>();
    m->SetPositions(std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    m->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

// An inactive node that the meshes are cloned from.
Node* MeshTemplate(const std::string& name, Node* parent, bool paintable) {
    Node* n = Node::Create(name, parent);
    n->AddComponent<MeshFilter>();
    auto* r = n->AddComponent<MeshRenderer>();
    if (paintable) n->AddComponent<PaintManager>()->meshRenderer = r;
    n->SetActive(false);
    return n;
}

}  // namespace

void ColoringScene::Build(Scene&) {
    ColoringSceneConfig cfg;
    Config::Read("ColoringSceneConfig", cfg);
    ConstructionScope scope;

    // The canvas and its bottom panel come first: the main camera's viewport ends at the panel's top.
    auto* canvas = SceneUi::CreateCanvas("ColoringCanvas", nullptr, cfg.referenceResolution,
                                         cfg.matchWidthOrHeight, 0);
    FreeModePaletteConfig paletteCfg;
    Config::Read("FreeModePaletteConfig", paletteCfg);
    auto palettes = std::make_shared<const Palettes>(Palettes::Load(paletteCfg.palettesFile));
    // The undo and the click sound are bound once their owners exist, below.
    FreeModePaletteUi::Built paletteUi =
        FreeModePaletteUi::Build(canvas->node(), canvas->node()->GetComponent<ui::CanvasScaler>(), paletteCfg,
                                 palettes, {});
    auto uiBounds = paletteUi.generalUi->Bounds();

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
    meshes->paintableMeshTemplate = MeshTemplate("PaintableTemplate", fronts, true);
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

    Node* previewRig = Node::Create("Preview");
    auto* preview = previewRig->AddComponent<PreviewManager>();
    auto* previewCam = previewRig->AddComponent<Camera>();
    previewCam->SetBackgroundColor(SceneUi::ParseColor(cfg.previewBackground));
    // Renders on demand only.
    previewCam->SetEnabled(false);
    preview->previewCamera = previewCam;
    preview->previewRT = std::make_shared<RenderTexture>(cfg.previewSize, cfg.previewSize);
    manager->previewManager = preview;

    // The finish screen, its camera on the picture with the share image's layers, and the recorder.
    FinishScreenConfig finishCfg;
    Config::Read("FinishScreenConfig", finishCfg);
    preview->Rt_2048 = std::make_shared<RenderTexture>(finishCfg.shareImageSize, finishCfg.shareImageSize);
    Node* finishCamNode = Node::Create("FinishCamera");
    auto* finishCam = finishCamNode->AddComponent<Camera>();
    finishCam->SetBackgroundColor(SceneUi::ParseColor(cfg.previewBackground));
    finishCam->SetCullingMask(preview->layerMaskShare);
    finishCam->SetEnabled(false);
    FinishScreenManager* finish = FinishScreenUi::Build(finishCfg, finishCam);
    finish->previewManager = preview;
    finish->recorder = Node::Create("Recorder")->AddComponent<Recorder>();
    manager->finishScreenManager = finish;

    FreeModePalette* palette = paletteUi.palette;
    palette->_freeManager = freeMode;
    engine::Ref<ColoringFreeModeManager> modeRef(freeMode);
    if (auto* undo = paletteUi.uiManager->undo.get())
        undo->onClick.Add([modeRef] {
            if (auto* m = modeRef.get()) m->DoUndo();
        });
    finish->coloringControls = FinishScreenUi::BuildDoneButton(finishCfg, canvas->node(), [modeRef] {
        if (auto* m = modeRef.get()) m->OnWorkDoneButtonClick();
    });
    engine::Ref<GeneralColoringManager> managerRef(manager);
    palette->playClick = [managerRef] {
        if (auto* m = managerRef.get()) m->PlayClick();
    };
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
