/*
 * Builds Bullet shapes from a mesh, either its triangles or its convex hull, and answers hit
 * details and closest points for it. BuildShape records which mesh and version it used, and
 * ShapeOutdated compares that record with the present mesh to tell when a new shape is due.
 * Triangle details exist only for the non-convex form, closest points only for the convex one.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

namespace {

// The triangles Bullet reads, copied and scaled, living as long as the shape.
struct TriangleMeshShape : BuiltShape {
    // Bullet keeps raw pointers into both vectors, so they must not grow or be reassigned once the
    // array is set up.
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    ~TriangleMeshShape() override { shape.reset(); }  // the shape goes before its triangles
};

// Passing false puts off the bounds update for each point; recalcLocalAabb then does it once for
// all of them.
std::unique_ptr<btConvexHullShape> Hull(const Mesh& m, const btVector3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vector3& v : m.vertices())
        hull->addPoint(ToBt(v) * scale, false);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    return hull;
}

}  // namespace

void MeshCollider::Reflect(TypeBuilder<MeshCollider>& t) {
    t.Field("sharedMesh", &MeshCollider::mesh_).Field("convex", &MeshCollider::convex_);
}

void MeshCollider::set_sharedMesh(Mesh* m) {
    mesh_ = m;
    ShapeChanged();
}

void MeshCollider::set_convex(bool c) {
    if (c == convex_) return;
    convex_ = c;
    ShapeChanged();
    // Whether a body may carry it changes with it.
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->StructureChanged();
}

// Replacing the mesh changes the id and editing it changes the version. Id 0 stands for no mesh.
bool MeshCollider::ShapeOutdated() const {
    const Mesh* m = mesh_.get();
    return (m ? m->GetInstanceID() : 0) != builtMeshId_ || (m && m->version() != builtVersion_);
}

std::unique_ptr<BuiltShape> MeshCollider::BuildShape(const Vector3& scale) const {
    const Mesh* m = mesh_.get();
    // Recorded before the early returns, so a missing or empty mesh also counts as built and is
    // not reported as outdated until it changes.
    builtMeshId_ = m ? m->GetInstanceID() : 0;
    builtVersion_ = m ? m->version() : 0;
    if (!m || m->vertexCount() == 0) return nullptr;
    const btVector3 s = ToBt(scale);
    if (convex_) {
        auto built = std::make_unique<BuiltShape>();
        built->shape = Hull(*m, s);
        return built;
    }
    std::vector<int> triangles = m->triangles();
    if (triangles.size() < 3) return nullptr;
    auto built = std::make_unique<TriangleMeshShape>();
    built->vertices.reserve(m->vertices().size());
    for (const Vector3& v : m->vertices())
        built->vertices.push_back(ToBt(v) * s);
    built->indices = std::move(triangles);
    btIndexedMesh part;
    // Whole triangles only: 7 indices give 2 triangles and the last index is ignored.
    part.m_numTriangles = static_cast<int>(built->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(built->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(built->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(built->vertices.data());
    // Steps over the fourth, unused float of btVector3. PHY_FLOAT below holds only while Bullet is
    // built with single precision.
    part.m_vertexStride = sizeof(btVector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    built->array = std::make_unique<btTriangleIndexVertexArray>();
    built->array->addIndexedMesh(part, PHY_INTEGER);
    // The constructor builds its search tree from the array at once, so the mesh part must be
    // added before this.
    built->shape = std::make_unique<btBvhTriangleMeshShape>(built->array.get(), true);
    return built;
}

void MeshCollider::FillMeshHit(RaycastHit& hit, int triangleIndex) const {
    const Mesh* m = mesh_.get();
    if (!m || convex_) return;
    const std::vector<int> triangles = m->triangles();
    const size_t at = static_cast<size_t>(triangleIndex) * 3;
    // A negative index wraps to a huge number in the cast above, but is rejected here before use.
    // Triangle 4 needs entries 12 to 14, so at least 15 indices.
    if (triangleIndex < 0 || at + 3 > triangles.size()) return;
    const auto& verts = m->vertices();
    const int i0 = triangles[at], i1 = triangles[at + 1], i2 = triangles[at + 2];
    Transform* t = transform();
    const Vector3 a = t->TransformPoint(verts[static_cast<size_t>(i0)]);
    const Vector3 b = t->TransformPoint(verts[static_cast<size_t>(i1)]);
    const Vector3 c = t->TransformPoint(verts[static_cast<size_t>(i2)]);
    // Weights of the corners at the hit point.
    const Vector3 v0 = b - a, v1 = c - a, v2 = hit.point - a;
    const float d00 = Vector3::Dot(v0, v0), d01 = Vector3::Dot(v0, v1), d11 = Vector3::Dot(v1, v1);
    const float d20 = Vector3::Dot(v2, v0), d21 = Vector3::Dot(v2, v1);
    const float denom = d00 * d11 - d01 * d01;
    // A triangle with no area has no weights; the hit keeps what it had.
    if (denom == 0) return;
    // With corners (0,0,0), (1,0,0), (0,1,0) and a hit at (0.25,0.5,0), d20 is 0.25 and d21 is
    // 0.5, which gives wb 0.25, wc 0.5 and wa 0.25.
    const float wb = (d11 * d20 - d01 * d21) / denom;
    const float wc = (d00 * d21 - d01 * d20) / denom;
    const float wa = 1.0f - wb - wc;
    hit.triangleIndex = triangleIndex;
    hit.barycentricCoordinate = Vector3(wa, wb, wc);
    // Texture coordinates are blended only when there is one per vertex, otherwise textureCoord is
    // left alone.
    const auto& uv = m->uv();
    if (uv.size() == verts.size())
        hit.textureCoord = uv[static_cast<size_t>(i0)] * wa + uv[static_cast<size_t>(i1)] * wb +
                           uv[static_cast<size_t>(i2)] * wc;
}

Vector3 MeshCollider::ClosestPoint(const Vector3& position) const {
    const Mesh* m = mesh_.get();
    // The original engine answers only for convex meshes.
    if (!m || !convex_ || m->vertexCount() == 0) return position;
    // A hull of its own: building through BuildShape would mark the world's shape current.
    const auto hull = Hull(*m, ToBt(AbsScale(transform()->lossyScale())));
    // A sphere of radius 0 stands in for the point, since the detector compares two convex shapes.
    btSphereShape point(0.0f);
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector gjk(hull.get(), &point, &simplex, nullptr);
    btGjkPairDetector::ClosestPointInput input;
    Transform* t = transform();
    // Position and rotation only, because the hull's points are already scaled.
    input.m_transformA = ToBt(t->position(), t->rotation());
    input.m_transformB = btTransform(btQuaternion::getIdentity(), ToBt(position));
    btPointCollector out;
    gjk.getClosestPoints(input, out, nullptr);
    // No positive distance means the point lies in or on the hull, and it is then its own answer.
    if (!out.m_hasResult || out.m_distance <= 0) return position;
    // The normal leads from the point toward the hull: from (3,0,0) with normal (-1,0,0) and
    // distance 2, the answer is (1,0,0).
    return FromBt(out.m_pointInWorld + out.m_normalOnBInWorld * out.m_distance);
}

}  // namespace engine
