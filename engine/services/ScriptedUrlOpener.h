/*
 * Applies UrlOpener's own checks and stores what passes without opening anything, so a refused
 * address or folder returns false and leaves no record.
 */
#pragma once
// Records the addresses and folders it is asked to open.
#include <string>
#include <vector>

#include "engine/services/UrlOpener.h"

namespace engine {

class ScriptedUrlOpener : public UrlOpener {
public:
    bool OpenUrl(const std::string& url) override {
        if (!Allowed(url)) return false;
        opened_.push_back(url);
        return true;
    }
    bool OpenFolder(const std::string& folder) override {
        const std::string path = FolderPath(folder);
        if (path.empty()) return false;
        // The normalised absolute path is kept, so a folder given relatively reads back in its
        // full form.
        folders_.push_back(path);
        return true;
    }
    const std::vector<std::string>& opened() const { return opened_; }
    const std::vector<std::string>& folders() const { return folders_; }

private:
    std::vector<std::string> opened_;
    std::vector<std::string> folders_;
};

}  // namespace engine
