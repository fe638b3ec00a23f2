/*
 * Pins down the edge rules of the rectangle, box, ray and plane types, which differ from one
 * another and are easy to mix up. Rectangles exclude their maximum edges, while boxes include all
 * faces. Rays normalise their direction, so the distances that box and plane hits report are in
 * world units. Several tests change one object step by step, so each expectation depends on the
 * calls before it.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Ray2D.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"

using engine::Bounds;
using engine::Plane;
using engine::Ray;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using mathtest::Near;

TEST(Rect, EdgeSettersKeepTheOppositeEdge) {
    Rect r(10, 20, 100, 50);
    // Moving one edge resizes the rectangle: the right edge stays at 110, so the width shrinks
    // from 100 to 80. Setting the centre, further down, moves the rectangle and keeps its size.
    r.set_xMin(30);
    EXPECT_EQ(r, Rect(30, 20, 80, 50));
    r.set_yMax(100);
    EXPECT_EQ(r, Rect(30, 20, 80, 80));
    r.set_yMin(0);
    EXPECT_EQ(r.yMax(), 100.0f);
    r.set_center(Vector2(0, 0));
    EXPECT_EQ(r.size(), Vector2(80, 100));
    EXPECT_EQ(r.min(), Vector2(-40, -50));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
}

TEST(Rect, ContainsIncludesMinimumEdgesOnly) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains(Vector2(0, 0)));
    EXPECT_TRUE(r.Contains(Vector2(9.99f, 5)));
    EXPECT_FALSE(r.Contains(Vector2(10, 5)));
    EXPECT_FALSE(r.Contains(Vector2(5, -0.01f)));
    // The Vector3 overload ignores z.
    EXPECT_TRUE(r.Contains(Vector3(5, 5, 100)));
    // A negative size covers 0 to 10 from the far corner. It contains nothing unless the caller
    // passes true to allow inverted rectangles.
    Rect inverted(10, 10, -10, -10);
    EXPECT_FALSE(inverted.Contains(Vector3(5, 5, 0)));
    EXPECT_TRUE(inverted.Contains(Vector3(5, 5, 0), true));
}

TEST(Rect, OverlapsNeedsSharedInterior) {
    Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_FALSE(a.Overlaps(Rect(10, 0, 5, 5)));  // touching edges
    // This inverted rectangle covers 5 to 15 on both axes and does share area with a, but that
    // counts only when inversion is allowed.
    EXPECT_FALSE(a.Overlaps(Rect(15, 15, -10, -10)));
    EXPECT_TRUE(a.Overlaps(Rect(15, 15, -10, -10), true));
}

TEST(Rect, NormalizedCoordinatesClampToTheRectangle) {
    Rect r(10, 20, 100, 50);
    // x is 10 + 0.5 * 100 = 60 and y is 20 + 1 * 50 = 70.
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(0.5f, 1)), Vector2(60, 70));
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(2, -1)), Vector2(110, 20));
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2(35, 45)), Vector2(0.25f, 0.5f));
    // An empty rectangle has no width to divide by, so the answer is 0 on both axes rather than
    // NaN.
    EXPECT_EQ(Rect::PointToNormalized(Rect(0, 0, 0, 0), Vector2(3, 3)), Vector2(0, 0));
}

TEST(RectInt, ContainsAndEdges) {
    engine::RectInt r(2, 3, 4, 5);
    EXPECT_EQ(r.xMax(), 6);
    EXPECT_TRUE(r.Contains({2, 3}));
    EXPECT_FALSE(r.Contains({6, 3}));
}

TEST(Bounds, GrowsAndMeasures) {
    // The constructor takes the full size, but the box stores half of it as extents.
    Bounds b(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_EQ(b.extents, Vector3(1, 1, 1));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    b.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(1, 1, 1)));
    EXPECT_EQ(b.max().y, 5.5f);
    // Expand adds the amount to the whole size, half on each side. Before it the box spans -1 to
    // 3, -1 to 5.5 and -1 to 1, so (4, 6.5, 2) grows to (6, 8.5, 4).
    b.Expand(2);
    EXPECT_EQ(b.size(), Vector3(6, 8.5f, 4));
    b.SetMinMax(Vector3(0, 0, 0), Vector3(4, 2, 2));
    EXPECT_EQ(b.center, Vector3(2, 1, 1));
}

TEST(Bounds, ContainsIntersectsAndDistances) {
    Bounds b(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));  // edges count
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
    // The boxes meet only in the plane x = 1, and that counts as intersecting, unlike touching
    // rectangles.
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(3, 0, 0), Vector3(1, 1, 1))));
    EXPECT_EQ(b.ClosestPoint(Vector3(5, 0.5f, -3)), Vector3(1, 0.5f, -1));
    EXPECT_EQ(b.ClosestPoint(Vector3(0.5f, 0, 0)), Vector3(0.5f, 0, 0));
    // The gaps to the nearest faces are 4 - 1 = 3 in x and 5 - 1 = 4 in y, hence 9 + 16.
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(4, 5, 0)), 9 + 16);
    EXPECT_EQ(b.SqrDistance(Vector3(0, 0, 0)), 0.0f);
}

TEST(Bounds, IntersectRay) {
    Bounds b(Vector3(0, 0, 10), Vector3(2, 2, 2));
    float d = -1;
    // The near face is at z = 9. The distance is 9 although the direction was given with length 5,
    // because the ray normalises it.
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3(0, 0, 0), Vector3(0, 0, 5)), d));
    EXPECT_FLOAT_EQ(d, 9);
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3(0, 0, 0), Vector3(0, 0, -1))));
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3(0, 3, 0), Vector3(0, 0, 1))));
    // The diagonal ray reaches x = -1 and z = 9 together, after 4 units along each axis, so it has
    // travelled 4 times the square root of 2.
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3(-5, 0, 5), Vector3(1, 0, 1)), d));
    EXPECT_NEAR(d, std::sqrt(2.0f) * 4, 1e-4f);
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3(0, 0, 10), Vector3(0, 0, 1)), d));
    EXPECT_FLOAT_EQ(d, -1);  // starts inside: the entry lies behind the origin
}

TEST(Ray, NormalisesItsDirection) {
    Ray r(Vector3(1, 0, 0), Vector3(0, 0, 4));
    EXPECT_EQ(r.direction, Vector3::forward());
    EXPECT_EQ(r.GetPoint(2), Vector3(1, 0, 2));
    engine::Ray2D r2(Vector2(0, 0), Vector2(3, 4));
    EXPECT_EQ(r2.GetPoint(5), Vector2(3, 4));
}

TEST(Plane, DistancesSidesAndClosestPoints) {
    // Built from a normal and a point on the plane. The normal is normalised, and the stored
    // distance is minus its dot product with the point, here -3; adding it to a point's height
    // gives the signed distance, such as 10 - 3 = 7.
    Plane p(Vector3(0, 2, 0), Vector3(0, 3, 0));
    EXPECT_EQ(p.normal, Vector3::up());
    EXPECT_EQ(p.distance, -3.0f);
    EXPECT_EQ(p.GetDistanceToPoint(Vector3(5, 10, 1)), 7.0f);
    EXPECT_TRUE(p.GetSide(Vector3(0, 4, 0)));
    EXPECT_FALSE(p.GetSide(Vector3(0, 2, 0)));
    EXPECT_EQ(p.ClosestPointOnPlane(Vector3(1, -5, 2)), Vector3(1, 3, 2));
    // Flipping negates both normal and distance, so the plane stays in place and only its sides
    // swap: the point at height 4 now measures -4 + 3 = -1.
    p.Flip();
    EXPECT_EQ(p.normal, Vector3::down());
    EXPECT_EQ(p.GetDistanceToPoint(Vector3(0, 4, 0)), -1.0f);
}

TEST(Plane, ThreePointsTakeTheLeftHandedNormal) {
    // Clockwise seen from above gives an upward normal.
    Plane p(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    // The normal is the cross product of the edges from the first point to the second and to the
    // third, so swapping those two would turn it over.
    EXPECT_TRUE(Near(p.normal, Vector3::up()));
    EXPECT_NEAR(p.distance, -1.0f, 1e-6f);
}

TEST(Plane, Raycast) {
    Plane ground(Vector3::up(), Vector3::zero());
    float enter = -1;
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3(0, -1, 1)), enter));
    EXPECT_NEAR(enter, 10 * std::sqrt(2.0f), 1e-4f);
    // A miss still writes enter: the negative distance to a plane behind the ray, or 0 when the
    // ray runs parallel. Callers must therefore test the return value, not the distance alone.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3(0, 1, 0)), enter));
    EXPECT_FLOAT_EQ(enter, -10);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3(1, 0, 0)), enter));
    EXPECT_EQ(enter, 0.0f);
}
