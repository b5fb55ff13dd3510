/*
 * Shows long-tap progress as a ring and runs an action when the tap completes. Create builds the
 * ring and Connect hooks the manager to the touch camera's events. A start places and scales the
 * ring, progress drives the shader and the started and finished events, and a completed tap moves
 * the ring again and runs the action a frame later.
 */
#include "game/coloring/LongTapManager.h"

#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/coloring/CustomFocusTool.h"
#include "game/coloring/CustomTouchCamera.h"
#include "game/coloring/ProgressRingShader.h"
#include "game/coloring/TouchCameraConfig.h"
#include "game/core/Audio/SoundsVibroManager.h"
#include "game/core/GameManager.h"
#include "game/utils/CommonUtils.h"

namespace game::coloring {

using engine::Vec2;
using engine::Vec3;

LongTapManager* LongTapManager::Create(engine::Node* parent, engine::Camera* camera, const TouchCameraConfig& c) {
    engine::Node* root = engine::Node::Create("LongTapManager", parent);
    engine::Node* ring = engine::Node::Create("LongTapRing", root);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName("LongTapRing");
    // A quad of side 1 centred on its origin, so the local scale is the ring's size and its
    // position is the ring's centre.
    mesh->SetPositions(std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    ring->AddComponent<engine::MeshFilter>(mesh);
    auto material = std::make_shared<engine::Material>(ProgressRingShader::Get());
    material->SetColor(utils::CommonUtils::ParseHtmlToColor32(c.longTapRingColor).ToColor());
    material->SetFloat(ProgressRingShader::Thickness, c.longTapRingThickness);
    material->SetFloat(ProgressRingShader::TrackAlpha, c.longTapRingTrackAlpha);
    ring->AddComponent<engine::MeshRenderer>(material);
    ring->SetLocalScale({c.longTapRingSize, c.longTapRingSize, 1});
    ring->SetLocalPosition({0, 0, RingZ});

    auto* m = root->AddComponent<LongTapManager>();
    m->mainCamera = camera;
    m->longTapTransform = ring;
    m->progressMaterial = material;
    return m;
}

// Call it once per camera, since each call adds another set of handlers. They hold Refs, so an
// event that comes after the manager is gone does nothing. With a null camera the focus action is
// not set either.
void LongTapManager::Connect(CustomTouchCamera* camera, CustomFocusTool* focus) {
    if (!camera) return;
    engine::Ref<LongTapManager> self(this);
    camera->onLongTapStart.Add([self](Vec2 screen, float scale) {
        if (self) self->StartLongTap(screen, scale);
    });
    camera->onLongTapProgress.Add([self](float p) {
        if (self) self->SetProgress(p);
    });
    // While the pipette is on, its drag reports a long tap every frame for picking, not focusing.
    engine::Ref<CustomTouchCamera> cam(camera);
    camera->onLongTap.Add([self, cam](Vec2 screen) {
        if (self && !(cam && cam->IsPipetteActive())) self->DoLongTap(screen);
    });
    if (!focus) return;
    engine::Ref<CustomFocusTool> tool(focus);
    Init([tool](Vec2 world, float) {
        if (tool) tool->FocusOnPosition({world.x, world.y, 0});
    });
}

void LongTapManager::Awake() {
    // The ring's scale at zoom scale 1, which StartLongTap multiplies.
    if (auto* ring = longTapTransform.get()) initScale = ring->localScale();
    if (progressMaterial) progressMaterial->SetFloat(ProgressRingShader::SliderValue, 0);
}

void LongTapManager::SetProgress(float progress) {
    // Repeated values must not fire the events or the vibration again. As prevProgress begins at
    // 0, a first report of 0 is ignored too.
    if (progress == prevProgress) return;
    prevProgress = progress;
    if (progressMaterial) progressMaterial->SetFloat(ProgressRingShader::SliderValue, progress);
    // The ends are matched exactly. Progress 0.5, 1, 0 fires started and then finished, while 0.5,
    // 0 fires finished alone, so listeners must accept a finish without a start.
    if (progress == 1) {
        if (auto* gm = core::GameManager::Instance.get())
            if (auto* sounds = gm->soundVibroManager.get()) sounds->PlayVibroMedium();
        onLongTapStarted.Invoke();
    } else if (progress == 0) {
        onLongTapFinished.Invoke();
    }
}

Vec2 LongTapManager::MoveRingTo(Vec2 screen) {
    engine::Camera* cam = mainCamera.get();
    // Without a camera the screen point itself serves as the world point.
    Vec2 world = cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}).xy() : screen;
    if (auto* ring = longTapTransform.get()) ring->SetPosition({world.x, world.y, RingZ});
    return world;
}

void LongTapManager::StartLongTap(Vec2 screen, float scale) {
    MoveRingTo(screen);
    // Scaled from initScale and not from the current scale, so repeated taps do not compound: a
    // ring of 2 at scale 0.5 is 1 each time.
    if (auto* ring = longTapTransform.get()) ring->SetLocalScale({initScale.x * scale, initScale.y * scale, initScale.z});
}

// The world point is worked out now and passed by value, so a camera that moves during the frame's
// wait does not shift the target.
void LongTapManager::DoLongTap(Vec2 screen) { StartRoutine(RunAction(MoveRingTo(screen))); }

engine::Routine LongTapManager::RunAction(Vec2 world) {
    co_await engine::Wait::Frame();
    // Nothing may have given the ring an action.
    if (longTapAction) longTapAction(world, ActionRadius);
}

}  // namespace game::coloring
