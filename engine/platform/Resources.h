#pragma once
// Built-in files shipped in assets/. The folder is $VELMO_ASSETS when set, else the first "assets"
// folder found beside the executable or in one of its parent folders, else the source tree's.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    static const std::string& AssetsDir();
    static void SetAssetsDir(const std::string& path);  // tests and tools
    // AssetsDir() + "/" + relative; empty for a path that would leave the assets folder.
    static std::string Path(std::string_view relative);
    // A text resource by name: "my_tags" is found as assets/data/my_tags.xml (also .json, .txt,
    // or the name as given), then the same in assets/.
    static std::optional<std::string> LoadText(std::string_view name);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view relative);
    static bool Exists(std::string_view relative);
};

}  // namespace engine
