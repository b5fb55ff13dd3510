/*
 * Both entry points send their files through CopyOut, write one device record whatever the
 * outcome, and open the folder only on success. Failed requests are therefore recorded too.
 */
#include "engine/services/DesktopShareSheet.h"

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/services/DesktopGallery.h"
#include "engine/services/DeviceRecords.h"
#include "engine/services/Services.h"

namespace engine {

// An empty galleryFolder setting falls back to the desktop gallery's default folder.
DesktopShareSheet::DesktopShareSheet(const ServicesSettings& s)
    : folder_(Files::Join(s.galleryFolder.empty() ? DesktopGallery::DefaultFolder() : s.galleryFolder, "Shared")) {
    for (auto& app : s.installedApps) AddTarget(app);
}

// Once the name is usable, `to` holds the destination even when the copy fails, so callers must go
// by the returned bool.
bool DesktopShareSheet::CopyOut(const std::string& file, std::string& to) {
    const std::string name = Gallery::SafeName(file);
    to = name.empty() ? "" : Files::Join(folder_, name);
    return !to.empty() && Files::IsFile(file) && Files::Copy(file, to);
}

ShareResult DesktopShareSheet::Deliver(const ShareRequest& r) {
    OrderedJson copied = OrderedJson::array();
    // One failed file makes the result "NotShared", but the loop still copies the rest. A request
    // without files stays ok and counts as shared.
    bool ok = true;
    for (auto& f : r.files) {
        std::string to;
        const bool one = CopyOut(f, to);
        ok = ok && one;
        // An empty entry keeps copiedTo in step with files, index by index.
        copied.push_back(one ? to : "");
    }
    DeviceRecords::Write("share", "share sheet",
                         {{"files", r.files}, {"copiedTo", copied}, {"subject", r.subject}, {"text", r.text},
                          {"url", r.url}, {"target", r.targetPackage}});
    if (!ok) return ShareResult{"NotShared", ""};
    Services::Urls().OpenFolder(folder_);
    return ShareResult{"Shared", "desktop"};
}

bool DesktopShareSheet::DeliverPost(const std::string& app, const std::string& file) {
    std::string to;
    const bool ok = CopyOut(file, to);
    DeviceRecords::Write("share", "post to app", {{"app", app}, {"file", file}, {"copiedTo", to}, {"ok", ok}});
    if (ok) Services::Urls().OpenFolder(folder_);
    return ok;
}

}  // namespace engine
