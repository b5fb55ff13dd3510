/*
 * Checks a request, records it, then passes it to Launch, which does nothing unless launch_ is
 * set. A refused address or unusable folder returns false and leaves a warning but no record. True
 * means the request was accepted, even if the opener program then failed to start.
 */
#include "engine/services/DesktopUrlOpener.h"

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "engine/services/DeviceRecords.h"
#include "engine/services/Launcher.h"

namespace engine {

void DesktopUrlOpener::Launch(const std::string& what) {
    if (!launch_) return;
    std::string error;
    if (!Launcher::Spawn({program_, what}, error))
        Log::Warning("[Device Services] Could not open " + Json::Dump(OrderedJson(what)) + ": " + error);
}

bool DesktopUrlOpener::OpenUrl(const std::string& url) {
    if (!Allowed(url)) {
        Log::Warning("[Device Services] Refused to open the address " + Json::Dump(OrderedJson(url)));
        return false;
    }
    DeviceRecords::Write("url", "open", {{"url", url}});
    // rfind from position 0 matches only at the start, so "market:x" skips the launch and still
    // returns true.
    if (url.rfind("market:", 0) != 0) Launch(url);
    return true;
}

bool DesktopUrlOpener::OpenFolder(const std::string& folder) {
    // An absolute path never starts with "-", so the opener cannot take it for an option.
    const std::string path = FolderPath(folder);
    if (path.empty()) {
        Log::Warning("[Device Services] No folder to open at " + Json::Dump(OrderedJson(folder)));
        return false;
    }
    DeviceRecords::Write("url", "open folder", {{"folder", path}});
    Launch(path);
    return true;
}

}  // namespace engine
