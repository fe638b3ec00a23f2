/*
 * Creates, blends, compares and applies rotations stored as quaternions. Most constructors and
 * blends end in Normalize, because the vector product and the angle formulas expect unit length. A
 * quaternion and its negation are the same rotation, so the blends, Angle and ToAngleAxis first
 * settle on one sign to get the shorter turn. LookRotation goes through a basis matrix and falls
 * back on FromToRotation, which in turn uses AngleAxis for a half turn. Trigonometry runs in
 * double and is narrowed to float at the end.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/IndexError.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg2Rad = kPi / 180.0;
constexpr double kRad2Deg = 180.0 / kPi;

// Folds an angle in degrees into [0, 360); a value that rounds to 360 in float reads 0.
float Wrap360(double deg) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below.
    deg = std::fmod(deg, 360.0);
    if (deg < 0.0) deg += 360.0;
    float f = static_cast<float>(deg) + 0.0f;  // + 0 turns -0 into 0
    return f >= 360.0f ? 0.0f : f;
}

// Rotation from an orthonormal basis given as the columns (right, up, forward).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    double m00 = r.x, m01 = u.x, m02 = f.x;
    double m10 = r.y, m11 = u.y, m12 = f.y;
    double m20 = r.z, m21 = u.z, m22 = f.z;
    // For a rotation the trace is 4w^2 - 1. Each branch takes the square root for a component
    // known to be large and divides by four times it, which avoids dividing by nearly zero. A half
    // turn about x has trace -1 and m00 = 1, so s is 4 and qx is 1, while w comes out as 0.
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion::Normalize(Quaternion(static_cast<float>(qx), static_cast<float>(qy),
                                            static_cast<float>(qz), static_cast<float>(qw)));
}

}  // namespace

float& Quaternion::operator[](int i) {
    switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            // After logging, a bad index yields a reference to w, so writing through it changes w.
            LogIndexError("Quaternion", i);
            return w;
    }
}

float Quaternion::operator[](int i) const {
    // Shares the checked lookup; the cast does no harm because the value is just read.
    return const_cast<Quaternion&>(*this)[i];
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Quaternions use half the angle, hence the extra 0.5.
    double hx = xDeg * kDeg2Rad * 0.5, hy = yDeg * kDeg2Rad * 0.5, hz = zDeg * kDeg2Rad * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz, written out.
    double qx = cy * sx * cz + sy * cx * sz;
    // In this product the z turn acts first, then x, then y; eulerAngles relies on the same order.
    double qy = sy * cx * cz - cy * sx * sz;
    double qz = cy * cx * sz - sy * sx * cz;
    double qw = cy * cx * cz + sy * sx * sz;
    return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
            static_cast<float>(qw)};
}

Vector3 Quaternion::eulerAngles() const {
    double n = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                         static_cast<double>(z) * z + static_cast<double>(w) * w);
    // A zero quaternion has no direction to normalize, so it reads as no rotation.
    if (n < 1e-30) return Vector3::zero();
    double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
    // Rows of R = Ry * Rx * Rz that the three angles can be read from.
    double r01 = 2.0 * (qx * qy - qw * qz);
    double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double r02 = 2.0 * (qx * qz + qw * qy);
    double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    double r10 = 2.0 * (qx * qy + qw * qz);
    double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double r12 = 2.0 * (qy * qz - qw * qx);
    // Length of the (r10, r11) pair, equal to |cos x|. Being non-negative, it holds x between -90
    // and 90 before wrapping, so other inputs come back as an equivalent triple.
    double cosX = std::sqrt(r10 * r10 + r11 * r11);
    double ex = std::atan2(-r12, cosX);
    double ey, ez;
    if (cosX < 1e-4) {
        // Looking straight up or down: y and z turn about the same axis.
        ez = 0.0;
        // z is set to 0 and y takes up the whole turn: y - z when looking down, y + z when looking
        // up. Euler(90, 30, 10) therefore reads back as about (90, 20, 0).
        ey = r12 < 0.0 ? std::atan2(r01, r00) : std::atan2(-r01, r00);
    } else {
        // Both arguments carry the same factor cos x, which cancels in atan2.
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    Vector3 n = axis.normalized();
    // Without an axis the vector part would be zero and the result no longer unit length.
    if (n == Vector3::zero()) return identity();
    double half = angleDeg * kDeg2Rad * 0.5;
    float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    Quaternion q = normalized();
    // Keeps the angle within [0, 180]: 270 degrees about +y is reported as 90 about -y.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    // Rounding can push w just above 1, where acos gives NaN.
    double w = q.w > 1.0f ? 1.0 : q.w;
    angleDeg = static_cast<float>(2.0 * std::acos(w) * kRad2Deg);
    double s = std::sqrt(1.0 - w * w);
    // With almost no turn the axis is undefined and the division would blow up, so x stands in.
    if (s < 1e-6) {
        axis = Vector3::right();
    } else {
        axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s),
                       static_cast<float>(q.z / s));
    }
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    // Up cross forward gives the right axis. Its length is tested before it is normalized, because
    // it shrinks to zero as up and forward line up.
    Vector3 r = Vector3::Cross(up, f);
    // Up along forward (or zero) leaves the roll open: take the shortest turn from +z.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
    r.Normalize();
    // Recomputed from the other two, so an up that is not perpendicular to forward is
    // straightened. It already has unit length.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 f = from.normalized();
    Vector3 t = to.normalized();
    if (f == Vector3::zero() || t == Vector3::zero()) return identity();
    float d = Vector3::Dot(f, t);
    if (d >= 1.0f - 1e-6f) return identity();
    // For opposite directions the cross product and 1 + d both vanish, so the half turn is made
    // about some perpendicular axis.
    if (d <= -1.0f + 1e-6f) return AngleAxis(180.0f, vectormath::AnyPerpendicular(f));
    Vector3 c = Vector3::Cross(f, t);
    // (cross, 1 + dot) points the same way as the half-angle quaternion, so normalizing it gives
    // the rotation without trigonometry. At 90 degrees it is (axis, 1), which scales to 0.707 in
    // both parts.
    return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + d));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Flips b onto a's side, since blending across opposite signs would take the long way or pass
    // near zero.
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    float s = 1.0f - t;
    return Normalize(
        Quaternion(a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double d = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
               static_cast<double>(a.z) * b.z + static_cast<double>(a.w) * b.w;
    if (d < 0.0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    double wa, wb;
    // Also catches a dot product rounded above 1, which acos could not take.
    if (d > 0.9999) {
        // Nearly the same rotation: sin(theta) is too small to divide by.
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(d);
        double s = std::sin(theta);
        // The weights give constant turning speed: at t = 0 they are 1 and 0, at t = 1 they are 0
        // and 1.
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Normalize(Quaternion(
        static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
        static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Avoids dividing by zero and finishes exactly on `to`.
    if (angle == 0.0f) return to;
    // The share of the turn allowed now: 30 of 90 degrees gives t = 1/3. The cap at 1 prevents
    // overshoot, while a negative delta gives a negative t and turns away.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // Turns below roughly 0.16 degrees count as 0, so RotateTowards snaps to its goal there.
    if (d > 1.0f - 1e-6f) return 0.0f;
    return static_cast<float>(std::acos(static_cast<double>(d)) * 2.0 * kRad2Deg);
}

Quaternion Quaternion::Inverse(Quaternion q) {
    // Squared length. Dividing the conjugate by it gives a true inverse for non-unit quaternions
    // too.
    float n = Dot(q, q);
    if (n < Mathf::Epsilon) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float mag = std::sqrt(Dot(q, q));
    // Epsilon is the smallest positive float, so this catches a length of exactly zero, including
    // one that underflowed.
    if (mag < Mathf::Epsilon) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // Expanded form of q * v * inverse(q) for a unit q, using two cross products instead of two
    // quaternion products. Other lengths would distort the vector.
    Vector3 u(q.x, q.y, q.z);
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

}  // namespace engine
