#pragma once
// Making and controlling tweens that are not tied to a component kind: a value through a
// getter and a setter, delayed calls, sequences; and finding tweens by target or id.
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "kits/tween/Tween.h"

namespace kits::tween {

// A value from what `getter` reads when the delay ends to `endValue`, written by `setter`.
// Materials, lights and anything else without a shortcut go through these, with SetTarget so
// that Kill(material) finds them and a destroyed target drops them:
//     To([m] { return m->GetColor("_TintColor"); }, [m](Color c) { m->SetColor("_TintColor", c); },
//        glow, 0.8f).SetTarget(m);
Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
         float duration);
Tween To(std::function<engine::Vector2()> getter, std::function<void(engine::Vector2)> setter,
         engine::Vector2 endValue, float duration);
Tween To(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
         engine::Vector3 endValue, float duration);
Tween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
         engine::Color endValue, float duration);

// Calls `callback` after `delay` seconds (unscaled by default). With an owner, the call is
// dropped when the owner is destroyed first. Calls due together run in the order made.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true,
                  engine::Object* owner = nullptr);

Sequence NewSequence();

// Control by target (an engine object) or id. Kill without completing leaves the values where
// they are and raises no completion.
int Kill(const TweenId& targetOrId, bool complete = false);
int KillAll(bool complete = false);
int Complete(const TweenId& targetOrId);
bool IsTweening(const TweenId& targetOrId);
int TotalActiveTweens();

}  // namespace kits::tween
