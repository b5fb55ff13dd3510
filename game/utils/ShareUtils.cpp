/*
 * Fills a share request from the app's product data and passes it to the platform share service.
 * ShareToTikTok posts directly when the app is present and otherwise goes through Share with no
 * target. Results arrive in callbacks that only log, so callers learn nothing about the outcome.
 */
#include "game/utils/ShareUtils.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/services/Services.h"
#include "game/configs/AppDataConfig.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManager.h"

namespace game::utils {

using engine::Log;

namespace {

// Returns a copy, or a default-constructed config when no GameManager exists, so sharing does not
// depend on the manager being there.
configs::AppDataConfig AppData() {
    if (auto* gm = core::GameManager::Instance.get()) return gm->config.appData;
    return {};
}

// Looks at the last path part only and matches case exactly: "clip.mp4" counts, a folder called
// "a.mp4" does not.
bool NameContains(const std::string& path, const char* ext) {
    return engine::Files::FileName(path).find(ext) != std::string::npos;
}

}  // namespace

bool ShareUtils::IsFileMP4(const std::string& path) { return NameContains(path, ".mp4"); }
bool ShareUtils::IsFilePNG(const std::string& path) { return NameContains(path, ".png"); }

bool ShareUtils::IsTikTokInstalledAndroid() {
    try {
        return engine::Services::Apps().IsInstalled(TikTokPackage);
    } catch (const std::exception&) {
        // A failed query counts as not installed, which sends ShareToTikTok to the share sheet.
        return false;
    }
}

void ShareUtils::Share(const std::string& pathToFile, const std::string& androidPackageName) {
    auto& sheet = engine::Services::Share();
    // An empty package name skips this test, which is what the fallback in ShareToTikTok relies
    // on.
    if (!androidPackageName.empty() && !sheet.HasTarget(androidPackageName)) {
        Log::Error(std::string(TAG) + "Sharing target app not exists on device - " + androidPackageName);
        return;
    }
    const auto app = AppData();
    const std::string subject = app.productName;
    const std::string link = app.SharingLink();
    engine::ShareRequest request;
    request.files = {pathToFile};
    request.subject = subject;
    request.text = subject + "\n" + link;
    request.url = link;
    request.targetPackage = androidPackageName;
    // The callback captures nothing, so it does not depend on this call's locals if it runs later.
    sheet.Share(request, [](const engine::ShareResult& r) {
        Log::Info("Share result: " + r.result + ", selected app: " + r.chosenApp);
    });
}

void ShareUtils::ShareToTikTok(const std::string& pathToFile) {
    Log::Info(std::string(TAG) + "Try sharing to TikTok.");
    // Checked first, so a missing file reaches neither the app nor the share sheet.
    if (!engine::Files::IsFile(pathToFile)) {
        Log::Error(std::string(TAG) + "File not exists - " + pathToFile);
        return;
    }
    // Also covers the fallback call to Share, so a std::exception thrown there is logged instead
    // of reaching the caller.
    try {
        if (!IsTikTokInstalledAndroid()) {
            Log::Warning("TikTok not installed.");
            Share(pathToFile, "");
            return;
        }
        if (IsFileMP4(pathToFile) || IsFilePNG(pathToFile))
            engine::Services::Share().PostToApp(TikTokPackage, pathToFile, [](bool ok) {
                Log::Info(std::string(TAG) + "TikTok share result: " + (ok ? "True" : "False"));
            });
    } catch (const std::exception& e) {
        Log::Error(std::string(TAG) + e.what());
    }
}

}  // namespace game::utils
