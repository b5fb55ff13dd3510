/*
 * Writes, reads and deletes the stroke files of the open picture without holding up the main
 * thread for reads and bulk deletion. Loads read and decode on a worker, then the routine resumes
 * and hands the pixels to the layer's painter, provided the ticket taken at the start is still the
 * newest. Restoring a picture and cleaning its folder both work in batches, one batch after
 * another. The model's names come through preservationTextures, which must be set before a restore
 * or clean-up for there to be names to load or keep.
 */
#include "game/coloring/PaintTexturesManager.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/Png.h"
#include "game/core/GameSessionData.h"
#include "game/model/Item.h"
#include "game/utils/Pathes.h"

namespace game::coloring {

namespace {

using engine::Log;
using ReadHookFn = std::function<void(const std::string&)>;

// Guards the hook, which may be replaced while reads are being started.
std::mutex& HookMutex() {
    static std::mutex m;
    return m;
}
ReadHookFn& ReadHook() {
    static ReadHookFn hook;
    return hook;
}
// Hands out a copy, so the lock is released before the hook runs and a slow hook cannot block
// SetReadHook.
ReadHookFn CurrentReadHook() {
    std::lock_guard lock(HookMutex());
    return ReadHook();
}

// An exception_ptr gives access to its message only by being thrown again. A null pointer or an
// exception of another type gives the fallback text.
std::string ErrorText(const std::exception_ptr& e) {
    try {
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
    }
    return "unknown error";
}

// A stroke file read and decoded on a worker; the texture itself is made on the main thread.
struct LoadedFile {
    // Tells a file that could not be read from one that was read but did not decode; the two are
    // logged differently.
    bool read = false;
    engine::PngImage image;
};

std::shared_ptr<engine::Task<LoadedFile>> StartRead(const std::string& path) {
    // The hook is fetched here, on the calling thread, so a read keeps the hook that was set when
    // it started.
    return engine::Tasks::Run([path, hook = CurrentReadHook()] {
        LoadedFile out;
        if (hook) hook(path);
        auto bytes = engine::Files::ReadBytes(path);
        if (!bytes) return out;
        out.read = true;
        out.image = engine::Png::Decode(*bytes);
        return out;
    });
}

// The pointer leads into the task's own result, so the caller has to keep the task alive while
// using it.
const engine::PngImage* ImageOf(const engine::Task<LoadedFile>& task) {
    return task.HasResult() && task.result().read ? &task.result().image : nullptr;
}

std::string ReadError(const engine::Task<LoadedFile>& task) {
    return task.Failed() ? ErrorText(task.error()) : "the file could not be read";
}

std::string Tagged(const std::string& text) {
    return std::string(PaintTexturesManager::TAG) + text;
}

// The name must be longer than the ending itself, and the match is case-sensitive. DeleteBatch
// relies on this filter when it cuts off four characters.
bool IsPng(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
}

// One clean-up batch, on a worker: every file whose name the model does not hold is deleted.
int DeleteBatch(const std::vector<std::string>& files, const std::unordered_set<std::string>& keep) {
    int count = 0;
    for (const auto& path : files) {
        const std::string file = engine::Files::FileName(path);
        // Names in the model carry no ending: "12345.png" is looked up as "12345".
        if (keep.count(file.substr(0, file.size() - 4))) continue;
        if (engine::Files::Delete(path)) {
            Log::Info(Tagged("Deleted: " + path));
            ++count;
        } else {
            Log::Warning(Tagged("Failed to delete " + path + ": the file could not be removed"));
        }
    }
    return count;
}

}  // namespace

void PaintTexturesManager::SetReadHook(std::function<void(const std::string& path)> hook) {
    std::lock_guard lock(HookMutex());
    ReadHook() = std::move(hook);
}

std::string PaintTexturesManager::PictureName() const {
    return core::GameSessionData::Item ? core::GameSessionData::Item->itemName : std::string();
}

// Gives null for an index out of range as well as for an empty reference, so callers need a single
// check.
PaintTextureTarget* PaintTexturesManager::ManagerAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= paintManagers.size()) return nullptr;
    return paintManagers[index].get();
}

bool PaintTexturesManager::SavePaintTexture(const engine::Texture& texture, const std::string& picName,
                                            int layerId, const std::string& fileName) {
    // No path comes back for a name that is refused, and nothing is written then.
    auto path = utils::Pathes::GetPathToPaintTexture(picName, layerId, fileName);
    if (!path) {
        Log::Error(Tagged("Error save texture: " + picName + "/" + std::to_string(layerId) + "/" + fileName +
                          " | Message: refused file name"));
        return false;
    }
    std::string error;
    // The layer's folder may not exist before its first stroke, so it is created ahead of the
    // write.
    if (!engine::Files::CreateFolder(engine::Files::Parent(*path))) {
        error = "cannot create the folder";
    } else if (engine::ImageFile::SavePng(texture.image(), *path, true, true, &error)) {
        Log::Info(Tagged("Texture saved: " + *path));
        return true;
    }
    Log::Error(Tagged("Error save texture: " + *path + " | Message: " + error));
    return false;
}

