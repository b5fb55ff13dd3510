#pragma once
// MD5 digests as lowercase hex (content keys, cache names); not for anything secret.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Md5 {
public:
    static std::string Hex(std::string_view data);
    static std::string Hex(std::span<const uint8_t> data);
};

}  // namespace engine
