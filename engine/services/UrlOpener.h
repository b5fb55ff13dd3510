#pragma once
// Opens an address outside the app (store page, web page, "mailto:"), or one of the app's folders
// in the file manager.
#include <string>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address is refused.
    virtual bool OpenUrl(const std::string& url) = 0;
    // An existing local folder, given by its path (never by an address taken from outside data).
    // False when there is no such folder.
    virtual bool OpenFolder(const std::string& folder) = 0;
    // Only web, mail and store addresses leave the app; anything else (file:, javascript:, a
    // bare path, control characters) is refused.
    static bool Allowed(const std::string& url);
    // The folder's absolute path, or empty when it is not an existing folder.
    static std::string FolderPath(const std::string& folder);
};

}  // namespace engine
