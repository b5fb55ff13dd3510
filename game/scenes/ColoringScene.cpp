/*
 * Builds the whole colouring scene in code: canvas and palette, pan and zoom camera, picture,
 * meshes, painting, preview, finish screen and colour tools. The helpers each make one part;
 * ColoringScene::Build creates the parts in dependency order and then joins them through pointers
 * and callbacks. GeneralColoringManager, on the picture's node, receives most of them, and
 * ColoringFreeModeManager gets the tools for meshes, pipette and selector. The palette is built
 * early because the camera's viewport depends on it, so its callbacks are bound near the end, when
 * their targets exist. Callbacks that outlive Build hold a Ref or look up an instance, and test it
 * on each call.
 */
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
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/coloring/BackButton.h"
#include "game/coloring/ColorSelectorManager.h"
#include "game/coloring/ColoringFreeModeManager.h"
#include "game/coloring/ColoringSurroundManager.h"
#include "game/coloring/CustomFocusTool.h"
#include "game/coloring/CustomTouchCamera.h"
#include "game/coloring/FreeModePalette.h"
#include "game/coloring/FinishScreenManager.h"
#include "game/coloring/FreeModeUiManager.h"
#include "game/coloring/GeneralUiManager.h"
#include "game/coloring/Palettes.h"
#include "game/coloring/FreeModeFrontMeshesManager.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/common/CommonUiManager.h"
#include "game/coloring/InputController.h"
#include "game/common/NativeBackObjectUI.h"
#include "game/coloring/LongTapManager.h"
#include "game/coloring/LongtapStopwatch.h"
#include "game/coloring/PaintConfig.h"
#include "game/coloring/PaintController.h"
#include "game/coloring/PaintManager.h"
#include "game/coloring/PaintTexturesManager.h"
#include "game/coloring/PipetteManager.h"
#include "game/coloring/ColorCircleManager.h"
#include "game/coloring/ColorSelector.h"
#include "game/coloring/PipetteSelector.h"
#include "game/coloring/PipetteTool.h"
#include "game/dialogs/ColorSelectorDialog.h"
#include "game/scenes/ColorToolsConfig.h"
#include "game/scenes/ColorToolsUi.h"
#include "game/coloring/SplashesPool.h"
#include "game/coloring/ToolsRectOffset.h"
#include "game/coloring/Tutorial.h"
#include "game/coloring/PreviewManager.h"
#include "game/coloring/Recorder.h"
#include "game/coloring/TouchCameraConfig.h"
#include "game/core/GameManager.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/TikTokDialog.h"
#include "game/geometry/SVGLayersColorsModifier.h"
#include "game/scenes/ColoringSceneConfig.h"
#include "game/scenes/FinishScreenConfig.h"
#include "game/scenes/CommunityUi.h"
#include "game/scenes/FinishScreenUi.h"
#include "game/scenes/FreeModePaletteConfig.h"
#include "game/scenes/FreeModePaletteUi.h"
#include "game/scenes/PromptDialogs.h"
#include "game/scenes/SceneUi.h"
#include "game/utils/CommonUtils.h"

