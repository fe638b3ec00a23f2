/*
 * Builds WAV files in memory, feeds them to the reader and compares the decoded floats or the
 * exact error text. WavSpec describes a file whose defaults are valid, and MakeWav writes it out
 * chunk by chunk, so a case needs to change only the fields it is about. Files too broken for that
 * are made by cutting a finished image short or by writing the chunks by hand. The last test takes
 * the other way in and loads a packaged sound through Resources.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavReader.h"
#include "tests/support/TestEngine.h"

namespace {

using Bytes = std::vector<uint8_t>;

// RIFF numbers are little-endian, so the low byte goes first: 0x1234 becomes 34 12.
void Put16(Bytes& b, uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}
void Put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back((v >> (8 * i)) & 0xFF);
}
// Takes exactly four chars and no length, which is why "fmt " needs its trailing space.
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(tag[i]));
}

// The defaults give 16-bit mono integer PCM with no samples. An override of -1 means "work it out
// from the other fields"; values from 0 up are written as they are.
struct WavSpec {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    Bytes data;
    int blockAlignOverride = -1;
    bool extensible = false;
    bool junkChunkFirst = false;
    int dataSizeOverride = -1;
};

Bytes MakeWav(const WavSpec& s) {
    Bytes b;
    PutTag(b, "RIFF");
    // The RIFF size is left at 0 even in files that must load, so the reader may not depend on it.
    Put32(b, 0);
    PutTag(b, "WAVE");
    if (s.junkChunkFirst) {
        PutTag(b, "LIST");
        Put32(b, 3);
        // The fourth byte pushed is the string's terminating zero, which serves as the pad byte
        // that RIFF requires after an odd-sized chunk. A reader that skips only 3 bytes would miss
        // the next chunk.
        PutTag(b, "abc");  // odd size, padded
    }
    PutTag(b, "fmt ");
    // The extensible form adds a 2-byte size field and 22 bytes of extension to the basic 16,
    // which makes 40.
    Put32(b, s.extensible ? 40 : 16);
    // 0xFFFE only says that the header is extensible; the real format then follows in the
    // extension.
    Put16(b, s.extensible ? 0xFFFE : s.format);
    Put16(b, s.channels);
    Put32(b, s.rate);
    const uint16_t align =
        s.blockAlignOverride >= 0 ? s.blockAlignOverride : s.channels * s.bits / 8;
    Put32(b, s.rate * align);
    Put16(b, align);
    Put16(b, s.bits);
    if (s.extensible) {
        Put16(b, 22);
        Put16(b, s.bits);
        Put32(b, 0);
        // The sub-format is a 16-byte id whose first two bytes carry the format code; the 14 after
        // it are left at zero here.
        Put16(b, s.format);
        for (int i = 0; i < 14; ++i)
            b.push_back(0);
    }
    PutTag(b, "data");
    Put32(b, s.dataSizeOverride >= 0 ? s.dataSizeOverride : static_cast<uint32_t>(s.data.size()));
    for (uint8_t x : s.data)
        b.push_back(x);
    return b;
}

Bytes Pcm16(std::initializer_list<int16_t> v) {
    Bytes b;
    // The cast keeps the bit pattern, so -32768 is written as 00 80.
    for (int16_t x : v)
        Put16(b, static_cast<uint16_t>(x));
    return b;
}

TEST(WavReader, ReadsEverySampleFormatToTheSameScale) {
    struct Case {
        const char* what;
        WavSpec spec;
        std::vector<float> expected;
    };
    WavSpec pcm8;
    pcm8.bits = 8;
    // 8-bit samples are unsigned around 128: 255 gives 127/128 and 0 gives -1.
    pcm8.data = {128, 255, 0};
    WavSpec pcm16;
    pcm16.data = Pcm16({0, 16384, -32768});
    WavSpec pcm24;
    pcm24.bits = 24;
    // Low byte first, 00 00 40 is 0x400000, and divided by 2^23 that is 0.5. 00 00 80 comes out as
    // -1 only if the top bit is extended as the sign.
    pcm24.data = {0, 0, 0, 0, 0, 0x40, 0, 0, 0x80};
    WavSpec pcm32;
    pcm32.bits = 32;
    pcm32.data = {0, 0, 0, 0x40, 0, 0, 0, 0x80};
    WavSpec flt;
    flt.format = 3;
    flt.bits = 32;
    for (float f : {0.25f, -2.0f}) {
        uint32_t u;
        // Copies the float's bits unchanged so that Put32 can write them. The -2.0 is out of range
        // on purpose, to show the clamp to -1.
        std::memcpy(&u, &f, 4);
        Put32(flt.data, u);
    }
    WavSpec stereo;
    stereo.channels = 2;
    stereo.data = Pcm16({16384, -16384});
    // Same samples as the plain 16-bit case, so a difference in the result can come only from the
    // header.
    WavSpec ext = pcm16;
    ext.extensible = true;
    WavSpec junk = pcm16;
    junk.junkChunkFirst = true;

    const Case cases[] = {
        {"8-bit unsigned", pcm8, {0.0f, 127 / 128.0f, -1.0f}},
        {"16-bit", pcm16, {0.0f, 0.5f, -1.0f}},
        {"24-bit", pcm24, {0.0f, 0.5f, -1.0f}},
        {"32-bit", pcm32, {0.5f, -1.0f}},
        {"float, clamped", flt, {0.25f, -1.0f}},
        {"stereo interleaved", stereo, {0.5f, -0.5f}},
        {"extensible header", ext, {0.0f, 0.5f, -1.0f}},
        {"other chunks before the format", junk, {0.0f, 0.5f, -1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::WavData wav;
        std::string error;
        ASSERT_TRUE(engine::ReadWav(MakeWav(c.spec), wav, error)) << error;
        EXPECT_EQ(wav.channels, c.spec.channels);
        EXPECT_EQ(wav.frequency, 22050);
        // The loop below indexes the samples by the expected count, so a wrong size must stop the
        // test first.
        ASSERT_EQ(wav.samples.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(wav.samples[i], c.expected[i], 1e-4f);
    }
}

TEST(WavReader, ADataSizePastTheEndTakesTheSamplesThatAreThere) {
    WavSpec s;
    s.data = Pcm16({100, 200, 300});
    // The data is now 7 bytes: three whole 2-byte frames and one byte that has to be dropped.
    s.data.push_back(7);  // half a sample
    s.dataSizeOverride = 100000;
    engine::WavData wav;
    std::string error;
    ASSERT_TRUE(engine::ReadWav(MakeWav(s), wav, error)) << error;
    EXPECT_EQ(wav.frames(), 3);
}

TEST(WavReader, RefusesWhatItCannotReadWithAReason) {
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    WavSpec adpcm;
    adpcm.format = 2;
    adpcm.bits = 4;
    WavSpec badAlign;
    // 16-bit mono needs a block size of 2, so 3 contradicts the other fields.
    badAlign.blockAlignOverride = 3;
    badAlign.data = Pcm16({1, 2});
    WavSpec noChannels;
    noChannels.channels = 0;
    WavSpec badBits;
    badBits.bits = 12;
    Bytes noData = MakeWav(WavSpec{});
    // The default spec has no samples, so the last 8 bytes are exactly the data chunk's tag and
    // size.
    noData.resize(noData.size() - 8);  // drop the data chunk header
    Bytes cutFormat = MakeWav(WavSpec{});
    // The format chunk's content starts at byte 20, after 12 bytes of file header and 8 of chunk
    // header, so only 4 of its declared 16 bytes remain.
    cutFormat.resize(24);
    Bytes noFormat;
    PutTag(noFormat, "RIFF");
    Put32(noFormat, 0);
    PutTag(noFormat, "WAVE");
    PutTag(noFormat, "data");
    Put32(noFormat, 0);

    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'},
         "not a RIFF/WAVE file"},
        {"compressed", MakeWav(adpcm), "unsupported sample format 2"},
        {"block size", MakeWav(badAlign), "block size does not match the sample format"},
        {"no channels", MakeWav(noChannels), "unsupported channel count 0"},
        {"12 bits", MakeWav(badBits), "unsupported sample size of 12 bits"},
        {"no data chunk", noData, "no data chunk"},
        {"format cut short", cutFormat, "format chunk is cut short"},
        {"no format chunk", noFormat, "no format chunk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::WavData wav;
        std::string error;
        EXPECT_FALSE(engine::ReadWav(c.bytes, wav, error));
        // The whole text is compared, so rewording an error message in the reader fails this test.
        EXPECT_EQ(error, c.reason);
    }
}

TEST(WavReader, PackagedSoundsLoadAsClipsByPath) {
    testsupport::TestEngine env;
    auto* clip = engine::Resources::Load<engine::AudioClip>("Sounds/Menu_Click01");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Menu_Click01");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_GT(clip->length(), 0.0f);
    // Loading the same path again gives the very same clip object, not a second copy; an unknown
    // path gives null.
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Sounds/Menu_Click01"), clip);
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Sounds/NoSuchSound"), nullptr);
}

}  // namespace
