#pragma once
// The brush strokes of the open picture on disk: one PNG per finished stroke under
// <data>/Paint/<itemName>/<layerId>/<name>.png. Reads the layers' current textures when the
// picture opens (in batches, the file reads on workers, decoding and showing on the main thread),
// single ones for undo and replay, and on leaving deletes every PNG the model no longer names.
//
// Picture names are unique across collections, which is what keys the folder by name alone.
// Both completion hooks run on every path, failures included, so nothing waits for ever on them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/render/Texture.h"
#include "game/coloring/PaintTextureTarget.h"

namespace engine {
struct PngImage;
}

namespace game::coloring {

class PaintTexturesManager : public engine::SceneSingleton<PaintTexturesManager> {
public:
    static constexpr const char* TAG = "[Paint] ";
    static constexpr int kDeleteAttempts = 5;
    static constexpr float kDeleteRetrySeconds = 0.5f;

    // The layers' painters in layer order (handed in by LoadPreservationTexturesOnInitColoring).
    std::vector<engine::Ref<PaintTextureTarget>> paintManagers;
    int maxLoadBatchSize = 10;
    int maxDeleteBatchSize = 10;
    int loaded = 0;
    int deleted = 0;

    // The model's current texture name of every layer ("" for none); set by the scene controller.
    std::function<std::vector<std::string>()> preservationTextures;
    // The scene controller's flags (wasPreserveTexturesLoaded, wasNonPreserveTexturesDeleted).
    std::function<void()> onPreservationTexturesLoaded;
    std::function<void()> onNotPreservationTexturesDeleted;

    // Writes the texture as PNG; false (logged) on failure.
    bool SavePaintTexture(const engine::Texture& texture, const std::string& picName, int layerId,
                          const std::string& fileName);
    // Loads every layer's current texture, then calls onPreservationTexturesLoaded.
    void LoadPreservationTexturesOnInitColoring(std::vector<engine::Ref<PaintTextureTarget>> managers);
    // Loads the current textures again; nothing when the layer counts of painters and model differ.
    void ReloadPreservationTextures();
    // One stroke file of the open picture shown on layer layerId (undo and replay).
    void LoadPaintTextureInLayer(int layerId, const std::string& textureName);
    // Deletes one stroke file of the open picture, retrying a few times.
    void DeleteSinglePaintTexture(int layerId, const std::string& textureName);
    // Starts the clean-up and returns; onNotPreservationTexturesDeleted when it is over.
    void DeleteNotPreservationPaintTextures();

    // True once the last restore or clean-up has ended (whatever its outcome).
    bool preservationTexturesLoaded() const { return preservationLoaded_; }
    bool notPreservationTexturesDeleted() const { return cleanupDone_; }

    // Test seam: runs on the worker before each texture file is read.
    static void SetReadHook(std::function<void(const std::string& path)> hook);

private:
    std::string PictureName() const;
    PaintTextureTarget* ManagerAt(int index) const;
    engine::Routine LoadPreservationTexturesAsync(bool signalLoaded);
    engine::Routine LoadTextureAsync(int layerIndex, uint64_t ticket, std::string path);
    // Shows a finished read on the painter at layerIndex unless a newer operation on that layer
    // came in between; true when shown.
    // image is null when the file could not be read.
    bool ShowLoaded(int layerIndex, uint64_t ticket, const std::string& path, const engine::PngImage* image,
                    const std::string& readError);
    engine::Routine DeleteAllNotCurrentPaintTexturesAsync();
    engine::Routine DeleteTextureAsync(std::string filePath);

    bool preservationLoaded_ = false;
    bool cleanupDone_ = false;
};

}  // namespace game::coloring
