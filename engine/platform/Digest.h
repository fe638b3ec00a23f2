#pragma once
// Message digests as lower-case hex text.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Digest {
  public:
    static std::string Md5Hex(std::span<const std::uint8_t> bytes);
    static std::string Md5Hex(std::string_view text);
    static std::string Sha1Hex(std::span<const std::uint8_t> bytes);
    static std::string Sha1Hex(std::string_view text);
};

}  // namespace engine
