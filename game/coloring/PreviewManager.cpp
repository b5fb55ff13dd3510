#include "game/coloring/PreviewManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/RenderTexture.h"
#include "game/utils/Pathes.h"

namespace game::coloring {

void PreviewManager::InitCamera(float width, float height, float offset) {
    auto* cam = previewCamera.get();
    if (!cam) return;
    cam->SetOrthographicSize(std::min(width, height) * 0.5f);
    isVertical_ = width < height;
    SetOffset(offset);
}

void PreviewManager::SetOffset(float offset) {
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
    if (!path) return false;
    engine::Files::CreateFolder(utils::Pathes::GetPathToCurrentDirectory());
    if (!MakePreview()) return false;
    std::string error;
    if (!engine::ImageFile::SavePng(previewRT->Target(), *path, false, false, &error)) {
        engine::Log::Error(std::string(TAG) + "Preview not written: " + error);
        return false;
    }
    return true;
}

void PreviewManager::OnDisable() {
    if (previewRT) previewRT->Release();
}

}  // namespace game::coloring
