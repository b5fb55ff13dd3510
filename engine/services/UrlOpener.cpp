/*
 * Decides which addresses and folders may be opened, addresses by their syntax and folders by a
 * look at the disk.
 */
#include "engine/services/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace engine {

bool UrlOpener::Allowed(const std::string& url) {
    if (url.empty() || url.size() > 4096) return false;
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f || c == ' ') return false;
    auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme == "http" || scheme == "https") return url.compare(colon, 3, "://") == 0 && url.size() > colon + 3;
    return (scheme == "mailto" || scheme == "market") && url.size() > colon + 1;
}

std::string UrlOpener::FolderPath(const std::string& folder) {
    if (folder.empty()) return "";
    std::error_code ec;
    // The error_code overloads report failures without throwing.
    const auto path = std::filesystem::absolute(folder, ec);
    if (ec || !std::filesystem::is_directory(path, ec)) return "";
    return path.lexically_normal().string();
}

}  // namespace engine
