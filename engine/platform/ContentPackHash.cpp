/*
 * Hashes bytes with OpenSSL's one-shot EVP digest and compares the result with an expected hex
 * string; a failed digest counts as a mismatch.
 */
#include "engine/platform/ContentPackHash.h"

#include <openssl/evp.h>

#include <cctype>

namespace engine {

std::string ContentPackHash::Sha256Hex(std::span<const uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_sha256(), nullptr) != 1) return {};
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(len * 2);
    for (unsigned int i = 0; i < len; ++i) {
        // High half first: byte 0x3f becomes "3f", so the 32 digest bytes give 64 characters.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

bool ContentPackHash::Matches(std::span<const uint8_t> bytes, const std::string& expectedHex) {
    std::string actual = Sha256Hex(bytes);
    if (actual.empty() || actual.size() != expectedHex.size()) return false;
    // The actual digest is already lowercase, so folding the expected side alone lets uppercase
    // hex match too.
    for (size_t i = 0; i < actual.size(); ++i)
        if (actual[i] != std::tolower(static_cast<unsigned char>(expectedHex[i]))) return false;
    return true;
}

}  // namespace engine
