#pragma once
// 4x4 float matrix, column-major (m[col * 4 + row]) as OpenGL takes it. Points are columns:
// M * v. Projections use OpenGL clip space (z in [-w, w], camera looking down -z).
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {};

    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }

    // Scale first, then rotation, then translation.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 v);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 v);
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    // Object-to-world matrix of something at `from` looking at `to`.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    // A matrix that cannot be inverted gives zero().
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;

    Vector4 GetColumn(int i) const;
    Vector4 GetRow(int i) const;
    void SetColumn(int i, Vector4 v);
    void SetRow(int i, Vector4 v);

    // Full transform with the projective divide.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform: the bottom row is taken as (0, 0, 0, 1).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(Vector3 v) const;

    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    // Rotation of a TRS matrix (scale removed from the columns).
    Quaternion rotation() const;
    // Column lengths; x negative when the matrix mirrors.
    Vector3 lossyScale() const;
    // True when the matrix can be written as TRS: affine, no shear, no zero scale.
    bool ValidTRS() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

}  // namespace engine
