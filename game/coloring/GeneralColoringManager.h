#pragma once
// The colouring scene's controller and singleton. It loads the picture chosen in the menu, starts
// the scene's managers in a fixed order, keeps the transition overlay up until the picture, its
// saved brush textures and the palette are ready, routes taps to the colouring mode, pauses and
// resumes brush input for dialogs, runs the finish sequence and the replay, and saves on pause.
// The colouring itself is the current mode's (the free mode).
//
// Scene managers that are not there are skipped and count as ready.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/ContentPackOperation.h"

namespace engine {
class Camera;
class Node;
class VectorRenderer;
struct VectorPicture;
}  // namespace engine

namespace game::geometry {
class SVGLayersColorsModifier;
}

namespace game::coloring {

class BackButton;
class ColoringFreeModeManager;
class ColoringManager;
class ColoringSurroundManager;
class CustomTouchCamera;
class SplashesPool;
class Tutorial;
class ICameraUiBounds;
class ColoringPalette;
class PreviewManager;
class FinishScreenManager;
class GeneralUiManager;

class GeneralColoringManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Coloring] ";
    static inline engine::Ref<GeneralColoringManager> Instance;
    // How long a scene opened directly waits for the catalogue before it colours the test picture anyway.
    static constexpr double kCatalogueWaitSeconds = 10;

    int testCollectionId = 1;
    std::string testAssetName = "1_color";
    const std::string& TestAssetName() const { return testAssetName; }

    engine::Ref<ColoringFreeModeManager> coloringFreeMode;
    // The scene's main camera, and the pan and zoom camera on it with the interface bounds it keeps
    // clear (the viewport above the bottom panel).
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<CustomTouchCamera> touchCamera;
    std::shared_ptr<const ICameraUiBounds> uiBounds;
    engine::Ref<PreviewManager> previewManager;
    engine::Ref<FinishScreenManager> finishScreenManager;
    engine::Ref<ColoringPalette> palette;
    // The scene UI: the zoom-out button follows the camera's zoom through it.
    engine::Ref<GeneralUiManager> uiManager;
    // The back plate behind the regions (the line art) and what else surrounds the picture.
    engine::Ref<ColoringSurroundManager> surroundManager;
    // Paint splashes thrown from a fill's tap.
    engine::Ref<SplashesPool> splashes;
    ColoringSurroundManager* SurroundManager() const { return surroundManager.get(); }
    SplashesPool* Splashes() const { return splashes.get(); }
    // The first-zoom tutorial.
    engine::Ref<Tutorial> tutorial;
    // How far from a region a tap may land and still fill it (world units).
    float tapPickOffset = 0.11f;
    // Seconds the finish screen shows before the automatic replay.
    float showingFinalScreenTime = 1.0f;

    engine::Vec2 imageSize;
    bool wasPictureLoaded = false;
    bool isReproduceColoring = false;
    bool wasPreserveTexturesLoaded = false;
    bool wasNonPreserveTexturesDeleted = false;
    engine::Event<> onStartColoring;
    // The scene's back button; the exit dialog's "Yes" runs it.
    engine::Ref<BackButton> backButton;
    // Set by the back button: the scene is on its way to the menu.
    bool isLeaving = false;
    // True while the painting engine is still finishing a stroke (its file or its record); leaving
    // waits for it before saving. Unset: never busy.
    std::function<bool()> paintingBusy;
    // Brush input on or off; the painting engine listens.
    std::function<void(bool)> setEnabledPainting;

    engine::VectorRenderer* SvgRenderer() const { return svgRenderer_.get(); }
    geometry::SVGLayersColorsModifier* ColorsModifier() const { return colorsModifier_.get(); }
    ColoringManager* CurrentManager() const { return currentManager_.get(); }
    const std::shared_ptr<const engine::VectorPicture>& Picture() const { return picture_; }
    bool isPaintingEnabled() const { return paintingEnabled_; }
    // True once the overlay was asked to hide: everything the start waits for is ready.
    bool isStarted() const { return started_; }
    // True once Init ran through and the start did not fail: there is progress worth saving.
    bool isInitDone() const { return initDone_ && !initFailed_; }

    int GetColoringProgress() const;
    void SaveCurrentData();
    void SetCurrentManager(ColoringManager* manager);
    void OnTap(engine::Vec2 worldPos, float offset);
    // A tap at a screen point (pixels from the top left) through the main camera.
    void OnScreenTap(engine::Vec2 screenPoint);
    void FinishLevel();
    // The main camera's aim at the finish screen's picture: orthographic size and height.
    // m: the picture's smaller side; canvasOverImage: the finish canvas's width over the picture's;
    // k: the picture offset of the finish image.
    struct Framing {
        float size, y;
    };
    static Framing FinishFraming(float m, float aspect, float canvasOverImage, float k);
    void ReproduceColoring();
    void StopReproduceColoring();
    void StopColoring();
    void ContinueColoring();
    void PlayClick();
    void BackToMenuIfInitError();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void FrameFinishImage();
    engine::Routine FirstFrame();
    engine::Routine StartColoring();
    engine::Routine LoadPicture_Co(std::function<void(float)> onUpdate, std::function<void()> onSuccess,
                                   std::function<void()> onFailed);
    engine::Routine AutoReproduce(std::function<void()> onComplete);
    void Init();
    void SetPaintingEnabled(bool enabled);
    bool PaletteReady() const;
    void SetHooks();
    void ClearHooks();
    void SubscribeColoringButtons();
    void ShowTutorialOnZoomed(bool zoomed);
    void LoadMenu();

    engine::Ref<engine::VectorRenderer> svgRenderer_;
    engine::Ref<geometry::SVGLayersColorsModifier> colorsModifier_;
    engine::Ref<ColoringManager> currentManager_;
    engine::ContentPackHandle svgAssetHandle_;
    std::shared_ptr<const engine::VectorPicture> picture_;
    bool duplicate_ = false;
    bool paintingEnabled_ = false;
    bool initFailed_ = false;
    bool initDone_ = false;
    bool started_ = false;
};

}  // namespace game::coloring
