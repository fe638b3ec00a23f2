/*
 * Hashes bytes or text with OpenSSL in one call and spells the result as hex. The public overloads
 * differ in algorithm and input type and share one helper, so equal bytes give equal digests
 * whichever way they are passed.
 */
#include "engine/platform/Digest.h"

#include <openssl/evp.h>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// Returns an empty string on failure, so callers can tell it from a digest; name serves the log
// message alone.
std::string HexDigest(const EVP_MD* type, const char* name, const void* data, size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A provider set-up without the algorithm (a strict FIPS build) fails here rather than
    // handing back a wrong digest.
    if (!type || EVP_Digest(data, size, digest, &length, type, nullptr) != 1) {
        Debug::LogError(std::string("Digest: ") + name + " is not available");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    // Two digits a byte: 32 for MD5, 40 for SHA-1.
    std::string hex(length * 2, '0');
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: 0x3f becomes "3f".
        hex[2 * i] = kHex[digest[i] >> 4];
        hex[2 * i + 1] = kHex[digest[i] & 0x0f];
    }
    return hex;
}

}  // namespace

std::string Digest::Md5Hex(std::span<const std::uint8_t> bytes) {
    return HexDigest(EVP_md5(), "MD5", bytes.data(), bytes.size());
}

std::string Digest::Md5Hex(std::string_view text) {
    return HexDigest(EVP_md5(), "MD5", text.data(), text.size());
}

std::string Digest::Sha1Hex(std::span<const std::uint8_t> bytes) {
    return HexDigest(EVP_sha1(), "SHA-1", bytes.data(), bytes.size());
}

std::string Digest::Sha1Hex(std::string_view text) {
    return HexDigest(EVP_sha1(), "SHA-1", text.data(), text.size());
}

}  // namespace engine
