#pragma once
// Whether another app is installed (a launch-intent query on a phone).
#include <set>
#include <string>
#include <vector>

namespace engine {

class InstalledApps {
public:
    virtual ~InstalledApps() = default;
    virtual bool IsInstalled(const std::string& package) const = 0;
};

// A fixed list: the desktop's (DeviceServicesConfig "installedApps") and the tests'.
class ListedInstalledApps : public InstalledApps {
public:
    explicit ListedInstalledApps(const std::vector<std::string>& packages = {}) : packages_(packages.begin(), packages.end()) {}
    bool IsInstalled(const std::string& package) const override { return packages_.count(package) > 0; }
    void Add(const std::string& package) { packages_.insert(package); }

private:
    std::set<std::string> packages_;
};

}  // namespace engine
