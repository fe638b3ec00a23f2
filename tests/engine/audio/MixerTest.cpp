/*
 * Checks the mixer's arithmetic without an engine or a device, mostly at an output rate of 1000
 * Hz, so that positions can be worked out by hand. A test starts voices with their control values,
 * mixes a block into a zeroed interleaved stereo buffer, then reads positions back by voice id and
 * samples from the buffer. Clips hold one constant value, which makes an output sample the sum of
 * the voices' levels times their gains. Spatialize is checked apart from the mixer, as a plain
 * function from volume, blend, distances and positions to a left and a right gain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"

namespace {

using engine::ClipSamples;
using engine::Mixer;
using engine::Vector3;
using engine::VoiceControl;

ClipSamples Constant(int frames, float value, int frequency = 1000, int channels = 1) {
    return {
        std::make_shared<const std::vector<float>>(static_cast<size_t>(frames) * channels, value),
        channels, frequency};
}

TEST(Mixer, PitchResamplesSoAVoiceRunsFasterOrSlower) {
    struct Case {
        float pitch;
        int clipRate;
        double expected;  // source frames after 100 output frames at 1000 Hz
    };
    // A voice advances by pitch * clip rate / output rate per output frame: a 500 Hz clip at pitch
    // 1 moves 0.5 frames, so 100 output frames reach 50. With a negative pitch the voice stays at
    // 0 instead of running backwards.
    for (const Case& c : {Case{1.0f, 1000, 100}, Case{2.0f, 1000, 200}, Case{0.5f, 1000, 50},
                          Case{1.0f, 500, 50}, Case{-1.0f, 1000, 0}}) {
        SCOPED_TRACE(c.pitch);
        Mixer m(1000);
        VoiceControl vc;
        vc.pitch = c.pitch;
        uint32_t id = m.Start(Constant(10000, 0.1f, c.clipRate), 0, vc);
        std::vector<float> out(200, 0.0f);
        m.Mix(out.data(), 100);
        EXPECT_NEAR(m.Position(id), c.expected, 1e-6);
    }
}

TEST(Mixer, AVoiceEndsAtItsLastFrameUnlessItLoops) {
    Mixer m(1000);
    VoiceControl once;
    VoiceControl looping;
    looping.loop = true;
    uint32_t a = m.Start(Constant(50, 0.5f), 0, once);
    uint32_t b = m.Start(Constant(50, 0.25f), 0, looping);
    std::vector<float> out(2 * 120, 0.0f);
    m.Mix(out.data(), 120);
    EXPECT_FALSE(m.Active(a));
    // An ended voice reports -1, which cannot be confused with a real position, since those start
    // at 0.
    EXPECT_EQ(m.Position(a), -1.0);
    ASSERT_TRUE(m.Active(b));
    // 120 frames through a 50-frame loop are two full passes and 20 frames more.
    EXPECT_NEAR(m.Position(b), 20.0, 1e-6);
    EXPECT_NEAR(out[0], 0.75f, 1e-6f);        // both voices
    EXPECT_NEAR(out[2 * 100], 0.25f, 1e-6f);  // only the loop after the first ended
}

TEST(Mixer, APausedVoiceHoldsItsPlaceAndIsSilent) {
    Mixer m(1000);
    VoiceControl vc;
    vc.paused = true;
    // Starting at frame 10 tells a held position apart from one that was reset to 0.
    uint32_t id = m.Start(Constant(100, 0.5f), 10, vc);
    std::vector<float> out(2 * 20, 0.0f);
    m.Mix(out.data(), 20);
    EXPECT_EQ(m.Position(id), 10.0);
    EXPECT_EQ(out[0], 0.0f);
}

TEST(Mixer, GainsAreRampedAcrossABlockAndTheOutputIsLimited) {
    Mixer m(1000);
    VoiceControl vc;
    uint32_t id = m.Start(Constant(1000, 1.0f), 0, vc);
    m.Start(Constant(1000, 1.0f), 0, vc);
    std::vector<float> out(2 * 10, 0.0f);
    m.Mix(out.data(), 10);
    EXPECT_EQ(out[0], 1.0f);  // 2.0 limited
    vc.gainLeft = 0.0f;
    // New gains do not apply at once: the next block glides from the old values to these, which
    // avoids a click.
    m.Set(id, vc);
    std::fill(out.begin(), out.end(), 0.0f);
    m.Mix(out.data(), 10);
    EXPECT_GT(out[0], 1.0f - 0.2f);        // ramp starts near the old gain
    EXPECT_NEAR(out[2 * 9], 1.0f, 1e-5f);  // one voice left on the left side at the end
}

TEST(Mixer, AClipWithoutSamplesGivesNoVoice) {
    Mixer m(1000);
    // Id 0 is kept for "no voice", both for a clip of zero frames and for one without sample data.
    EXPECT_EQ(m.Start(Constant(0, 0.0f), 0, {}), 0u);
    EXPECT_EQ(m.Start(ClipSamples{}, 0, {}), 0u);
}

TEST(Spatialize, LogarithmicRolloffBetweenMinAndMaxDistanceAndPanFromTheRight) {
    struct Case {
        const char* what;
        float blend;
        Vector3 source;
        float left, right;
    };
    const Vector3 right(1, 0, 0);
    // min 2, max 10, volume 0.8; the listener at the origin.
    const Case cases[] = {
        {"2D ignores the distance", 0.0f, Vector3(100, 0, 0), 0.8f, 0.8f},
        {"inside min distance, ahead", 1.0f, Vector3(0, 0, 1), 0.8f, 0.8f},
        {"twice min distance, ahead", 1.0f, Vector3(0, 0, 4), 0.4f, 0.4f},
        {"at max distance", 1.0f, Vector3(0, 0, 10), 0.16f, 0.16f},
        {"past max distance no further fall", 1.0f, Vector3(0, 0, 50), 0.16f, 0.16f},
        {"hard right", 1.0f, Vector3(4, 0, 0), 0.0f, 0.4f},
        {"hard left", 1.0f, Vector3(-4, 0, 0), 0.4f, 0.0f},
        {"half blend, right", 0.5f, Vector3(4, 0, 0), 0.3f, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The gain falls as min / distance, with the distance held between min and max: 0.8 * 2/4
        // = 0.4 at distance 4, and 0.8 * 2/10 = 0.16 from 10 on. The blend acts on the fall and on
        // the pan separately. At half blend on the right the fall is 0.75 and the left pan 0.5, so
        // left is 0.8 * 0.75 * 0.5 = 0.3 and right is 0.6.
        auto g = engine::Spatialize(0.8f, c.blend, 2.0f, 10.0f, c.source, Vector3(), right);
        EXPECT_NEAR(g.left, c.left, 1e-5f);
        EXPECT_NEAR(g.right, c.right, 1e-5f);
    }
}

}  // namespace
