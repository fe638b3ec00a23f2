#pragma once
// Tweens of engine components. Each takes the component as its target, so Kill(component)
// stops it and it is dropped when the component goes. On an interface element the rectangle
// is the transform: position tweens of either kind drive the same object.
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "kits/tween/Tween.h"

namespace engine {
class Transform;
class RectTransform;
class Graphic;
class SpriteRenderer;
class CanvasGroup;
}  // namespace engine

namespace kits::tween {

// How a rotation to Euler angles travels: Fast takes the short way on each axis;
// FastBeyond360 turns through the full difference (720 turns twice); WorldAxisAdd and
// LocalAxisAdd add the angles about the world or the object's own axes.
enum class RotateMode { Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3 };

Tween Move(engine::Transform* t, engine::Vector3 to, float duration, bool snapping = false);
Tween MoveLocal(engine::Transform* t, engine::Vector3 to, float duration, bool snapping = false);
Tween ScaleLocal(engine::Transform* t, engine::Vector3 to, float duration);
Tween ScaleLocal(engine::Transform* t, float to, float duration);
Tween Rotate(engine::Transform* t, engine::Vector3 euler, float duration,
             RotateMode mode = RotateMode::Fast);
Tween RotateLocal(engine::Transform* t, engine::Vector3 euler, float duration,
                  RotateMode mode = RotateMode::Fast);
// To a pose, the short way.
Tween RotateTo(engine::Transform* t, engine::Quaternion to, float duration);
Tween RotateLocalTo(engine::Transform* t, engine::Quaternion to, float duration);
// Shakes the local position about where it is and ends there. Strength per axis; vibrato
// shakes per second; randomness in degrees (0..180) of how far each shake turns from the last.
Tween ShakePosition(engine::Transform* t, float duration, engine::Vector3 strength,
                    int vibrato = 10, float randomness = 90, bool snapping = false,
                    bool fadeOut = true);

Tween AnchorPos(engine::RectTransform* r, engine::Vector2 to, float duration,
                bool snapping = false);
Tween AnchorPos3D(engine::RectTransform* r, engine::Vector3 to, float duration,
                  bool snapping = false);
Tween SizeDelta(engine::RectTransform* r, engine::Vector2 to, float duration,
                bool snapping = false);

Tween ColorTo(engine::Graphic* g, engine::Color to, float duration);
Tween FadeTo(engine::Graphic* g, float alpha, float duration);
Tween ColorTo(engine::SpriteRenderer* s, engine::Color to, float duration);
Tween FadeTo(engine::SpriteRenderer* s, float alpha, float duration);
Tween FadeTo(engine::CanvasGroup* g, float alpha, float duration);

}  // namespace kits::tween
