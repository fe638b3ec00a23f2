#pragma once
// A line through points, drawn as a strip that faces the camera, its width and colour going
// from the start values to the end values along it.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshGeometry.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
    ENGINE_OBJECT(LineRenderer, Renderer)
  public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // More points are added at the origin; fewer drop the last ones.
    void set_positionCount(int n);
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& p) { positions_ = p; }
    const std::vector<Vector3>& positions() const { return positions_; }

    float startWidth() const { return startWidth_; }
    void set_startWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void set_endWidth(float w) { endWidth_ = w; }
    float widthMultiplier() const { return widthMultiplier_; }
    void set_widthMultiplier(float m) { widthMultiplier_ = m; }
    Color startColor() const { return startColor_; }
    void set_startColor(Color c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void set_endColor(Color c) { endColor_ = c; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void set_useWorldSpace(bool w) { useWorldSpace_ = w; }
    bool loop() const { return loop_; }
    void set_loop(bool l) { loop_ = l; }

    bool LocalBounds(Bounds& out) const override;
    bool BuildDraw(RenderDraw& out, const Camera& camera) override;

    static void Reflect(TypeBuilder<LineRenderer>& t);

  private:
    std::vector<Vector3> positions_ = {Vector3(0, 0, 0), Vector3(0, 0, 1)};
    float startWidth_ = 1.0f, endWidth_ = 1.0f, widthMultiplier_ = 1.0f;
    Color startColor_ = Color::white(), endColor_ = Color::white();
    bool useWorldSpace_ = true;
    bool loop_ = false;
    MeshGeometry geometry_;
    uint64_t version_ = 0;
};

}  // namespace engine
