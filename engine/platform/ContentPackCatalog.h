#pragma once
// A remote pack catalogue:
//   {"version": "3", "entries": [{"key": "12/1_color.asset", "file": "files/12/1_color.svg",
//                                 "size": 5120, "hash": "<sha256 hex>"}]}
// "file" is relative to the catalogue's URL and names the file in the cache as well, so both
// keys and files must pass ContentPacks::IsSafeKey; entries that do not are dropped when parsing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ContentPackCatalog {
public:
    struct Entry {
        std::string key;
        std::string file;
        uint64_t size = 0;
        std::string hash;
    };

    // Empty on malformed text (error says why). Bad entries are skipped and logged.
    static std::optional<ContentPackCatalog> Parse(const std::string& text, std::string* error = nullptr);
    std::string ToJson() const;

    const Entry* Find(const std::string& key) const;

    std::string version;
    std::vector<Entry> entries;
};

}  // namespace engine