void PaintTexturesManager::LoadPreservationTexturesOnInitColoring(
    std::vector<engine::Ref<PaintTextureTarget>> managers) {
    paintManagers = std::move(managers);
    // Cleared before the routine starts, so a value left from an earlier restore is not taken for
    // this one.
    preservationLoaded_ = false;
    StartRoutine(LoadPreservationTexturesAsync(true));
}

void PaintTexturesManager::ReloadPreservationTextures() {
    const auto names = preservationTextures ? preservationTextures() : std::vector<std::string>();
    // Names and painters are matched by position, so differing counts would put textures on the
    // wrong layers.
    if (paintManagers.empty() || paintManagers.size() != names.size()) {
        Log::Error(
            Tagged("LoadPreservationTextures Error: _paintManagers == null || _paintManagers.Count != "
                   "preservationTextures.Length"));
        return;
    }
    StartRoutine(LoadPreservationTexturesAsync(false));
}

// layerId serves as the position in paintManagers, while the folder comes from the painter's own
// layerId().
void PaintTexturesManager::LoadPaintTextureInLayer(int layerId, const std::string& textureName) {
    PaintTextureTarget* target = ManagerAt(layerId);
    auto path = target ? utils::Pathes::GetPathToPaintTexture(PictureName(), target->layerId(), textureName)
                       : std::nullopt;
    if (!path) {
        Log::Error(Tagged("Error loading texture: layer " + std::to_string(layerId) + ", " + textureName +
                          "; Message: no such layer or file name"));
        return;
    }
    // The ticket is taken when the load is asked for, not when it ends: of two quick requests for
    // a layer the later one is shown, even if its read finishes first.
    StartRoutine(LoadTextureAsync(layerId, target->TakeTextureTicket(), *path));
}

bool PaintTexturesManager::ShowLoaded(int layerIndex, uint64_t ticket, const std::string& path,
                                      const engine::PngImage* image, const std::string& readError) {
    if (!image) {
        Log::Error(Tagged("Error loading texture: " + path + "; Message: " + readError));
        return false;
    }
    if (!image->Ok()) {
        Log::Error(Tagged("Not loading texture for path: " + path));
        return false;
    }
    // Looked up again after the wait, as the list of painters may have been replaced while the
    // file was being read.
    PaintTextureTarget* target = ManagerAt(layerIndex);
    if (!target) return false;
    if (!target->IsNewestTextureTicket(ticket)) {
        Log::Debug(Tagged("Dropped an older load of layer " + std::to_string(layerIndex) + ": " + path));
        return false;
    }
    engine::Image pixels;
    pixels.LoadRGBA8(image->width, image->height, image->pixels.data(), image->pixels.size());
    auto texture = std::make_shared<engine::Texture>(std::move(pixels));
    texture->SetName(engine::Files::FileName(path));
    // The painter crops the texture to its region and drops a stroke under way. The ticket check
    // above has to come first, since a stroke that began after the request must survive this load.
    target->SetLoadedTexture(std::move(texture));
    return true;
}

engine::Routine PaintTexturesManager::LoadTextureAsync(int layerIndex, uint64_t ticket, std::string path) {
    // The task is held by the routine until ShowLoaded returns, which keeps the decoded image
    // valid.
    auto task = StartRead(path);
    co_await *task;
    ShowLoaded(layerIndex, ticket, path, ImageOf(*task), ReadError(*task));
}

engine::Routine PaintTexturesManager::LoadPreservationTexturesAsync(bool signalLoaded) {
    loaded = 0;
    try {
        struct Request {
            int layerIndex;
            uint64_t ticket;
            std::string path;
        };
        std::vector<Request> requests;
        const auto names = preservationTextures ? preservationTextures() : std::vector<std::string>();
        // Goes up to the shorter of the two lists, so a count mismatch on opening loads the layers
        // that have both a painter and a name.
        for (size_t i = 0; i < std::min(paintManagers.size(), names.size()); ++i) {
            PaintTextureTarget* target = ManagerAt(static_cast<int>(i));
            if (names[i].empty() || !target) continue;
            // Tickets for all requests are taken before the first read. A stroke begun on a layer
            // of a later batch therefore still wins over that layer's restore.
            if (auto path = utils::Pathes::GetPathToPaintTexture(PictureName(), target->layerId(), names[i]))
                requests.push_back({static_cast<int>(i), target->TakeTextureTicket(), *path});
        }
        // A batch of reads runs at once; the next starts when all of them have finished.
        const size_t batchSize = static_cast<size_t>(std::max(maxLoadBatchSize, 1));
        // 23 requests at a batch size of 10 run as 0 to 9, 10 to 19 and 20 to 22. The minimum of 1
        // above keeps a setting of 0 from looping without end.
        for (size_t start = 0; start < requests.size(); start += batchSize) {
            const size_t end = std::min(requests.size(), start + batchSize);
            std::vector<std::shared_ptr<engine::Task<LoadedFile>>> tasks;
            for (size_t k = start; k < end; ++k) tasks.push_back(StartRead(requests[k].path));
            // The reads of a batch run side by side, but their results are shown in request order,
            // so a slow first file delays the showing of the others.
            for (size_t k = start; k < end; ++k) {
                const auto& task = tasks[k - start];
                co_await *task;
                const Request& r = requests[k];
                if (ShowLoaded(r.layerIndex, r.ticket, r.path, ImageOf(*task), ReadError(*task))) ++loaded;
            }
        }
    } catch (const std::exception& e) {
        Log::Error(Tagged(std::string("Loading paintable saved textures failed: ") + e.what()));
    }
    Log::Info(Tagged("✅ Loading paintable saved textures was finished. Loaded = " + std::to_string(loaded)));
    // A reload passes false and leaves both the flag and the hook alone. The flag is set before
    // the hook runs, so code called from the hook already sees it as true.
    if (signalLoaded) {
        preservationLoaded_ = true;
        if (onPreservationTexturesLoaded) onPreservationTexturesLoaded();
    }
}

