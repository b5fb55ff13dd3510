/*
 * Makes sure the content behind a path is on the device before a follow-up action runs. The
 * download size is asked for first, and the answer decides between running the action at once,
 * opening the download dialog and fetching without one. The operations finish through callbacks,
 * so the call returns without waiting for a download.
 */
#include "game/remote/ContentPackUtils.h"

#include "engine/core/Log.h"
#include "engine/platform/ContentPacks.h"

namespace game::remote {

using engine::ContentPackOperation;
using engine::ContentPacks;
using engine::Log;

namespace {
const char* const kTag = "[ContentPacks] ";

// Stand-in for the download dialog: fetch, then the follow-up on success.
void PlainDownload(const std::string& path, std::function<void()> onLoaded) {
    auto download = ContentPacks::DownloadDependencies(path);
    download->OnProgress([path](ContentPackOperation& op) {
        if (ContentPackUtils::onPlainDownloadProgress)
            ContentPackUtils::onPlainDownloadProgress(path, op.GetDownloadStatus().Percent());
    });
    // The callback holds the handle so the operation lives until it ends.
    download->OnDone([download, path, onLoaded = std::move(onLoaded)](ContentPackOperation& op) {
        // Result and error are copied first, so nothing below depends on the operation after its
        // release.
        bool ok = op.Succeeded();
        std::string error = op.Error();
        ContentPacks::Release(op.shared_from_this());
        if (!ok) {
            Log::Error(std::string(kTag) + "Download of " + path + " failed: " + error);
            return;
        }
        // The full 100 is reported before the follow-up, so a progress display is complete when
        // onLoaded runs.
        if (ContentPackUtils::onPlainDownloadProgress)
            ContentPackUtils::onPlainDownloadProgress(path, 100.0f);
        if (onLoaded) onLoaded();
    });
}
}  // namespace

void ContentPackUtils::DownloadAssetOrDoActionIfAlreadyLoaded(const std::string& path,
                                                              std::function<void()> action) {
    auto size = ContentPacks::GetDownloadSize(path);
    size->OnDone([size, path, action = std::move(action)](ContentPackOperation& op) {
        const bool ok = op.Succeeded();
        const int64_t bytes = op.Size();
        const std::string error = op.Error();
        ContentPacks::Release(op.shared_from_this());
        if (!ok) {
            // With the size unknown, the dialog is told so by true and receives the action.
            // Without a dialog the failure is logged and the action does not run.
            if (downloadDialog) {
                downloadDialog(path, true, action);
            } else {
                Log::Error(std::string(kTag) + "Download size of " + path + " unknown: " + error);
            }
            return;
        }
        // Nothing left to fetch: 0 bytes runs the action directly, whereas 2048 bytes goes on to
        // the dialog or the plain download.
        if (bytes <= 0) {
            if (action) action();
            return;
        }
        if (downloadDialog)
            downloadDialog(path, false, action);
        else
            PlainDownload(path, action);
    });
}

void ContentPackUtils::ReleaseAsset(const engine::ContentPackHandle& handle) {
    // A handle that is not valid is skipped. The caller's handle is not cleared, as it comes in by
    // const reference.
    if (ContentPacks::IsValid(handle)) ContentPacks::Release(handle);
}

}  // namespace game::remote
