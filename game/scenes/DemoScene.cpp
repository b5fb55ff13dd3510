/*
 * Builds a tap-to-colour picture scene and a widgets scene, and registers them and a pager scene
 * under their names. The picture's builder imports an SVG, fits the camera to it and passes both
 * to a controller that reads touches every frame. A tap becomes a layer index; a tween then writes
 * the blended colour into the modifier's list and has the renderer rebuild the picture.
 * Registration should run once, since each call adds another scene-loaded handler, and each
 * handler creates a back key node in the demo scenes.
 */
#include "game/scenes/DemoScene.h"

#include "game/scenes/ScrollSnapDemo.h"

#include <memory>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"
#include "engine/platform/Json.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shaders.h"
#include "engine/tween/Tweens.h"
#include "engine/vector/SvgImporter.h"
#include "engine/vector/VectorModifier.h"
#include "engine/vector/VectorRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDemo.h"
#include "game/geometry/SvgUtils.h"
#include "game/utils/CommonUtils.h"

namespace game::scenes {

using namespace engine;

namespace {

struct DemoConfig {
    std::string picture = "content/1/1_color.svg";
    // There is no default palette; while it stays empty, taps change nothing.
    std::vector<std::string> palette;
    float fadeSeconds = 0.35f;
    std::string background = "#2B2D42";
    // The line art: a plate behind the picture, showing between its regions.
    std::string plateColor = "#232323";
    float viewMargin = 1.1f;
    // Zoom factors relative to the opening view: a larger zoom means a smaller camera size, so
    // maxZoom sets the lower limit of that size and minZoom the upper.
    float minZoom = 1.0f;
    float maxZoom = 6.0f;
    float tapSlopPixels = 12.0f;
    VELMO_FIELDS(DemoConfig, picture, palette, fadeSeconds, background, plateColor, viewMargin, minZoom, maxZoom,
                 tapSlopPixels)
};

// Maps 0..255 channels to 0..1, so a channel of 255 becomes 1.0 and 51 becomes 0.2.
Color ToColor(const std::string& html) {
    Color32 c = game::utils::CommonUtils::ParseHtmlToColor32(html);
    return Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}

// Colours the layers the player has tapped; the others keep the picture's own fill.
class DemoColours : public VectorModifier {
public:
    // Indexed like the picture's layers. An empty entry leaves that layer alone, and the list may
    // be shorter than the layers because it grows only as far as the highest layer tapped.
    std::vector<std::optional<Color>> colours;
    void ModifyLayers(std::vector<VectorLayer>* layers) override {
        if (!layers) return;
        for (size_t i = 0; i < layers->size() && i < colours.size(); ++i)
            if (colours[i])
                for (auto& s : (*layers)[i].shapes) s.fill = *colours[i];
    }
};

// Turns touches into panning, zooming and recolouring. BuildDemo fills the public fields after
// adding the component; Update does nothing until both camera and picture are set.
class DemoController : public Component {
public:
    DemoConfig config;
    Ref<Camera> camera;
    Ref<VectorRenderer> picture;
    Ref<DemoColours> colours;
    // Camera size at zoom 1. With 6 here and zoom limits of 1 and 6, the camera size stays between
    // 1 and 6.
    float baseSize = 5;

    void Update() override {
        Camera* cam = camera.get();
        if (!cam || !picture) return;
        // The wheel arrives as a two-finger pinch.
        float zoomDelta = 1;
        // Touches that began on the interface belong to it.
        if (Input::TouchCount() > 0 && ui::EventSystem::IsPointerOverUI(Input::GetTouch(0).fingerId)) return;
        if (Input::TouchCount() >= 2) {
            // The pinch is measured against where both fingers were a frame earlier. Spreading
            // from 200 to 250 pixels gives 200 / 250 = 0.8, so the camera size shrinks and the
            // picture grows 1.25 times. Distances of a pixel or less are skipped, which also rules
            // out a division by zero.
            const Touch& a = Input::GetTouch(0);
            const Touch& b = Input::GetTouch(1);
            float now = Vec2::Distance(a.position, b.position);
            float before = Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
            if (now > 1 && before > 1) zoomDelta *= before / now;
            // Stays set until a new touch begins, so lifting the last finger after a pinch does
            // not colour a region.
            moved_ = true;
        } else if (Input::TouchCount() == 1) {
            const Touch& t = Input::GetTouch(0);
            if (t.phase == TouchPhase::Began) moved_ = false;
            // Once past the slop the touch remains a drag, even if the finger returns to its start
            // and lifts there.
            if (Vec2::Distance(t.position, t.startPosition) > config.tapSlopPixels) moved_ = true;
            if (moved_ && (t.phase == TouchPhase::Moved)) {
                // The orthographic size is half the view's height, hence the doubling. At size 5
                // on a screen 2000 pixels high, one pixel is 0.005 units and a 100-pixel drag
                // moves the camera 0.5.
                float unitsPerPixel = cam->orthographicSize() * 2 / float(Screen::Height());
                Vec3 p = cam->node()->localPosition();
                p.x -= t.deltaPosition.x * unitsPerPixel;
                p.y += t.deltaPosition.y * unitsPerPixel;
                cam->node()->SetLocalPosition(ClampToPicture(p));
            }
            if (t.phase == TouchPhase::Ended && !moved_) Tap(t.position);
        }
        if (zoomDelta != 1) {
            float size = std::clamp(cam->orthographicSize() * zoomDelta, baseSize / config.maxZoom,
                                    baseSize / config.minZoom);
            cam->SetOrthographicSize(size);
            cam->node()->SetLocalPosition(ClampToPicture(cam->node()->localPosition()));
        }
    }

private:
    // Limits the camera's centre, not the view's edges, so the background can still show beside
    // the picture. z passes through unchanged.
    Vec3 ClampToPicture(Vec3 p) const {
        Rect c = picture->picture()->canvas;
        p.x = std::clamp(p.x, c.xMin(), c.xMax());
        p.y = std::clamp(p.y, c.yMin(), c.yMax());
        return p;
    }

