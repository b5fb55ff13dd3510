#pragma once
// The screen that comes up when the player finishes a picture. It shows the finished picture
// through a camera of its own while the time-lapse replay runs, fades its layers in, records the
// replay into the share video, writes the share image, offers the next pictures, plays a shine
// sweep, and holds the buttons that save, share, replay and go back to colouring.
//
// Scene references that are not set are skipped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenHandle.h"
#include "game/model/ItemToSave.h"

namespace engine {
class Camera;
class Node;
class ParticleSystem;
class RenderTexture;
}  // namespace engine
namespace engine::ui {
class Canvas;
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
}  // namespace engine::ui

namespace game::dialogs {
class TikTokDialog;
}

namespace game::coloring {

class FinishImageNotification;
class FinishScreenBottomPanel;
class GeneralColoringManager;
class NextPicturesPanel;
class PreviewManager;
class Recorder;
class ShareBubble;

class FinishScreenManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Finish] ";
    static constexpr float kPhoneBottomY = 1740;
    static constexpr float kTabletBottomY = 1926;
    static constexpr float kMiddlePanelEndY = -995;
    static constexpr double kMiddlePanelSeconds = 1;
    static constexpr double kGroupsInSeconds = 0.5;
    static constexpr double kFrontInSeconds = 1;
    static constexpr double kBottomInSeconds = 0.6;
    static constexpr double kShineStopSeconds = 0.1;
    static constexpr float kBottomPanelStartY = -3040;
    static constexpr float kTabletMiddlePanelHeight = 1676;
    static constexpr float kTabletMiddlePanelDrop = 93;
    static constexpr float kTabletPictureSide = 1500;

    engine::Ref<Recorder> recorder;
    engine::Ref<ShareBubble> shareBubble;
    engine::Ref<PreviewManager> previewManager;
    // Renders the finished picture into finishRT, which rawImage shows.
    engine::Ref<engine::Camera> finishCamera;
    std::shared_ptr<engine::RenderTexture> finishRT;
    engine::Ref<engine::ui::RawImage> rawImage;
    engine::Ref<engine::ui::RectTransform> imageTransform;
    // The finish canvas: its height lays the bottom panel out, its width frames the picture.
    engine::Ref<engine::ui::Canvas> finishCanvas;
    engine::Ref<engine::ui::RectTransform> bottomPanel;
    engine::Ref<engine::ui::RectTransform> middlePanel;
    engine::Ref<engine::ui::CanvasGroup> playButton;
    engine::Ref<FinishImageNotification> finishImageNotification;
    // The short-video prompt, offered once the bottom panel has arrived.
    engine::Ref<dialogs::TikTokDialog> tikTokDialog;
    engine::Ref<engine::ui::CanvasGroup> backCanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> frontCanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> middlePanelCanvasGroup;
    // The draggable panel of next pictures, and the bottom panel that holds their parent.
    engine::Ref<NextPicturesPanel> nextPicsPanel;
    engine::Ref<FinishScreenBottomPanel> freeModePanel;
    // The maker of one next-picture item (none: no next pictures).
    using ItemMaker = std::function<void(engine::Node* parent, const model::ItemToSave& item,
                                         std::function<void()> onStart)>;
    ItemMaker finishScreenItemTemplate;
    // The colouring scene's own controls, hidden while the screen shows.
    engine::Ref<engine::Node> coloringControls;
    engine::Ref<engine::ui::Image> shine;
    // Played together when the panels have come in.
    std::vector<engine::Ref<engine::ParticleSystem>> confetti;
    // Draws the confetti over the screen while it shows.
    engine::Ref<engine::Camera> confettiCamera;
    engine::Vec2 shineEnd{884, -1005};
    float shineEndAlpha = 0.2f;
    double shineDelay = 1, shineMove = 0.7, shinePause = 2;
    bool isTablet = false;
    engine::Event<> onFinishScreenShowed;
    // Hooks for the app-wide dialogs (rate us, community) and the end of the show; unset does nothing.
    std::function<void()> onRateApp;
    std::function<void()> onCommunity;
    std::function<void()> onFinishShown;

    int finishCounter = 0;

    bool IsVertical() const { return isVertical_; }
    bool isReproducing() const;
    bool isShown() const { return shown_; }
    float bottomPanelAnchoredPositionY() const { return isTablet ? kTabletBottomY : kPhoneBottomY; }
    // Where the bottom panel stops: bottomPanelAnchoredPositionY below the top, raised by the
    // banner's height so that the panel's content is not under the banner.
    float BottomStopY() const { return -bottomPanelAnchoredPositionY() + bannerOffset_; }
    // The banner's height in finish-canvas units.
    float bannerOffset() const { return bannerOffset_; }
    // The number of next pictures offered, once the screen has offered them.
    int nextPicturesCount() const { return nextCount_; }

    void Init(GeneralColoringManager* manager);
    void InitCamera(float width, float height, float offset);
    void SetOffset(float offset);
    engine::Routine ShowFinishCanvas();
    float GetMiddlePanelLocalPosY() const;
    void MoveMiddlePanel();
    void SetVisiblePlayButton(bool state, double duration);
    // True when the screen was shown.
    bool HideFinishCanvas();
    void StopShining();
    void SetFrontTouchable(bool on);
    // The banner's height changed: the bottom panel keeps its content above it.
    void OnOffsetChange(float offset);
    void SetBottomButtonsSizes();
    // The finish canvas's size in its units (the reference size without a canvas).
    engine::Vec2 CanvasSize() const;
    float CanvasScaleFactor() const;
    // One item per picture under nextPicturesParent; a tap opens that picture once.
    void SetNextPics(const std::vector<model::ItemToSave>& keys);

    // The replay button: the scene controller replays the colouring.
    void OnReplayClick();
    void OnComunitiButtonClick();
    void OnRateAppClick();
    void OnSaveImageClick();
    void OnSaveVideoClick();
    void OnShareClick();
    void OnShareImageButtonClick();
    void OnShareVideoButtonClick();
    void OnShareToTikTokClick();
    void OnBackToColoringButtonClick();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitTabletSizeIfNeeded();
    void RemovePrevData();
    void DoShine();
    void PlayClick();
    void OnSaveResult(bool ok);

    engine::Ref<GeneralColoringManager> manager_;
    engine::Vec2 initShinePosition_;
    engine::Color initShineColor_;
    engine::TweenHandle shineSequence_;
    engine::TweenHandle bottomTween_;
    std::vector<std::pair<engine::Event<>*, engine::EventHandlerId>> subscriptions_;
    engine::EventHandlerId offsetHandler_{};
    bool offsetSubscribed_ = false;
    void SetBannerOffset(float offsetPx);
    float bannerOffset_ = 0;
    bool bottomArrived_ = false;
    bool isVertical_ = false;
    bool shown_ = false;
    bool opening_ = false;
    int nextCount_ = 0;
};

}  // namespace game::coloring
