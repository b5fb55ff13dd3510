// The touch camera in the colouring scene: it starts fully zoomed out with its viewport above the
// palette panel, and the wheel zooms over the picture but not over the panel.
#include "ColoringSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/Config.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "game/coloring/CustomTouchCamera.h"
#include "game/scenes/ColoringSceneConfig.h"
#include "game/scenes/FreeModePaletteConfig.h"

using namespace coloring_tests;

TEST_F(ColoringSceneTest, TheCameraStartsZoomedOutAboveThePanelAndTheWheelZoomsOnlyOverThePicture) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    CustomTouchCamera& cam = *scene().touchCamera.get();
    engine::Camera& view = *scene().mainCamera.get();
    game::scenes::ColoringSceneConfig cfg;
    engine::Config::Read("ColoringSceneConfig", cfg);
    engine::ui::CanvasScaler scaler;
    scaler.referenceResolution = cfg.referenceResolution;
    game::scenes::FreeModePaletteConfig panel;
    engine::Config::Read("FreeModePaletteConfig", panel);
    // A phone screen: the canvas matches the phone's way.
    scaler.matchWidthOrHeight = panel.phoneMatch;
    const float panelPx = panel.PanelHeight() * scaler.ScaleFactorFor(720, 1280);
    EXPECT_NEAR(view.rect().y, panelPx / 1280, 1e-5);
    EXPECT_NEAR(view.aspect(), 720 / (1280 - panelPx), 1e-4);
    EXPECT_FLOAT_EQ(view.orthographicSize(), cam.camZoomMax);
    EXPECT_EQ(cam.position(), cam.StartPosition());

    // Over the panel: the interface scrolls, the camera stays.
    engine::Input::MouseMove({360, 1280 - panelPx * 0.5f});
    engine::Input::MouseWheel(3);
    Run(1);
    EXPECT_FLOAT_EQ(view.orthographicSize(), cam.camZoomMax);
    // Over the picture it zooms in.
    engine::Input::MouseMove({360, 500});
    engine::Input::MouseWheel(3);
    Run(1);
    EXPECT_LT(view.orthographicSize(), cam.camZoomMax * 0.9f);
}