    // The point goes from screen to world, then through the inverse of the picture node's matrix
    // into the space the layers are drawn in. A negative index means no region was hit.
    void Tap(Vec2 screen) {
        Vec2 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
        Vec2 local = picture->node()->WorldMatrix().Inverse().Apply(w);
        const auto& layers = picture->picture()->layers;
        const int layer = game::geometry::SvgUtils::GetHighestLayerAtPoint(layers, local);
        if (layer >= 0 && !layers[layer].shapes.empty()) Recolour(static_cast<size_t>(layer), layers[layer].shapes[0].fill);
    }

    void Recolour(size_t layer, Color current) {
        if (config.palette.empty()) return;
        auto& list = colours->colours;
        // Must precede the tween, whose setter indexes this list directly. The list never shrinks,
        // so the index stays valid.
        if (list.size() <= layer) list.resize(layer + 1);
        // A region tapped before starts from its current colour, even halfway through a fade; an
        // untouched one starts from the picture's own fill.
        Color from = list[layer].value_or(current);
        // One counter serves all regions: with three palette colours, successive taps take entries
        // 0, 1, 2, then 0 again.
        Color to = ToColor(config.palette[next_++ % config.palette.size()]);
        // The setter captures these references instead of the controller, and checks both on every
        // step before using them.
        Ref<DemoColours> mod = colours;
        Ref<VectorRenderer> renderer = picture;
        Tweens::To([from] { return from; },
                   [mod, renderer, layer](Color c) {
                       if (!mod || !renderer) return;
                       mod->colours[layer] = c;
                       renderer->Rebuild();
                   },
                   to, config.fadeSeconds)
            .SetTarget(colours.get());
        Log::Info("[Demo] region " + std::to_string(layer) + " coloured");
    }

