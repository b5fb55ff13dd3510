#pragma once
// The long-tap ring under the finger and the action a completed long tap runs. The ring is a
// quad with the "ProgressRing" shader; its "_SliderValue" is the long-tap progress. It is placed
// at z = -19 in front of the picture and scaled with the zoom, so it keeps its size on screen.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Material;
class Node;
}  // namespace engine

namespace game::coloring {

class CustomFocusTool;
class CustomTouchCamera;
struct TouchCameraConfig;

class LongTapManager : public engine::Component {
public:
    static constexpr float RingZ = -19;
    static constexpr float ActionRadius = 0.1f;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Node> longTapTransform;
    std::shared_ptr<engine::Material> progressMaterial;
    engine::Vec3 initScale{1, 1, 1};
    float prevProgress = 0;
    std::function<void(engine::Vec2, float)> longTapAction;  // world point, radius
    engine::Event<> onLongTapStarted;
    engine::Event<> onLongTapFinished;

    // A "LongTapManager" node under parent with its ring, sized and coloured from the config.
    static LongTapManager* Create(engine::Node* parent, engine::Camera* camera, const TouchCameraConfig& config);

    // The ring follows the camera's long-tap events, and a completed long tap focuses there
    // (focus may be null: the tap then only shows the ring).
    void Connect(CustomTouchCamera* camera, CustomFocusTool* focus);

    void Awake() override;
    void Init(std::function<void(engine::Vec2, float)> action) { longTapAction = std::move(action); }
    void SetProgress(float progress);
    void StartLongTap(engine::Vec2 screen, float scale);
    void DoLongTap(engine::Vec2 screen);

private:
    engine::Vec2 MoveRingTo(engine::Vec2 screen);
    engine::Routine RunAction(engine::Vec2 world);
};

}  // namespace game::coloring
