/*
 * Checks 4x4 transforms built from position, rotation and scale against the same result worked out
 * step by step, then takes them apart again. The three shared constants supply an uneven
 * transform, so a wrong multiplication order or a swapped axis shows up. The remaining tests cover
 * projection matrices, whose results need the divide by w, and the layout of rows and columns.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "MathTestUtil.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;
using mathtest::SameRotation;

namespace {

// The scale differs per axis and the rotation is not about a single axis, so scaling and rotating
// in the wrong order gives visibly different points.
const Vector3 kPos(3, -2, 5);
const Quaternion kRot = Quaternion::Euler(30, 60, -20);
const Vector3 kScale(2, 0.5f, 3);

}  // namespace

TEST(Matrix4x4, TRSScalesThenRotatesThenMoves) {
    Matrix4x4 m = Matrix4x4::TRS(kPos, kRot, kScale);
    Vector3 p(1, 2, 3);
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), kPos + kRot * Vector3::Scale(kScale, p)));
    EXPECT_TRUE(Near(m.MultiplyPoint(p), m.MultiplyPoint3x4(p)));
    // A vector is a direction, so it is scaled and rotated but not moved.
    EXPECT_TRUE(Near(m.MultiplyVector(p), kRot * Vector3::Scale(kScale, p)));
    EXPECT_EQ(m, Matrix4x4::Translate(kPos) * Matrix4x4::Rotate(kRot) * Matrix4x4::Scale(kScale));
    EXPECT_EQ(m(0, 3), kPos.x);
    // Element (0, 3) is stored at 3 * 4 + 0 = 12.
    EXPECT_EQ(m.m[12], kPos.x);  // column-major storage
}

TEST(Matrix4x4, InverseUndoesTRS) {
    Matrix4x4 m = Matrix4x4::TRS(kPos, kRot, kScale);
    Matrix4x4 inv = m.inverse();
    EXPECT_TRUE(m * inv == Matrix4x4::identity());
    EXPECT_TRUE(inv * m == Matrix4x4::identity());
    Vector3 p(-4, 7, 0.5f);
    EXPECT_TRUE(Near(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p));
    // Inverse of TRS is the reverse steps with inverse values.
    Matrix4x4 manual = Matrix4x4::Scale(Vector3(0.5f, 2, 1.0f / 3)) *
                       Matrix4x4::Rotate(Quaternion::Inverse(kRot)) * Matrix4x4::Translate(-kPos);
    EXPECT_TRUE(inv == manual);
    // Rotation and translation leave volume unchanged, so the determinant is the product of the
    // scales: 2 * 0.5 * 3 = 3.
    EXPECT_NEAR(m.determinant(), kScale.x * kScale.y * kScale.z, 1e-4f);
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
    Matrix4x4 flat = Matrix4x4::Scale(Vector3(1, 0, 1));
    // Flattening y loses information, so there is no inverse. The zero matrix is the signal for
    // that, and callers can compare against it.
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
    EXPECT_FALSE(flat.ValidTRS());
}

TEST(Matrix4x4, DecomposesBackIntoItsParts) {
    Matrix4x4 m = Matrix4x4::TRS(kPos, kRot, kScale);
    EXPECT_EQ(m.GetPosition(), kPos);
    EXPECT_TRUE(SameRotation(m.rotation(), kRot));
    EXPECT_TRUE(Near(m.lossyScale(), kScale));
    EXPECT_TRUE(m.ValidTRS());

    Matrix4x4 mirrored = Matrix4x4::TRS(kPos, kRot, Vector3(-2, 1, 1));
    // A mirrored matrix must give its minus sign to the scale, since a rotation cannot mirror.
    // Here it returns on x, which leaves the rotation equal to the one put in.
    EXPECT_TRUE(Near(mirrored.lossyScale(), Vector3(-2, 1, 1)));
    EXPECT_TRUE(SameRotation(mirrored.rotation(), kRot));

    Matrix4x4 sheared = Matrix4x4::identity();
    // This tilts the y column towards x. The axes are no longer perpendicular, and no position,
    // rotation and scale can produce that.
    sheared(0, 1) = 0.5f;
    EXPECT_FALSE(sheared.ValidTRS());
    EXPECT_FALSE(Matrix4x4::Perspective(60, 1, 0.1f, 100).ValidTRS());
}

TEST(Matrix4x4, RowsColumnsAndTranspose) {
    Matrix4x4 m = Matrix4x4::TRS(kPos, kRot, kScale);
    EXPECT_EQ(m.GetColumn(3), Vector4(kPos, 1));
    EXPECT_EQ(m.transpose().GetRow(3), Vector4(kPos, 1));
    m.SetColumn(1, Vector4(1, 2, 3, 4));
    // The index order is row, then column, so this is the third entry of the column just set.
    EXPECT_EQ(m(2, 1), 3.0f);
    EXPECT_EQ(m.GetRow(2).y, 3.0f);
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToTheClipRange) {
    Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
    // The camera looks down -z in view space.
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1)));
    // The far plane maps to +1 and the near plane to -1.
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -100)), Vector3(0, 0, 1), 1e-3f));
    // 90 degrees: the top edge at distance 1 is y = 1; aspect 2 makes x = 2 the right edge.
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1)));
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheClipCube) {
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0.5f, 10);
    // Near and far are distances in front of the camera, so they lie at z = -0.5 and z = -10.
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-4, -3, -0.5f)), Vector3(-1, -1, -1)));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(4, 3, -10)), Vector3(1, 1, 1)));
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    Matrix4x4 m = Matrix4x4::LookAt(Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3::up());
    // The result turns local forward towards the target, as for an object in the scene; it is not
    // a camera's world-to-view matrix.
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), Vector3::right()));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::up()), Vector3::up()));
}
