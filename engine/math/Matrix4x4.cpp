/*
 * Builds, combines, inverts and takes apart 4x4 transforms. TRS is the base of Translate, Rotate,
 * Scale and LookAt, while the two projections fill their elements directly. Inverse, transpose and
 * determinant copy the elements into a glm matrix and back; the products are written out here.
 * rotation, lossyScale and ValidTRS read the columns, where a TRS matrix holds its scaled axes.
 * Row and column access checks its index through one helper that logs bad values.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <cstring>
#include <glm/glm.hpp>

#include "engine/math/IndexError.h"

namespace engine {
namespace {

// Both are column-major float[16], so the bytes carry over as they are.
glm::mat4 ToGlm(const Matrix4x4& a) {
    glm::mat4 g;
    std::memcpy(&g[0][0], a.m, sizeof a.m);
    return g;
}

Matrix4x4 FromGlm(const glm::mat4& g) {
    Matrix4x4 a;
    std::memcpy(a.m, &g[0][0], sizeof a.m);
    return a;
}

// Logs a bad index and returns false; the getters then return a zero vector and the setters leave
// the matrix unchanged.
bool ValidIndex(int i, const char* what) {
    if (i >= 0 && i < 4) return true;
    LogIndexError(what, i);
    return false;
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
    // Expands the quaternion into a rotation matrix and multiplies each column by its scale
    // factor, which is what applies scale before rotation. The formula assumes a unit quaternion;
    // another length would distort the axes.
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r(0, 0) = (1.0f - 2.0f * (yy + zz)) * s.x;
    r(1, 0) = 2.0f * (xy + wz) * s.x;
    r(2, 0) = 2.0f * (xz - wy) * s.x;
    r(0, 1) = 2.0f * (xy - wz) * s.y;
    r(1, 1) = (1.0f - 2.0f * (xx + zz)) * s.y;
    r(2, 1) = 2.0f * (yz + wx) * s.y;
    r(0, 2) = 2.0f * (xz + wy) * s.z;
    r(1, 2) = 2.0f * (yz - wx) * s.z;
    r(2, 2) = (1.0f - 2.0f * (xx + yy)) * s.z;
    r(0, 3) = p.x;
    r(1, 3) = p.y;
    r(2, 3) = p.z;
    // The rest of the bottom row stays zero from the default initializer, keeping the matrix
    // affine.
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    return TRS(v, Quaternion::identity(), Vector3::one());
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    return TRS(Vector3::zero(), q, Vector3::one());
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    return TRS(Vector3::zero(), Quaternion::identity(), v);
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    // Dividing by 360 instead of 180 converts to radians and halves the angle in one step: a 90
    // degree field gives tan(45) and cot 1.
    double cot = 1.0 / std::tan(fovDeg * 3.14159265358979323846 / 360.0);
    float depth = zNear - zFar;
    Matrix4x4 r;
    r(0, 0) = static_cast<float>(cot / aspect);
    r(1, 1) = static_cast<float>(cot);
    // With near 1 and far 3, depth is -2 and the row becomes -2 and -3. A point at z = -1 gets -1
    // / 1 = -1 after the divide, one at z = -3 gets 3 / 3 = 1.
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = 2.0f * zNear * zFar / depth;
    // Puts -z into w, so the later divide shrinks distant points.
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 r = identity();
    // Scale and offset map each range to [-1, 1]: left 0 and right 800 give 0.0025 and -1, so x =
    // 800 lands on 1.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    // The object's +z axis faces `to`. This is a placement, not a view matrix, and when both
    // points coincide the rotation is the identity.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::inverse() const {
    glm::mat4 g = ToGlm(*this);
    float det = glm::determinant(g);
    // Rejects singular input before glm divides by the determinant.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    Matrix4x4 r = FromGlm(glm::inverse(g));
    // A tiny but nonzero determinant can still overflow the division, so the result is checked as
    // well.
    for (float v : r.m) {
        if (!std::isfinite(v)) return zero();
    }
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4x4::determinant() const {
    return glm::determinant(ToGlm(*this));
}

Vector4 Matrix4x4::GetColumn(int i) const {
    if (!ValidIndex(i, "Matrix4x4 column")) return Vector4::zero();
    // A column is four consecutive floats; a row takes every fourth one.
    return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int i) const {
    if (!ValidIndex(i, "Matrix4x4 row")) return Vector4::zero();
    return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)};
}

void Matrix4x4::SetColumn(int i, Vector4 v) {
    if (!ValidIndex(i, "Matrix4x4 column")) return;
    m[i * 4] = v.x, m[i * 4 + 1] = v.y, m[i * 4 + 2] = v.z, m[i * 4 + 3] = v.w;
}

void Matrix4x4::SetRow(int i, Vector4 v) {
    if (!ValidIndex(i, "Matrix4x4 row")) return;
    (*this)(i, 0) = v.x, (*this)(i, 1) = v.y, (*this)(i, 2) = v.z, (*this)(i, 3) = v.w;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p, 1.0f);
    // For an affine matrix w is 1 and the divide changes nothing; it matters for projections.
    return Vector3(r.x, r.y, r.z) / r.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Leaves out the translation column, so directions and offsets do not depend on where the object
// stands.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Quaternion Matrix4x4::rotation() const {
    // Columns 1 and 2 are the images of +y and +z. LookRotation normalizes forward and rebuilds
    // the other axes, so positive scale drops out.
    Vector3 up(m[4], m[5], m[6]);
    Vector3 forward(m[8], m[9], m[10]);
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::lossyScale() const {
    Vector3 c0(m[0], m[1], m[2]), c1(m[4], m[5], m[6]), c2(m[8], m[9], m[10]);
    float sx = c0.magnitude();
    // The triple product has the sign of the 3x3 determinant. A mirror on any one axis is reported
    // on x: scale (1, -1, 1) reads back as (-1, 1, 1). Two negative factors cancel and read as
    // positive.
    if (Vector3::Dot(Vector3::Cross(c1, c2), c0) < 0.0f) sx = -sx;
    return {sx, c1.magnitude(), c2.magnitude()};
}

bool Matrix4x4::ValidTRS() const {
    for (float v : m) {
        if (!std::isfinite(v)) return false;
    }
    if (std::fabs(m[3]) > 1e-6f || std::fabs(m[7]) > 1e-6f || std::fabs(m[11]) > 1e-6f ||
        std::fabs(m[15] - 1.0f) > 1e-6f) {
        return false;
    }
    Vector3 c[3] = {{m[0], m[1], m[2]}, {m[4], m[5], m[6]}, {m[8], m[9], m[10]}};
    for (Vector3& v : c) {
        // A column this short has no usable direction. Normalizing the others makes the tests
        // below measure angles regardless of scale.
        if (v.magnitude() < 1e-5f) return false;
        v.Normalize();
    }
    // Shear shows as columns that are not at right angles.
    return std::fabs(Vector3::Dot(c[0], c[1])) < 1e-4f &&
           std::fabs(Vector3::Dot(c[0], c[2])) < 1e-4f &&
           std::fabs(Vector3::Dot(c[1], c[2])) < 1e-4f;
}

// The product applies b first and then a, so a parent matrix goes on the left of its child's.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k)
                s += a(row, k) * b(k, col);
            r(row, col) = s;
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 4; ++i) {
        // Uses Vector4's own inequality, so its notion of equal applies to each column.
        if (a.GetColumn(i) != b.GetColumn(i)) return false;
    }
    return true;
}

}  // namespace engine
