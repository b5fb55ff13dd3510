#pragma once
// The digest content packs use to check downloaded files: SHA-256, lowercase hex.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class ContentPackHash {
public:
    static std::string Sha256Hex(std::span<const uint8_t> bytes);
    static bool Matches(std::span<const uint8_t> bytes, const std::string& expectedHex);
};

}  // namespace engine
