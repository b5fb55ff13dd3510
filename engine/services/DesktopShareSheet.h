#pragma once
// The desktop's share sheet: the request is recorded, shared and posted files are copied into the
// "Shared" album of the desktop gallery folder, and that folder is opened through the URL opener so
// the player can take the file from there. The only installed targets are those of
// DeviceServicesConfig "installedApps".
#include <string>

#include "engine/services/ScriptedShareSheet.h"
#include "engine/services/ServicesSettings.h"

namespace engine {

class DesktopShareSheet : public ScriptedShareSheet {
public:
    explicit DesktopShareSheet(const ServicesSettings& settings);

protected:
    ShareResult Deliver(const ShareRequest& request) override;
    bool DeliverPost(const std::string& app, const std::string& file) override;

private:
    bool CopyOut(const std::string& file, std::string& to);
    std::string folder_;
};

}  // namespace engine
