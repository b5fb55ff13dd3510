/*
 * Computes the MD5 of a byte range through OpenSSL's EVP interface. The text overload only recasts
 * its bytes and forwards to the span one, which returns 32 hex characters, or an empty string when
 * OpenSSL fails.
 */
#include "engine/platform/Md5.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/Log.h"

namespace engine {

std::string Md5::Hex(std::string_view data) {
    return Hex(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
}

std::string Md5::Hex(std::span<const uint8_t> data) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &size) != 1) {
        Log::Error("[Md5] The digest is not available");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // The high nibble goes first, so byte 0xa7 gives index 10, then 7, written "a7".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

}  // namespace engine
