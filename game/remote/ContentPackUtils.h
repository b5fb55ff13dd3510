#pragma once
// Runs an action on a picture's content once it is on the device, downloading it first.
//
// Owner wires (when the app-wide download dialog exists): downloadDialog. Until then a missing
// picture is downloaded plainly and the action follows a successful download.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/ContentPackOperation.h"

namespace engine {
class Component;
}

namespace game::remote {

class ContentPackUtils {
public:
    // The download dialog for path: notLoaded shows its failed stage (the size query failed, it
    // offers a retry); otherwise it downloads with progress and runs onLoaded after success.
    using DownloadDialog =
        std::function<void(const std::string& path, bool notLoaded, std::function<void()> onLoaded)>;
    static inline DownloadDialog downloadDialog;
    // The dialog downloadDialog opens: a later owner leaves the hook alone while this one lives.
    static inline engine::Ref<engine::Component> downloadDialogOwner;
    // Progress (0..100) of a download made without the dialog, for whatever shows it meanwhile.
    static inline std::function<void(const std::string& path, float percent)> onPlainDownloadProgress;

    // path is a content key. The action runs at once (same call) when nothing has to be fetched.
    static void DownloadAssetOrDoActionIfAlreadyLoaded(const std::string& path, std::function<void()> action);
    static void ReleaseAsset(const engine::ContentPackHandle& handle);
};

}  // namespace game::remote
