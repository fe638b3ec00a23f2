/*
 * Checks the MD5 and SHA-1 hex digests against known values, feeding each input once as a string
 * and once as a byte vector so that both overloads must agree.
 */
#include "engine/platform/Digest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Digest;

TEST(Digest, KnownVectors) {
    struct Case {
        std::string input;
        const char* md5;
        const char* sha1;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
         "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
        // A NUL inside the text is hashed like any other byte.
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b",
         "4a3dec2d1f8245280855c42db0ee4239f917fdb8"},
    };
    for (const Case& c : cases) {
        // Names the input in any failure message, since the four checks below look the same for
        // each case.
        SCOPED_TRACE(c.input);
        // Copied by iterators and not through a C string, so the NUL in the last case and what
        // follows it are kept.
        std::vector<std::uint8_t> bytes(c.input.begin(), c.input.end());
        EXPECT_EQ(Digest::Md5Hex(c.input), c.md5);
        EXPECT_EQ(Digest::Md5Hex(bytes), c.md5);
        EXPECT_EQ(Digest::Sha1Hex(c.input), c.sha1);
        EXPECT_EQ(Digest::Sha1Hex(bytes), c.sha1);
    }
}

}  // namespace
