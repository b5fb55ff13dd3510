#pragma once
// The system share sheet, and posting a file straight to one app's share kit.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct ShareRequest {
    std::vector<std::string> files;
    std::string subject;
    std::string text;
    std::string url;
    std::string targetPackage;  // empty: the player picks
};

struct ShareResult {
    std::string result;  // "Shared", "NotShared", "Unknown"
    std::string chosenApp;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual bool HasTarget(const std::string& package) const = 0;
    // The result arrives on a later frame.
    virtual void Share(const ShareRequest& request, std::function<void(const ShareResult&)> done) = 0;
    // A share kit's post of an image or video file to the given app.
    virtual void PostToApp(const std::string& app, const std::string& file, std::function<void(bool)> done) = 0;
};

}  // namespace engine