// Here layerId names the folder directly and no painter is needed, so the file can be deleted even
// when the layer has none.
void PaintTexturesManager::DeleteSinglePaintTexture(int layerId, const std::string& textureName) {
    auto path = utils::Pathes::GetPathToPaintTexture(PictureName(), layerId, textureName);
    if (!path) {
        Log::Warning(Tagged("Texture not found: " + textureName));
        return;
    }
    StartRoutine(DeleteTextureAsync(*path));
}

engine::Routine PaintTexturesManager::DeleteTextureAsync(std::string filePath) {
    if (!engine::Files::Exists(filePath)) {
        Log::Warning(Tagged("Texture not found: " + filePath));
        co_return;
    }
    // Up to 5 attempts with 4 pauses of 0.5 seconds between them, so about 2 seconds pass before
    // it gives up.
    for (int attempt = 1; attempt <= kDeleteAttempts; ++attempt) {
        if (engine::Files::Delete(filePath)) {
            Log::Info(Tagged("Texture deleted: " + filePath));
            co_return;
        }
        Log::Warning(Tagged("Attempt " + std::to_string(attempt) +
                            ": Could not delete texture (maybe locked). Error: cannot remove " + filePath));
        // Waits in real time, and not after the last attempt, where nothing would follow.
        if (attempt < kDeleteAttempts) co_await engine::Wait::RealSeconds(kDeleteRetrySeconds);
    }
    Log::Error(Tagged("Failed to delete texture after " + std::to_string(kDeleteAttempts) +
                      " attempts: " + filePath));
}

void PaintTexturesManager::DeleteNotPreservationPaintTextures() {
    // Reset before the routine starts, so an earlier clean-up does not count as this one.
    cleanupDone_ = false;
    StartRoutine(DeleteAllNotCurrentPaintTexturesAsync());
}

engine::Routine PaintTexturesManager::DeleteAllNotCurrentPaintTexturesAsync() {
    deleted = 0;
    try {
        auto folder = utils::Pathes::GetPathToFolderPaintPicture(PictureName());
        if (folder && engine::Files::IsFolder(*folder)) {
            std::vector<std::string> files = engine::Files::List(*folder, true);
            // Files of other kinds are taken out first, so the clean-up leaves them in place.
            std::erase_if(files, [](const std::string& f) { return !IsPng(f); });
            Log::Info(Tagged("Found " + std::to_string(files.size()) + " png textures."));
            const auto names = preservationTextures ? preservationTextures() : std::vector<std::string>();
            // Names are compared without their layer: a name that is current on one layer keeps
            // files of that name in the other layers' folders too. The set is taken once, so
            // strokes recorded after this point are not in it.
            const std::unordered_set<std::string> keep(names.begin(), names.end());
            const size_t batchSize = static_cast<size_t>(std::max(maxDeleteBatchSize, 1));
            for (size_t start = 0; start < files.size(); start += batchSize) {
                std::vector<std::string> part(files.begin() + start,
                                              files.begin() + std::min(files.size(), start + batchSize));
                // The worker gets its own copies of the paths and names and touches no member; the
                // count is added back here after the wait.
                auto task =
                    engine::Tasks::Run([part = std::move(part), keep] { return DeleteBatch(part, keep); });
                co_await *task;
                // A failed batch is logged and the next one still runs; files it had removed
                // before failing are missing from the count.
                if (task->HasResult())
                    deleted += task->result();
                else
                    Log::Error(Tagged("PNG cleanup batch failed: " + ErrorText(task->error())));
            }
        }
    } catch (const std::exception& e) {
        Log::Error(Tagged(std::string("PNG cleanup failed: ") + e.what()));
    }
    // Outside the try block, so a failed clean-up also ends the wait of whoever polls the flag or
    // relies on the hook.
    cleanupDone_ = true;
    if (onNotPreservationTexturesDeleted) onNotPreservationTexturesDeleted();
    Log::Info(Tagged("✅ Batch PNG cleanup complete. Deleted = " + std::to_string(deleted)));
}

}  // namespace game::coloring