namespace game::scenes {

using namespace engine;
using namespace game::coloring;

namespace {

// A square of side 1 around the origin, so a node's scale is directly the size shown. The two
// triangles share the diagonal from corner 0 to corner 2 and are both wound counter-clockwise; the
// texture coordinates run from 0 to 1 over the square.
std::shared_ptr<Mesh> UnitQuad() {
    auto m = std::make_shared<Mesh>();
    m->SetPositions(std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    m->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

// An inactive node that the meshes are cloned from.
Node* MeshTemplate(const std::string& name, Node* parent, bool paintable, int paintTextureSize = 0) {
    // The filter gets no mesh here, as the template only carries the set of components.
    // paintTextureSize matters only for a paintable template, which also gets a painter tied to
    // its renderer and a collider.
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

Color32 Parse32(const std::string& html) {
    return utils::CommonUtils::ParseHtmlToColor32(html);
}

// One point serves as anchor and pivot, so pos is the offset between the same corner of the box
// and of its parent. Anchor {0, 1} with pos {20, -20} puts the top left corner 20 right of and 20
// below the parent's; {0.5, 0.5} works from the centres.
ui::RectTransform* Box(const std::string& name, Node* parent, Vec2 anchor, Vec2 size, Vec2 pos) {
    auto* rt = ui::RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// The plate the regions sit on (the line art) and the surround that sizes it.
ColoringSurroundManager* BuildSurround(const ColoringSceneConfig& cfg) {
    Node* surround = Node::Create("Surround");
    auto* manager = surround->AddComponent<ColoringSurroundManager>();
    Node* plate = Node::Create("BackPlate", surround);
    plate->SetLocalPosition({0, 0, cfg.plateDepth});
    plate->AddComponent<MeshFilter>(UnitQuad());
    auto* plateRenderer = plate->AddComponent<MeshRenderer>(std::make_shared<Material>(Shaders::Flat()));
    plateRenderer->SetLayer(cfg.plateLayer);
    // The plate starts hidden with no size of its own beyond the unit quad; the manager holds the
    // node and its colour.
    plate->SetActive(false);
    manager->backBlack = plate;
    manager->BackColor = Parse32(cfg.plateColor);
    return manager;
}

SplashesPool* BuildSplashes(const ColoringSceneConfig& cfg) {
    Node* root = Node::Create("Splashes");
    root->SetLocalPosition({0, 0, cfg.splashDepth});
    auto* pool = root->AddComponent<SplashesPool>();
    Node* tmpl = Node::Create("Splash", root);
    auto* ps = tmpl->AddComponent<ParticleSystem>();
    const ColoringSceneSplash& c = cfg.splash;
    // Filled by position, so the order has to match the fields of the particle settings. Swapping
    // two neighbours such as a minimum and its maximum could compile without a word.
    ps->settings = {c.burstCount, c.lifeMin, c.lifeMax, c.speedMin, c.speedMax, c.gravity,
                    c.drag,       c.sizeMin, c.sizeMax, c.endSize,  c.fadePower, c.softness};
    // The template itself must not play or show; the pool holds its particle system as the model
    // for the splashes.
    tmpl->SetActive(false);
    pool->splashTemplate = ps;
    pool->initPoolCapacity = cfg.splashPoolCapacity;
    pool->_initScale = cfg.splashScale;
    return pool;
}

// text is shown as given. A button whose caption is a localisation term is made with an empty text
// and gets the term afterwards, as BuildZoomOutButton does.
ui::Button* TextButton(const std::string& name, Node* parent, Vec2 anchor, Vec2 size, Vec2 pos,
                       const std::string& text, int fontSize, const std::string& color, const std::string& textColor) {
    auto* rt = Box(name, parent, anchor, size, pos);
    rt->node()->AddComponent<ui::Image>()->SetColor(SceneUi::ParseColor(color));
    auto* button = rt->node()->AddComponent<ui::Button>();
    auto* label = SceneUi::CreateLabel("Label", rt->node(), text, fontSize, SceneUi::ParseColor(textColor), 0, size.y);
    // A width delta of 0 adds nothing to the span of the label's anchors, and the height is that
    // of the button.
    label->rectTransform()->SetSizeDelta({0, size.y});
    return button;
}

// The click goes through the BackButton component, so the manager must be set on it before the
// button can be used.
BackButton* BuildBackButton(const ColoringSceneConfig& cfg, Node* canvas, GeneralColoringManager* manager) {
    auto* button = TextButton("BackButton", canvas, {0, 1}, {cfg.backWidth, cfg.backHeight},
                              {cfg.backMargin, -cfg.backMargin}, cfg.backText, cfg.backFontSize, cfg.backColor,
                              cfg.backTextColor);
    auto* back = button->node()->AddComponent<BackButton>();
    // Below a notch or status bar.
    button->node()->AddComponent<ToolsRectOffset>()->canvas = canvas->GetComponent<ui::Canvas>();
    back->coloringManager = manager;
    engine::Ref<BackButton> ref(back);
    button->onClick.Add([ref] {
        if (auto* b = ref.get()) b->OnBackButtonClick();
    });
    return back;
}

// Hidden until the camera reports a zoomed-in picture.
ui::Button* BuildZoomOutButton(const ColoringSceneConfig& cfg, Node* canvas, float panelHeight) {
    // Sits in the bottom right corner just above the palette's panel: for a panel of 200 and a
    // margin of 20, its lower edge is 220 above the canvas's bottom.
    auto* button = TextButton("ZoomOutButton", canvas, {1, 0}, {cfg.zoomOutWidth, cfg.zoomOutHeight},
                              {-cfg.zoomOutMargin, panelHeight + cfg.zoomOutMargin}, "", cfg.backFontSize,
                              cfg.zoomOutColor, cfg.backTextColor);
    // Has to come before the node is switched off below, as the label is searched for among the
    // children.
    if (auto* label = button->node()->GetComponentInChildren<ui::Text>()) label->SetTerm(cfg.zoomOutTerm);
    button->node()->SetActive(false);
    return button;
}

// The dimmed full-size panel is the tutorial's own node, so the text and the button are its
// children and go with it when it is switched on or off.
Tutorial* BuildTutorial(const ColoringSceneConfig& cfg, Node* canvas, CustomTouchCamera* camera) {
    auto* dim = SceneUi::CreatePanel("Tutorial", canvas, SceneUi::ParseColor(cfg.tutorialDim));
    Node* n = dim->node();
    auto* tutorial = n->AddComponent<Tutorial>();
    // The group sits on the root, which lets one alpha value act on the dim, the text and the
    // button together.
    tutorial->canvasGroup = n->AddComponent<ui::CanvasGroup>();
    tutorial->customTouchCamera = camera;
    // Pairs with Tutorial::RegisterBackKey, which Build calls after this function.
    n->AddComponent<common::NativeBackObjectUI>()->objectType = common::UIObjectType::Tutorial;
    SceneUi::CreateLabel("Text", n, cfg.tutorialText, cfg.tutorialFontSize, SceneUi::ParseColor(cfg.tutorialTextColor),
                         cfg.tutorialButtonHeight, cfg.tutorialFontSize * 3.0f);
    // The text is raised by one button height and the button lowered by one. With a height of 100
    // the button covers -150 to -50 from the centre, and the text is centred at 100.
    auto* close = TextButton("CloseButton", n, {0.5f, 0.5f}, {cfg.tutorialButtonWidth, cfg.tutorialButtonHeight},
                             {0, -cfg.tutorialButtonHeight}, cfg.tutorialButtonText, cfg.backFontSize,
                             cfg.backColor, cfg.backTextColor);
    engine::Ref<Tutorial> ref(tutorial);
    close->onClick.Add([ref] {
        if (auto* t = ref.get()) t->OnCloseButtonClick();
    });
    n->SetActive(false);
    return tutorial;
}


// The colour selector, the loupe and the recent colours, wired to the pipette and selector managers.
void BuildColorTools(Node* canvas, const FreeModePaletteUi::Built& paletteUi, ColoringFreeModeManager* freeMode,
                     GeneralColoringManager* manager, const std::shared_ptr<const ICameraUiBounds>& bounds) {
    ColorToolsConfig toolsCfg;
    Config::Read("ColorToolsConfig", toolsCfg);
    // The pipette and selector managers must already be on freeMode: both are used below without a
    // null test, and so are the palette and its general UI.
    engine::Ref<ColorSelectorManager> selectorRef(freeMode->selectorManager.get());
    engine::Ref<GeneralColoringManager> managerRef(manager);
    ColorToolsUi::Handlers h;
    h.onAdd = [selectorRef] {
        if (auto* s = selectorRef.get()) s->OnAddColorButtonClick();
    };
    h.playClick = [managerRef] {
        if (auto* m = managerRef.get()) m->PlayClick();
    };
    // The handlers go in by value, so h may end with this function. The canvas scaler is the one
    // the palette's UI already holds, which keeps the wheel on the same scale.
    const ColorToolsUi::Built tools = ColorToolsUi::Build(canvas, paletteUi.generalUi->canvasScaler.get(), toolsCfg, h);
    ColorToolsUi::RegisterBackKey();
    FreeModePalette* palette = paletteUi.palette;
    // Both keepers write into the same palette; the pipette goes through one and the selector
    // through the other.
    tools.pipetteTool->freeModePalette = palette;
    tools.colorSelector->freeModePalette = palette;
    PipetteManager* pipette = freeMode->pipetteManager.get();
    tools.loupe->pipetteManager = pipette;
    tools.loupe->palette = palette;
    // The top boundary is a distance from the screen's top, turned here into a height from the
    // bottom: on a screen 1920 high, 100 gives 1820. Both limits are worked out on each call, so
    // they follow a change of screen size, and the captured pointer keeps the bounds alive.
    tools.loupe->topScreenBound = [bounds] { return float(engine::Screen::Height()) - bounds->GetTopBoundaryPx(); };
    tools.loupe->botScreenBound = [bounds] { return bounds->GetBottomBoundaryPx(); };
    engine::Ref<PipetteTool> toolRef(tools.pipetteTool);
    engine::Ref<ColorSelector> selRef(tools.colorSelector);
    engine::Ref<PipetteSelector> loupeRef(tools.loupe);
    engine::Ref<ColorCircleManager> wheelRef(tools.wheel);
    // The action is moved on to the keeper along with the colour. If the keeper is gone, neither
    // is used and the action does not run.
    pipette->addColorAndSwitchToMyColorsPalette = [toolRef](const GradientColor& c, PipetteManager::ColorAction a) {
        if (auto* t = toolRef.get()) t->AddColorAndSwitchToMyColorsPalette(c, std::move(a));
    };
    pipette->setLoupeActive = [loupeRef](bool on) {
        if (auto* l = loupeRef.get()) l->SetActiveState(on);
    };
    // The pipette deals in byte channels and the wheel in floats, so 255 becomes 1 before the four
    // channels are passed on.
    pipette->setWheelColor = [wheelRef](engine::Color32 c) {
        const engine::Color f = c.ToColor();
        if (auto* w = wheelRef.get()) w->SetColor(f.r, f.g, f.b, f.a);
    };
    auto* selector = freeMode->selectorManager.get();
    // This one has to return a colour in any case, so it gives opaque white when the wheel is
    // gone.
    selector->finalColor = [wheelRef] { return wheelRef ? wheelRef->FinalColor() : engine::Color32(255, 255, 255, 255); };
    selector->addColorAndSwitchToMyColorsPalette = [selRef](const GradientColor& c, ColorSelectorManager::ColorAction a) {
        if (auto* t = selRef.get()) t->AddColorAndSwitchToMyColorsPalette(c, std::move(a));
    };
    // Colours used in free mode go to the pipette's keeper without switching the palette, unlike
    // the two calls above.
    freeMode->addRecentColor = [toolRef](const GradientColor& c) {
        if (auto* t = toolRef.get()) t->AddColor(c);
    };
}

}  // namespace

// The order of the steps matters: what a part reads while it is built must exist before it, and
// links that run backwards are set in the last third. When adding a part, create it after its
// sources and bind its callbacks after their targets.
void ColoringScene::Build(Scene&) {
    ColoringSceneConfig cfg;
    Config::Read("ColoringSceneConfig", cfg);
    // Lives until Build returns, so the nodes and components below are all created and wired
    // inside it. Keep it ahead of the first one.
    ConstructionScope scope;

    // The canvas and its bottom panel come first: the main camera's viewport ends at the panel's top.
    auto* canvas = SceneUi::CreateCanvas("ColoringCanvas", nullptr, cfg.referenceResolution,
                                         cfg.matchWidthOrHeight, 0);
    FreeModePaletteConfig paletteCfg;
    Config::Read("FreeModePaletteConfig", paletteCfg);
    // Loaded once and shared as const, so the palette's UI can hold on to the data after Build
    // returns.
    auto palettes = std::make_shared<const Palettes>(Palettes::Load(paletteCfg.palettesFile));
    // The undo and the click sound are bound once their owners exist, below.
    FreeModePaletteUi::Built paletteUi =
        FreeModePaletteUi::Build(canvas->node(), canvas->node()->GetComponent<ui::CanvasScaler>(), paletteCfg,
                                 palettes, {});
    // The same bounds object serves the camera, the colouring manager and the loupe, which keeps
    // them agreed on which part of the screen is free for the picture.
    auto uiBounds = paletteUi.generalUi->Bounds();

    // The pan and zoom camera, with the long-tap ring and the focus it runs.
    const TouchCameraConfig cameraCfg = TouchCameraConfig::Load();
    Node* camNode = Node::Create("Main Camera");
    camNode->SetLocalPosition({0, 0, cfg.cameraDepth});
    auto* cam = camNode->AddComponent<Camera>();
    cam->SetBackgroundColor(SceneUi::ParseColor(cfg.backgroundColor));
    // The rect is read at this moment, which is why the palette's panel has to be built before the
    // camera.
    cam->SetRect(uiBounds->GetViewportRect());
    auto* touchCamera = camNode->AddComponent<CustomTouchCamera>();
    touchCamera->ApplyConfig(cameraCfg);
    auto* focus = camNode->AddComponent<CustomFocusTool>();
    // The focus tool moves the picture through the touch camera, and the long tap needs both;
    // hence camera, focus, long tap in this order.
    focus->touchCamera = touchCamera;
    focus->focusSeconds = cameraCfg.focusSeconds;
    auto* longTap = LongTapManager::Create(nullptr, cam, cameraCfg);
    longTap->Connect(touchCamera, focus);
    longTap->node()->AddComponent<LongtapStopwatch>()->longTapManager = longTap;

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

    manager->surroundManager = BuildSurround(cfg);
    manager->splashes = BuildSplashes(cfg);

    Node* fronts = Node::Create("FrontMeshes");
    auto* meshes = fronts->AddComponent<FreeModeFrontMeshesManager>();
    meshes->meshTemplate = MeshTemplate("FrontTemplate", fronts, false);
    // One paint config feeds the painter below and the texture size of the paintable template, so
    // the two can't drift apart.
    const PaintConfig paintCfg = PaintConfig::Load();
    meshes->paintableMeshTemplate = MeshTemplate("PaintableTemplate", fronts, true, paintCfg.textureSize);
    meshes->meshMaterial = std::make_shared<Material>(FillShaders::Fill());
    // A back copy shows its colour whole: it is never dissolved.
    meshes->meshMaterial->SetFloat("_DissolveAmount", 1.0f);
    meshes->meshMaterial->SetFloat("_DissolveEdge", cfg.dissolveEdge);
    meshes->meshMaterial->SetFloat("_TextureTiling", cfg.textureTiling);
    // White at both ends is only a neutral start for the gradient.
    meshes->meshMaterial->SetColor("_GradientColor1", Color::White());
    meshes->meshMaterial->SetColor("_GradientColor2", Color::White());
    meshes->paintableMeshMaterial = std::make_shared<Material>(FillShaders::Overlay());
    meshes->dissolveTweenTime = cfg.dissolveTweenTime;
    meshes->reproduceLayerDuration = cfg.reproduceLayerDuration;

    Node* mode = Node::Create("FreeMode");
    auto* freeMode = mode->AddComponent<ColoringFreeModeManager>();
    // Set before BuildColorTools and the palette's callbacks, which take the pipette and selector
    // managers from here.
    freeMode->meshesManager = meshes;
    freeMode->pipetteManager = mode->AddComponent<PipetteManager>();
    freeMode->selectorManager = mode->AddComponent<ColorSelectorManager>();
    manager->coloringFreeMode = freeMode;

    Node::Create("PaintTextures")->AddComponent<PaintTexturesManager>();

    // Brush painting: the painter with its brush, and the brush input through the main camera.
    Node* painting = Node::Create("Painting");
    painting->AddComponent<PaintController>()->ApplyConfig(paintCfg);
    auto* brushInput = painting->AddComponent<InputController>();
    brushInput->camera = cam;
    brushInput->MinimalDistanceToPaint = paintCfg.minimalDistanceToPaint;
    // The painter is looked up on each call instead of being captured, so the callback does
    // nothing while there is none. The palette's colour and size callbacks work the same way.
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
    // A square target of its own for the preview; the larger picture for sharing gets a second one
    // below, sized by the finish screen's config.
    preview->previewRT = std::make_shared<RenderTexture>(cfg.previewSize, cfg.previewSize);
    manager->previewManager = preview;

    // The finish screen, its camera on the picture with the share image's layers, and the recorder.
    FinishScreenConfig finishCfg;
    Config::Read("FinishScreenConfig", finishCfg);
    preview->Rt_2048 = std::make_shared<RenderTexture>(finishCfg.shareImageSize, finishCfg.shareImageSize);
    Node* finishCamNode = Node::Create("FinishCamera");
    auto* finishCam = finishCamNode->AddComponent<Camera>();
    finishCam->SetBackgroundColor(SceneUi::ParseColor(cfg.previewBackground));
    // The mask comes from the preview manager, so that one must be created first. The camera is
    // left disabled, and the finish screen receives it in Build.
    finishCam->SetCullingMask(preview->layerMaskShare);
    finishCam->SetEnabled(false);
    FinishScreenManager* finish = FinishScreenUi::Build(finishCfg, finishCam);
    finish->previewManager = preview;
    finish->recorder = Node::Create("Recorder")->AddComponent<Recorder>();
    manager->finishScreenManager = finish;
    // The dialog belongs to the app-wide UI, so it is looked up at the click. Without a game
    // manager, its UI manager or the dialog, the click does nothing.
    finish->onRateApp = [] {
        auto* gm = game::core::GameManager::Instance.get();
        auto* ui = gm ? gm->uiManager.get() : nullptr;
        if (auto* d = ui ? ui->rateUsDialog.get() : nullptr) d->ShowDialog();
    };
    finish->tikTokDialog = PromptDialogs::BuildTikTokDialog(finish->node(), PromptDialogs::Game());
    engine::Ref<ColoringFreeModeManager> progressRef(freeMode);
    // Progress is asked for when needed, not copied now, and reads as 0 once the free mode is
    // gone.
    CommunityUi::AddToFinishScreen(CommunityUi::Config(), finish, [progressRef] {
        auto* m = progressRef.get();
        return m ? m->GetCurrentProgress() : 0;
    });

    FreeModePalette* palette = paletteUi.palette;
    palette->_freeManager = freeMode;
    engine::Ref<ColoringFreeModeManager> modeRef(freeMode);
    // The palette was built with empty handlers, so its undo button gets its action here. A layout
    // without that button is accepted.
    if (auto* undo = paletteUi.uiManager->undo.get())
        undo->onClick.Add([modeRef] {
            if (auto* m = modeRef.get()) m->DoUndo();
        });
    // The done button lives on the colouring canvas, but the finish screen holds it as the
    // colouring controls.
    finish->coloringControls = FinishScreenUi::BuildDoneButton(finishCfg, canvas->node(), [modeRef] {
        if (auto* m = modeRef.get()) m->OnWorkDoneButtonClick();
    });
    engine::Ref<GeneralColoringManager> managerRef(manager);
    palette->playClick = [managerRef] {
        if (auto* m = managerRef.get()) m->PlayClick();
    };
    // One finger moves the camera only with a tool that fills on tap.
    engine::Ref<ColoringPalette> paletteRef(palette);
    // With a fill tool one finger pans the picture; with any other tool the finger is left to that
    // tool. If the palette is gone the answer is true, so the camera stays movable.
    touchCamera->touchInput().isCameraTool = [paletteRef] {
        return !paletteRef || IsTapTool(paletteRef->CurrentTool());
    };
    manager->palette = palette;
    // Taken from freeMode, as that field was filled when the component was added. The palette
    // knows the pipette only through these two callbacks.
    engine::Ref<PipetteManager> pipetteRef(freeMode->pipetteManager.get());
    palette->setPipetteState = [pipetteRef](bool on) {
        if (auto* p = pipetteRef.get()) p->SetPipetteState(on);
    };
    palette->onPipetteButtonClick = [pipetteRef] {
        if (auto* p = pipetteRef.get()) p->OnPipetteButtonClick();
    };
    // Needs the palette, the free mode with its two managers, the colouring manager and the
    // bounds, all of which are ready by now.
    BuildColorTools(canvas->node(), paletteUi, freeMode, manager, uiBounds);
    manager->backButton = BuildBackButton(cfg, canvas->node(), manager);
    // The height comes from the same config that the panel was built from, so the button keeps its
    // margin if the panel's height changes.
    paletteUi.generalUi->zoomOutButton = BuildZoomOutButton(cfg, canvas->node(), paletteCfg.PanelHeight());
    manager->uiManager = paletteUi.generalUi;
    manager->tutorial = BuildTutorial(cfg, canvas->node(), touchCamera);
    // Gives the back key its action for the tutorial; the type set on its node in BuildTutorial
    // does nothing alone.
    Tutorial::RegisterBackKey();
    // The palette's brush colour and size go to the painter.
    palette->setPainterColor = [](const GradientColor& c) {
        if (auto* p = PaintController::Instance()) p->SetColor(c);
    };
    palette->setBrushSize = [](float size) {
        if (auto* p = PaintController::Instance()) p->brush.Size(size);
    };
    // The last backward links: the palette already points to the free mode, and now the free mode
    // and its meshes point to the palette.
    freeMode->uiManager = palette;
    meshes->palette = palette;
}

}  // namespace game::scenes
