#pragma once
// Orthographic camera.
//
// World conventions: x right, y up; the camera looks along +z, so larger z is farther away.
// orthographicSize is half the view height in world units; the view is centred on the camera
// node's world position (its rotation and scale are ignored). Objects are drawn when their depth
// lies in [z + nearClip, z + farClip] of the camera (0.3 and 1000 by default).
//
// Coordinates:
//   viewport rect  normalised over the target, origin at the bottom-left (clipped to 0..1);
//   viewport point normalised over the camera's rect, origin at the bottom-left;
//   screen point   target pixels from the top-left, y down, the same as touch positions;
//                  the z of a screen point is the distance from the camera.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };  // Depth and Nothing keep the pixels

class Camera : public Component {
public:
    Camera();
    Camera(const Camera& o);
    Camera& operator=(const Camera&) = delete;
    ~Camera() override;
    VELMO_CLONEABLE(Camera)

    float orthographicSize() const { return size_; }
    void SetOrthographicSize(float s) { size_ = s; }
    Rect rect() const { return rect_; }
    void SetRect(Rect r) { rect_ = r; }
    uint32_t cullingMask() const { return mask_; }
    void SetCullingMask(uint32_t mask) { mask_ = mask; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    // Draw order among cameras: lower first.
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    float nearClip() const { return near_; }
    float farClip() const { return far_; }
    void SetClipPlanes(float nearClip, float farClip) {
        near_ = nearClip;
        far_ = farClip;
    }
    // Null targets the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && ((mask_ >> layer) & 1u); }

    // Target size in pixels: the render texture's, else the screen's.
    int targetWidth() const;
    int targetHeight() const;
    // The viewport in target pixels, bottom-left origin.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // The world rectangle in view.
    Rect WorldView() const;
    // World to target pixels from the top-left (what the rasteriser draws with).
    Affine2 WorldToPixelMatrix() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    // Draws now into the target, whether or not anything changed.
    void Render();

    // Enabled cameras on active nodes, sorted by depth then creation.
    static void Enabled(std::vector<Camera*>& out);
    // The first enabled camera that draws to the screen, or null.
    static Camera* Main();
    static const std::vector<Camera*>& All() { return List(); }
    uint64_t sequence() const { return sequence_; }

private:
    Vec3 Position() const;
    Rect ClippedRect() const;

    // Never destroyed, so objects that outlive static destruction can still unlist themselves.
    static std::vector<Camera*>& List() {
        static auto* list = new std::vector<Camera*>();
        return *list;
    }
    size_t index_ = 0;
    uint64_t sequence_ = 0;
    float size_ = 5.0f;
    Rect rect_{0, 0, 1, 1};
    uint32_t mask_ = 0xFFFFFFFFu;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color background_{0.19f, 0.3f, 0.47f, 0.0f};
    float depth_ = 0;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    std::shared_ptr<RenderTexture> target_;
};

}  // namespace engine
