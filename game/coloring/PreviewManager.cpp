/*
 * Renders one camera on demand into one of two textures and turns the pixels into a PNG file or a
 * gallery entry. The preview path runs through MakePreview; both share paths run through
 * RenderShare, which also reads the pixels back for encoding. The camera's target and layer mask
 * are shared state, so each path sets both just before it renders. SaveImageToDevice is a routine
 * that waits, checks the permission and reports its outcome through one of the two events.
 */
#include "game/coloring/PreviewManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/render/RenderTexture.h"
#include "engine/services/Services.h"
#include "game/configs/AppDataConfig.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/dialogs/SystemSettingsDialog.h"
#include "game/utils/Pathes.h"

namespace game::coloring {

using engine::Log;

namespace {

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// With no GameManager alive the name comes from a default-constructed config.
std::string Album() {
    if (auto* gm = core::GameManager::Instance.get()) return gm->config.appData.productName;
    return configs::AppDataConfig{}.productName;
}

}  // namespace

void PreviewManager::InitCamera(float width, float height, float offset) {
    auto* cam = previewCamera.get();
    if (!cam) return;
    cam->SetOrthographicSize(std::min(width, height) * 0.5f);
    // A 1536 by 2048 picture gives size 768 and a vertical rig whose offset runs along y; a square
    // one counts as horizontal. This has to be set before SetOffset, which picks its axis by it.
    isVertical_ = width < height;
    SetOffset(offset);
}

void PreviewManager::SetOffset(float offset) {
    // The other axis goes back to 0 and the depth to -20 on every call, so GetOffset has to read
    // just the one long axis.
    node()->SetLocalPosition({isVertical_ ? 0 : offset, isVertical_ ? offset : 0, -20});
}

float PreviewManager::GetOffset() const {
    engine::Vec3 p = node()->localPosition();
    return isVertical_ ? p.y : p.x;
}

bool PreviewManager::MakePreview() {
    auto* cam = previewCamera.get();
    if (!cam || !previewRT) return false;
    cam->SetTargetTexture(previewRT);
    cam->SetCullingMask(layerMaskPreview);
    cam->Render();
    return true;
}

bool PreviewManager::SavePreviewFreeMode() {
    auto path = utils::Pathes::GetPathToCurrentPreviewFreeMode();
    // Without a path it ends here, before a folder is made or anything is rendered.
    if (!path) return false;
    engine::Files::CreateFolder(utils::Pathes::GetPathToCurrentDirectory());
    if (!MakePreview()) return false;
    std::string error;
    if (!engine::ImageFile::SavePng(previewRT->Target(), *path, false, false, &error)) {
        Log::Error(std::string(TAG) + "Preview not written: " + error);
        return false;
    }
    return true;
}

bool PreviewManager::RenderShare(std::vector<uint8_t>& rgb) {
    auto* cam = previewCamera.get();
    if (!cam || !Rt_2048) return false;
    cam->SetTargetTexture(Rt_2048);
    cam->SetCullingMask(layerMaskShare);
    cam->Render();
    Rt_2048->ReadRGB8(rgb);
    // Just the mask is put back; the camera stays aimed at Rt_2048 until MakePreview gives it the
    // other target.
    cam->SetCullingMask(kDefaultMask);
    return true;
}

std::string PreviewManager::MakeSharedImage() {
    std::vector<uint8_t> rgb;
    if (!RenderShare(rgb)) return "";
    const std::string path = utils::Pathes::GetPathToShareImage();
    auto png = engine::Png::Encode(Rt_2048->width(), Rt_2048->height(), 3, rgb);
    if (png.empty() || !engine::Files::WriteBytes(path, png)) {
        Log::Error(std::string(TAG) + "Share image not written: " + path);
        return "";
    }
    return path;
}

std::string PreviewManager::ImageFileName() {
    const auto now = engine::Clock::Get().LocalNow();
    // 09:05:07 gives "9-5-7.png". The date is not part of it, so the same name can come up again
    // on another day.
    return std::to_string(now.hour) + "-" + std::to_string(now.minute) + "-" + std::to_string(now.second) + ".png";
}

engine::Routine PreviewManager::SaveImageToDevice() {
    if (auto* cam = previewCamera.get(); cam && Rt_2048) cam->SetTargetTexture(Rt_2048);
    co_await engine::Wait::Seconds(kSaveDelaySeconds);
    auto& gallery = engine::Services::Photos();
    const bool permission = gallery.HasPermission(engine::GalleryMedia::Image);
    Log::Warning(std::string("Has permission to save Image on device = ") + TrueFalse(permission));
    // While the first-save flag is set the save goes ahead even without permission. Once it is
    // cleared, a missing permission opens the settings dialog and counts as a failed save.
    if (!core::GameSessionData::isFirstSaveFileOnDevice && !permission) {
        if (auto* d = systemSettingsDialog.get()) d->ShowDialog();
        OnImageSavedFailed.Invoke();
        co_return;
    }
    Log::Warning("Save Image To Device");
    std::vector<uint8_t> rgb;
    std::vector<uint8_t> png;
    if (RenderShare(rgb)) png = engine::Png::Encode(Rt_2048->width(), Rt_2048->height(), 3, rgb);
    // Cleared before the result is known, so an attempt that yields no image uses up the first
    // save too.
    core::GameSessionData::isFirstSaveFileOnDevice = false;
    if (png.empty()) {
        Log::Error(std::string(TAG) + "No share image to save.");
        OnImageSavedFailed.Invoke();
        co_return;
    }
    // The gallery may answer after this component is gone; the reference then yields null, and the
    // result is logged but no event is raised.
    engine::Ref<PreviewManager> self(this);
    gallery.SaveImage(png, Album(), ImageFileName(), [self](bool ok, const std::string& saved) {
        Log::Info(std::string("Image save result: ") + TrueFalse(ok) + " " + saved);
        if (auto* p = self.get()) (ok ? p->OnImageSavedSuccess : p->OnImageSavedFailed).Invoke();
    });
}

void PreviewManager::OnDisable() {
    if (previewRT) previewRT->Release();
    if (Rt_2048) Rt_2048->Release();
}

}  // namespace game::coloring