    bool moved_ = false;
    size_t next_ = 0;
};

void BuildWidgetsButton();

// The back key returns from a side demo to the picture, and leaves from the picture.
class DemoBackKey : public Component {
public:
    // With no active scene, the key quits as it does from the picture.
    void Update() override {
        if (!Input::GetKeyDown(Key::Back)) return;
        Scene* active = App::Get().scenes().ActiveScene();
        if (active && active->name() != kDemoSceneName)
            App::Get().scenes().LoadScene(kDemoSceneName);
        else
            App::Get().Quit();
    }
};

void BuildDemo(Scene&) {
    DemoConfig cfg;
    Config::Read("DemoConfig", cfg);

    auto picture = std::make_shared<VectorPicture>();
    SvgImporter importer;
    auto text = Resources::LoadBytes(cfg.picture);
    std::string svg = text ? std::string(text->begin(), text->end()) : std::string();
    // Missing bytes leave the string empty, which skips the import. The fallback canvas gives the
    // camera and plate a usable size, so the scene still opens.
    if (svg.empty() || !importer.Import(svg, *picture)) {
        Log::Error("[Demo] cannot load the picture " + cfg.picture);
        picture->canvas = Rect(-5, -5, 10, 10);
    }

    Node* camNode = Node::Create("Main Camera");
    camNode->SetLocalPosition({0, 0, -10});
    Camera* cam = camNode->AddComponent<Camera>();
    float aspect = float(Screen::Width()) / float(Screen::Height());
    // Takes the larger of the half height and the half width converted to height, so the whole
    // picture fits either way. A 10 by 10 canvas on a 720 by 1280 screen gives max(5, 5 / 0.5625)
    // = 8.89, and 9.78 with a margin of 1.1.
    float half = std::max(picture->canvas.height * 0.5f, picture->canvas.width * 0.5f / aspect) * cfg.viewMargin;
    cam->SetOrthographicSize(half);
    cam->SetBackgroundColor(ToColor(cfg.background));

    Node* plate = Node::Create("Back Plate");
    plate->SetLocalPosition({picture->canvas.center().x, picture->canvas.center().y, 1});
    plate->SetLocalScale({picture->canvas.width, picture->canvas.height, 1});
    auto quad = std::make_shared<Mesh>();
    // A unit square centred on the origin, so the node's scale alone gives the plate the canvas's
    // size.
    quad->SetPositions(std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    plate->AddComponent<MeshFilter>(quad);
    auto plateMaterial = std::make_shared<Material>(Shaders::Flat());
    plateMaterial->SetColor(ToColor(cfg.plateColor));
    plate->AddComponent<MeshRenderer>(plateMaterial);

    Node* picNode = Node::Create("Picture");
    auto* colours = picNode->AddComponent<DemoColours>();
    auto* renderer = picNode->AddComponent<VectorRenderer>();
    renderer->SetPicture(picture);

    Node* ctlNode = Node::Create("Demo Controller");
    auto* ctl = ctlNode->AddComponent<DemoController>();
    ctl->config = cfg;
    ctl->camera = cam;
    ctl->picture = renderer;
    ctl->colours = colours;
    ctl->baseSize = half;
    BuildWidgetsButton();
    Log::Info("[Demo] picture with " + std::to_string(picture->layers.size()) + " layers");
}

// Buttons at the top that open the widget and pager demos.
void BuildDemoButton(Node* parent, const char* label, float x, Color colour, const char* scene) {
    auto* rt = ui::RectTransform::Create(label, parent);
    // Anchor and pivot both sit at the top centre, so x is the offset from the middle and -32
    // leaves a gap of 32 units above the button.
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({240, 72});
    rt->SetAnchoredPosition({x, -32});
    rt->node()->AddComponent<ui::Image>()->SetColor(colour);
    auto* button = rt->node()->AddComponent<ui::Button>();
    auto* labelRt = ui::RectTransform::Create("Label", rt->node());
    labelRt->Stretch();
    auto* text = labelRt->node()->AddComponent<ui::Text>();
    text->SetFontSize(28);
    text->SetColor(Color::White());
    text->alignment = ui::TextAnchor::MiddleCenter;
    text->SetText(label);
    // Keeps the label, which covers the whole button, from taking the presses meant for it.
    text->SetRaycastTarget(false);
    std::string name = scene;
    button->onClick.Add([name] { App::Get().scenes().LoadScene(name); });
}

void BuildWidgetsButton() {
    auto* root = ui::RectTransform::Create("Demo Canvas", static_cast<Node*>(nullptr));
    root->node()->AddComponent<ui::Canvas>();
    auto* scaler = root->node()->AddComponent<ui::CanvasScaler>();
    scaler->referenceResolution = {720, 1280};
    scaler->matchWidthOrHeight = 0.5f;
    // Buttons 240 wide centred at -130 and 130 leave a gap of 20 between them.
    BuildDemoButton(root->node(), "Widgets", -130, {0.24f, 0.56f, 0.86f, 1}, kUiDemoSceneName);
    BuildDemoButton(root->node(), "Pagers", 130, {0.93f, 0.55f, 0.25f, 1}, kScrollSnapDemoSceneName);
}

void BuildUiDemo(Scene&) {
    auto screen = ui::UiDemo::Build();
    // "Play" goes back to the picture.
    screen.play->onClick.Add([] { App::Get().scenes().LoadScene(kDemoSceneName); });
}

}  // namespace

void RegisterDemoScene(SceneManager& scenes) {
    scenes.RegisterBuilder(kDemoSceneName, BuildDemo);
    scenes.RegisterBuilder(kUiDemoSceneName, BuildUiDemo);
    ScrollSnapDemo::RegisterScene(scenes);
    scenes.sceneLoaded.Add([](Scene* scene, LoadSceneMode) {
        const std::string& n = scene->name();
        // Other scenes get no such node, so their back key is left alone. A new demo scene has to
        // be named here to get one.
        if (n == kDemoSceneName || n == kUiDemoSceneName || n == kScrollSnapDemoSceneName)
            Node::Create("Demo Back Key")->AddComponent<DemoBackKey>();
    });
}

}  // namespace game::scenes
