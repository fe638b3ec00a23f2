/*
 * Scalar math for floats and ints: interpolation, wrapping, angles, damping, rounding, powers of
 * two, noise and colour curves. The methods are static and keep no state; SmoothDamp's velocity
 * belongs to the caller, who passes the same variable again on the next step. The angle methods
 * rest on Repeat, which DeltaAngle turns into a signed shortest turn for LerpAngle,
 * MoveTowardsAngle and SmoothDampAngle. Float to int conversions go through SaturateToInt, and
 * PerlinNoise combines the small hash, fade and gradient helpers.
 */
#include "engine/math/Mathf.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>

namespace engine {
namespace {

// Out-of-range float to int conversion is undefined in C++; the game gets the nearest int.
int SaturateToInt(double v) {
    // NaN fails both range tests below and would reach the cast, so it is handled first.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// Ken Perlin's reference permutation, so the noise field is the same on every run.
constexpr std::uint8_t kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103,
    30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,
    197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174,
    20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231,
    83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143,
    54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196,
    135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124,
    123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,
    182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101,
    155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185,
    112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,
    51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176,
    115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243,
    141, 128, 195, 78,  66,  215, 61,  156, 180};

int Perm(int i) {
    // The mask wraps the index, so callers may pass sums past 255: cell 255 plus 1 reads entry 0,
    // and the noise repeats every 256 units.
    return kPermutation[i & 255];
}

double Fade(double t) {
    // 6t^5 - 15t^4 + 10t^3: runs from 0 to 1 with zero slope and curvature at both ends, so
    // neighbouring noise cells join without a visible crease.
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

// Dot product of the offset (x, y) with one of eight gradient directions, picked by the low three
// bits of the hash.
double Grad(int hash, double x, double y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

// Whole-number cell index modulo 256, safe for any finite coordinate.
int Cell(double floored) {
    // fmod keeps the sign of its input, so -1 stays -1 and becomes 255 below. Reducing as a double
    // first keeps huge coordinates within int range.
    double m = std::fmod(floored, 256.0);
    if (m < 0) m += 256.0;
    return static_cast<int>(m);
}

// The value that beats every other by `better`; 0 for an empty list.
template <typename T, typename Better>
T Pick(std::initializer_list<T> values, Better better) {
    if (values.size() == 0) return T{};
    T r = *values.begin();
    // `better` is a strict comparison, so a tie keeps the earlier value. A NaN in first place
    // stays, since comparisons with it are false; a later NaN is skipped.
    for (T v : values)
        if (better(v, r)) r = v;
    return r;
}

}  // namespace

float Mathf::Abs(float f) {
    return std::fabs(f);
}
int Mathf::Abs(int v) {
    // -INT_MIN does not fit in an int, so it saturates to INT_MAX.
    return v < 0 ? (v == INT_MIN ? INT_MAX : -v) : v;
}

float Mathf::Min(std::initializer_list<float> values) {
    return Pick(values, std::less<>());
}
int Mathf::Min(std::initializer_list<int> values) {
    return Pick(values, std::less<>());
}
float Mathf::Max(std::initializer_list<float> values) {
    return Pick(values, std::greater<>());
}
int Mathf::Max(std::initializer_list<int> values) {
    return Pick(values, std::greater<>());
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself ends the movement exactly on it instead of stepping past or stopping
    // a rounding error away.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Within reach the caller's target comes back unchanged. Otherwise the step runs along current
    // + delta, which may lie outside 0 to 360: from 350 towards 10 by 5, delta is 20 and the
    // result 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::Repeat(float t, float length) {
    // A zero length would give NaN and poison whatever is driven by it.
    if (length == 0.0f) return 0.0f;
    // floor rounds down, which handles negative t: Repeat(-30, 360) is -30 + 360 = 330. The clamp
    // absorbs rounding errors at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // The wrapped value covers a there-and-back trip: with length 3, t = 5 stays 5 and gives 3 -
    // |5 - 3| = 1.
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // More than half a turn is shorter the other way: from 10 to 350 wraps to 340 and becomes -20.
    // Exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // Written as a negation so that a NaN deltaTime returns here too.
    if (!(deltaTime > 0.0f)) return current;
    // The lower bound keeps the division for omega finite.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Polynomial approximation of e^-x, cheaper than calling exp and stable for large steps.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    // target is moved below when the distance is limited, so the real one is kept for the
    // overshoot test.
    float originalTo = target;
    // Limiting the distance the spring sees limits its speed to maxSpeed.
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the real target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Moves the target to within half a turn of current, so the spring takes the short way: 350
    // towards 10 aims at 370. The result is not wrapped.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::Round(float f) {
    // Infinity minus its own floor would be NaN, so non-finite input returns unchanged.
    if (!std::isfinite(f)) return f;
    double fl = std::floor(static_cast<double>(f));
    double diff = static_cast<double>(f) - fl;
    if (diff > 0.5) return static_cast<float>(fl + 1.0);
    if (diff < 0.5) return static_cast<float>(fl);
    // An exact half: an even floor stays, an odd one goes up, so -1.5 has floor -2 and gives -2,
    // while 3.5 gives 4.
    return static_cast<float>(std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0);
}

int Mathf::RoundToInt(float f) {
    return SaturateToInt(Round(f));
}
float Mathf::Floor(float f) {
    return std::floor(f);
}
float Mathf::Ceil(float f) {
    return std::ceil(f);
}
int Mathf::FloorToInt(float f) {
    return SaturateToInt(std::floor(f));
}
int Mathf::CeilToInt(float f) {
    return SaturateToInt(std::ceil(f));
}

bool Mathf::Approximately(float a, float b) {
    // The first term scales with the operands, about 0.001 around 1000. The second leaves a tiny
    // tolerance at zero, without which the strict comparison would call 0 and 0 different.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Sqrt(float f) {
    return std::sqrt(f);
}
float Mathf::Pow(float f, float p) {
    return std::pow(f, p);
}
float Mathf::Exp(float p) {
    return std::exp(p);
}
float Mathf::Log(float f) {
    return std::log(f);
}
float Mathf::Log(float f, float base) {
    return std::log(f) / std::log(base);
}
float Mathf::Log10(float f) {
    return std::log10(f);
}
float Mathf::Sin(float radians) {
    return std::sin(radians);
}
float Mathf::Cos(float radians) {
    return std::cos(radians);
}
float Mathf::Tan(float radians) {
    return std::tan(radians);
}
float Mathf::Asin(float f) {
    return std::asin(f);
}
float Mathf::Acos(float f) {
    return std::acos(f);
}
float Mathf::Atan(float f) {
    return std::atan(f);
}
float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}

int Mathf::NextPowerOfTwo(int v) {
    if (v <= 0) return 0;
    // 2^30 is the largest power of two an int can hold.
    if (v > (1 << 30)) return 1 << 30;
    // Subtracting one keeps exact powers unchanged. The shifts then copy the top bit into all
    // lower ones: 9 becomes 8, fills to 15 and returns 16, while 8 becomes 7 and returns 8.
    unsigned u = static_cast<unsigned>(v) - 1u;
    u |= u >> 1;
    u |= u >> 2;
    u |= u >> 4;
    u |= u >> 8;
    u |= u >> 16;
    return static_cast<int>(u + 1u);
}

int Mathf::ClosestPowerOfTwo(int v) {
    int next = NextPowerOfTwo(v);
    int prev = next >> 1;
    if (next < v) return next;  // beyond 2^30
    // For 5 the distances are 1 to 4 and 3 to 8, giving 4; for 6 both are 2, giving 8.
    return (v - prev < next - v) ? prev : next;
}

float Mathf::PerlinNoise(float xf, float yf) {
    if (!std::isfinite(xf) || !std::isfinite(yf)) return 0.5f;
    double fx = std::floor(static_cast<double>(xf));
    double fy = std::floor(static_cast<double>(yf));
    int xi = Cell(fx);
    int yi = Cell(fy);
    double x = xf - fx;
    double y = yf - fy;
    double u = Fade(x);
    double v = Fade(y);
    // Hashes the four corners of the cell. Adjacent cells compute the same hash for a shared
    // corner, which keeps the noise continuous across the border.
    int aa = Perm(Perm(xi) + yi);
    int ab = Perm(Perm(xi) + yi + 1);
    int ba = Perm(Perm(xi + 1) + yi);
    int bb = Perm(Perm(xi + 1) + yi + 1);
    double x1 = Grad(aa, x, y) + u * (Grad(ba, x - 1.0, y) - Grad(aa, x, y));
    double x2 = Grad(ab, x, y - 1.0) + u * (Grad(bb, x - 1.0, y - 1.0) - Grad(ab, x, y - 1.0));
    double n = x1 + v * (x2 - x1);
    // Maps the blend from about [-1, 1] to [0, 1]; the clamp removes any excess. At whole-number
    // points both offsets are zero, so n is 0 and the result 0.5.
    return Clamp01(static_cast<float>((n + 1.0) * 0.5));
}

float Mathf::GammaToLinearSpace(float value) {
    // The straight segment also takes negative input, so pow is not given a negative base.
    if (value <= 0.04045f) return value / 12.92f;
    return static_cast<float>(std::pow((value + 0.055) / 1.055, 2.4));
}

float Mathf::LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return static_cast<float>(1.055 * std::pow(static_cast<double>(value), 1.0 / 2.4) - 0.055);
}

}  // namespace engine
