#include "game/coloring/FinishScreenItemManager.h"

#include <memory>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/ContentPacks.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "game/utils/Pathes.h"

namespace game::coloring {

void FinishScreenItemManager::SetItem(int collectionId, const std::string& itemName, std::function<void()> onStart) {
    onStart_ = std::move(onStart);
    if (auto* n = notLoadedIcon.get()) n->SetActive(false);
    // A preview file of the picture on the device comes first.
    if (auto path = utils::Pathes::GetPathToPreviewByNumbers(collectionId, itemName);
        path && engine::Files::IsFile(*path)) {
        auto bytes = engine::Files::ReadBytes(*path);
        engine::PngImage png;
        if (bytes) png = engine::Png::Decode(std::span<const uint8_t>(bytes->data(), bytes->size()));
        engine::Image image;
        if (png.Ok() && image.LoadRGBA8(png.width, png.height, png.pixels.data(), png.pixels.size())) {
            if (auto* r = preview.get()) r->SetTexture(std::make_shared<engine::Texture>(std::move(image)));
            loaded_ = true;
            return;
        }
        engine::Log::Warning(std::string(TAG) + "Not a PNG preview: " + *path);
    }
    auto key = utils::Pathes::GetPreviewContentKey(collectionId, itemName);
    if (!key) {
        ShowNotLoaded();
        return;
    }
    handle_ = engine::ContentPacks::Load(*key);
    if (!handle_) {
        ShowNotLoaded();
        return;
    }
    engine::Ref<FinishScreenItemManager> self(this);
    handle_->OnDone([self](engine::ContentPackOperation& op) {
        auto* item = self.get();
        if (!item) return;
        if (op.Succeeded() && op.GetTexture()) {
            if (auto* r = item->preview.get()) r->SetTexture(op.GetTexture());
            item->loaded_ = true;
        } else {
            item->ShowNotLoaded();
        }
    });
}

void FinishScreenItemManager::ShowNotLoaded() {
    loaded_ = false;
    if (auto* n = notLoadedIcon.get()) n->SetActive(true);
}

void FinishScreenItemManager::OnClick() {
    if (onStart_) onStart_();
}

void FinishScreenItemManager::OnDestroy() {
    if (auto* r = preview.get()) r->SetTexture(nullptr);
    if (handle_) engine::ContentPacks::Release(handle_);
    handle_.reset();
}

}  // namespace game::coloring
