/*
 * Fills two preview images from PNG files each time the dialog opens. ShowDialog creates the
 * textures once, hands them to the raw images, then LoadInto puts the decoded pixels into those
 * same texture objects.
 */
#include "game/dialogs/SaveProgressDialog.h"

#include <span>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "game/utils/Pathes.h"

namespace game::dialogs {

void SaveProgressDialog::LoadInto(const std::optional<std::string>& path, engine::Texture& texture) {
    if (!path || !engine::Files::Exists(*path)) return;
    auto bytes = engine::Files::ReadBytes(*path);
    if (!bytes) return;
    engine::PngImage png = engine::Png::Decode(std::span<const uint8_t>(bytes->data(), bytes->size()));
    engine::Image image;
    // Both the decoding and the pixel buffer's fit to width and height must succeed before the
    // texture is touched.
    if (!png.Ok() || !image.LoadRGBA8(png.width, png.height, png.pixels.data(), png.pixels.size())) {
        engine::Log::Warning("[Save Progress] Not a PNG preview: " + *path);
        return;
    }
    texture.SetImage(std::move(image));
}

void SaveProgressDialog::ShowDialog() {
    // The 2 by 2 texture is a placeholder; LoadInto needs an existing texture to fill.
    if (!_byNumbersTexture) _byNumbersTexture = std::make_shared<engine::Texture>(2, 2);
    if (!_freeModeTexture) _freeModeTexture = std::make_shared<engine::Texture>(2, 2);
    if (auto* r = previewByNumbers.get()) r->SetTexture(_byNumbersTexture);
    if (auto* r = previewFreeMode.get()) r->SetTexture(_freeModeTexture);
    LoadInto(utils::Pathes::GetPathToCurrentPreviewByNumbers(), *_byNumbersTexture);
    LoadInto(utils::Pathes::GetPathToCurrentPreviewFreeMode(), *_freeModeTexture);
    DialogManager::ShowDialog();
}

}  // namespace game::dialogs
