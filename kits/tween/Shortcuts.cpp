/*
 * Builds tweens that move, turn, scale, resize, recolour or shake engine components. Plain values
 * go through Make, which wraps a getter and a setter around the component; rotations and shakes
 * have cores of their own, which capture the starting pose in Startup, write an absolute pose in
 * Apply and put the start back in Rewind. Every path ends in Launch, which sets duration and
 * target and registers the core. Cores refer to their component through a Ref and test it before
 * each use, so a component that has gone is skipped.
 */
#include "kits/tween/Shortcuts.h"

#include <cmath>
#include <random>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "kits/tween/TweenCore.h"

namespace kits::tween {

using engine::Color;
using engine::Quaternion;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

// Sets the duration and the target (none: dead at once) and hands the tween to the kit.
Tween Launch(std::shared_ptr<detail::Core> c, engine::Object* target, float duration) {
    // A negative duration counts as 0. Without a target the core is marked killed before it is
    // registered, yet the caller still gets a handle with a core, so chained setters work and
    // IsActive reports false.
    c->duration = duration < 0 ? 0 : duration;
    c->SetTarget(target);
    if (!target) c->killed = true;
    detail::Register(c);
    return Tween(std::move(c));
}

// Builds a value tween from a getter and a setter on the component. The lambdas capture a Ref
// instead of the raw pointer: once the component is gone, reads give T{} and writes do nothing.
template <class T, class C, class G, class S>
Tween Make(C* target, G get, S set, T end, float duration, bool snapping = false) {
    auto c = std::make_shared<detail::ValueCore<T>>();
    Ref<C> ref(target);
    c->getter = [ref, get]() { return ref ? get(ref.get()) : T{}; };
    c->setter = [ref, set](const T& v) {
        if (C* o = ref.get()) set(o, v);
    };
    c->endValue = end;
    c->snapping = snapping;
    // Rounding is installed for the two vector types only; a float or Color tween gets no snap
    // function from here.
    if constexpr (std::is_same_v<T, Vector3>)
        c->snap = [](const Vector3& v) {
            return Vector3(std::round(v.x), std::round(v.y), std::round(v.z));
        };
    else if constexpr (std::is_same_v<T, Vector2>)
        c->snap = [](const Vector2& v) { return Vector2(std::round(v.x), std::round(v.y)); };
    return Launch(c, target, duration);
}

// Turns a transform by Euler angles. The start is kept in two forms: startEuler is the base of the
// two Fast modes, while startQ serves the axis modes and Rewind. Each Apply works from that start
// and not from the current pose, so rounding errors don't build up.
struct RotateCore : detail::Core {
    Ref<engine::Transform> t;
    bool world = false;
    RotateMode mode = RotateMode::Fast;
    Vector3 end, startEuler, change;
    Quaternion startQ;

    Quaternion Read() const { return world ? t->rotation() : t->localRotation(); }
    void Write(const Quaternion& q) const {
        if (world)
            t->set_rotation(q);
        else
            t->set_localRotation(q);
    }
    bool Startup() override {
        if (!t) return false;
        startQ = Read();
        startEuler = startQ.eulerAngles();
        if (mode == RotateMode::Fast) {
            // DeltaAngle wraps each axis to the short way: from 350 to 10 the change is +20, not
            // -340. A relative tween takes the given angles as they are.
            change = relative ? end
                              : Vector3(engine::Mathf::DeltaAngle(startEuler.x, end.x),
                                        engine::Mathf::DeltaAngle(startEuler.y, end.y),
                                        engine::Mathf::DeltaAngle(startEuler.z, end.z));
        } else if (mode == RotateMode::FastBeyond360) {
            // No wrapping here, so going from 0 to 720 keeps both full turns.
            change = relative ? end : end - startEuler;
        } else {
            // In the axis modes the angles are already an amount to add, whether or not the tween
            // is relative.
            change = end;
        }
        return true;
    }
    void Apply(int loop, float p) override {
        if (!t) return;
        const float e = EasedAt(loop, p);
        // Incremental loops stack whole changes: in loop 2 at eased 0.5 the factor is 2.5, so a
        // change of 90 has reached 225 degrees.
        const float k = (loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f) + e;
        const Vector3 add = change * k;
        if (mode == RotateMode::WorldAxisAdd) {
            // About the world axes: turn the world pose, whichever space is written.
            Quaternion worldStart = startQ;
            // For a local tween startQ is relative to the parent, so it is lifted to world space,
            // turned there, and brought back with the parent's inverse. The parent is read anew on
            // each call, so the added turn stays on the world axes even if the parent rotates
            // meanwhile.
            if (!world && t->parent()) worldStart = t->parent()->rotation() * startQ;
            Quaternion q = Quaternion::Euler(add) * worldStart;
            if (!world && t->parent()) q = Quaternion::Inverse(t->parent()->rotation()) * q;
            Write(q);
        } else if (mode == RotateMode::LocalAxisAdd) {
            // Multiplying on the right turns about the object's own axes; the world mode
            // multiplies on the left.
            Write(startQ * Quaternion::Euler(add));
        } else {
            Write(Quaternion::Euler(startEuler + add));
        }
    }
    void Rewind() override {
        // Before the start startQ holds no captured pose, and writing it would disturb the object.
        if (started && t) Write(startQ);
    }
};

Tween MakeRotate(engine::Transform* t, Vector3 euler, float duration, RotateMode mode, bool world) {
    auto c = std::make_shared<RotateCore>();
    c->t = t;
    c->world = world;
    c->mode = mode;
    c->end = euler;
    return Launch(c, t, duration);
}

// Goes straight from one orientation to another without Euler angles. The unclamped slerp lets
// Back and Elastic easings swing past the end pose.
struct QuaternionCore : detail::Core {
    Ref<engine::Transform> t;
    bool world = false;
    Quaternion end, start;
    bool Startup() override {
        if (!t) return false;
        start = world ? t->rotation() : t->localRotation();
        return true;
    }
    void Apply(int loop, float p) override {
        if (!t) return;
        Quaternion q = Quaternion::SlerpUnclamped(start, end, EasedAt(loop, p));
        if (world)
            t->set_rotation(q);
        else
            t->set_localRotation(q);
    }
    void Rewind() override {
        if (started && t) world ? t->set_rotation(start) : t->set_localRotation(start);
    }
};

Tween MakeQuaternion(engine::Transform* t, Quaternion to, float duration, bool world) {
    auto c = std::make_shared<QuaternionCore>();
    c->t = t;
    c->world = world;
    c->end = to;
    return Launch(c, t, duration);
}

// One generator serves all shakes. Its seed is fixed, so a run that starts the same shakes in the
// same order draws the same numbers.
std::mt19937& ShakeRandom() {
    static std::mt19937 rng(0x5eed);
    return rng;
}

// Shakes the local position along a path of random offsets drawn once in Startup; Apply only
// interpolates between neighbouring points and adds the result to origin.
struct ShakeCore : detail::Core {
    Ref<engine::Transform> t;
    Vector3 strength;
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
    Vector3 origin;
    std::vector<Vector3> points;  // offsets, the last one zero

    bool Startup() override {
        if (!t) return false;
        origin = t->localPosition();
        // At least two points, one shake and the closing zero. Vibrato 10 over 0.5 seconds gives 5
        // points: four shakes and the zero.
        const int n = std::max(2, static_cast<int>(vibrato * duration));
        // With a randomness of 90, each new direction lies between 90 and 270 degrees from the
        // last; with 0 it is exactly opposite.
        std::uniform_real_distribution<float> spread(-randomness, randomness);
        std::uniform_real_distribution<float> turn(0, 360);
        float angle = turn(ShakeRandom());
        points.clear();
        for (int i = 0; i < n - 1; ++i) {
            // With n = 5 the shakes fade through 0.8, 0.6, 0.4 and 0.2, and the closing zero
            // continues the series.
            const float fade =
                fadeOut ? static_cast<float>(n - 1 - i) / static_cast<float>(n) : 1.0f;
            // Each shake goes roughly the other way from the last, turned by the randomness.
            if (i > 0) angle += 180 + spread(ShakeRandom());
            const float rad = angle * engine::Mathf::Deg2Rad;
            // Depth follows a sine of its own at half the angle. Every component stays within -1
            // to 1, so strength bounds the offset on each axis.
            const float z = std::sin(rad * 0.5f + 1.3f);
            Vector3 dir(std::cos(rad), std::sin(rad), z);
            points.push_back(Vector3(dir.x * strength.x, dir.y * strength.y, dir.z * strength.z) *
                             fade);
        }
        points.push_back(Vector3());
        return true;
    }
    void Apply(int, float p) override {
        if (!t || points.empty()) return;
        const float e = Eased(p);
        // Spreads the eased progress over the segments: with 5 points, 0.5 gives f = 2.5, halfway
        // from points[1] to points[2]. The clamp keeps an overshooting ease from indexing outside
        // the list.
        const float f = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(points.size());
        // At full progress f equals the point count, so the index is held to the last point.
        // Segment 0 starts from a zero offset.
        const int i = std::min(static_cast<int>(f), static_cast<int>(points.size()) - 1);
        const Vector3 from = i == 0 ? Vector3() : points[static_cast<size_t>(i) - 1];
        Vector3 off =
            Vector3::LerpUnclamped(from, points[static_cast<size_t>(i)], f - static_cast<float>(i));
        // Forces a zero offset at the end even if the easing doesn't finish at 1.
        if (p >= 1) off = Vector3();
        Vector3 v = origin + off;
        if (snapping) v = Vector3(std::round(v.x), std::round(v.y), std::round(v.z));
        t->set_localPosition(v);
    }
    void Rewind() override {
        if (started && t) t->set_localPosition(origin);
    }
};

}  // namespace

// Works in world space, while MoveLocal works relative to the parent; in each, getter and setter
// must use the same space.
Tween Move(engine::Transform* t, Vector3 to, float duration, bool snapping) {
    return Make<Vector3>(
        t, [](engine::Transform* x) { return x->position(); },
        [](engine::Transform* x, const Vector3& v) { x->set_position(v); }, to, duration, snapping);
}

Tween MoveLocal(engine::Transform* t, Vector3 to, float duration, bool snapping) {
    return Make<Vector3>(
        t, [](engine::Transform* x) { return x->localPosition(); },
        [](engine::Transform* x, const Vector3& v) { x->set_localPosition(v); }, to, duration,
        snapping);
}

Tween ScaleLocal(engine::Transform* t, Vector3 to, float duration) {
    return Make<Vector3>(
        t, [](engine::Transform* x) { return x->localScale(); },
        [](engine::Transform* x, const Vector3& v) { x->set_localScale(v); }, to, duration);
}

Tween ScaleLocal(engine::Transform* t, float to, float duration) {
    return ScaleLocal(t, Vector3(to, to, to), duration);
}

Tween Rotate(engine::Transform* t, Vector3 euler, float duration, RotateMode mode) {
    return MakeRotate(t, euler, duration, mode, true);
}
Tween RotateLocal(engine::Transform* t, Vector3 euler, float duration, RotateMode mode) {
    return MakeRotate(t, euler, duration, mode, false);
}
Tween RotateTo(engine::Transform* t, Quaternion to, float duration) {
    return MakeQuaternion(t, to, duration, true);
}
Tween RotateLocalTo(engine::Transform* t, Quaternion to, float duration) {
    return MakeQuaternion(t, to, duration, false);
}

Tween ShakePosition(engine::Transform* t, float duration, Vector3 strength, int vibrato,
                    float randomness, bool snapping, bool fadeOut) {
    auto c = std::make_shared<ShakeCore>();
    c->t = t;
    c->strength = strength;
    c->vibrato = std::max(1, vibrato);
    // A negative randomness would reverse the bounds of the distribution in Startup, which must be
    // in ascending order.
    c->randomness = std::clamp(randomness, 0.0f, 180.0f);
    c->snapping = snapping;
    c->fadeOut = fadeOut;
    // Replaces the default easing so that the shakes are evenly spaced in time; a later SetEase
    // still overrides it.
    c->ease = Ease::Linear;
    return Launch(c, t, duration);
}

Tween AnchorPos(engine::RectTransform* r, Vector2 to, float duration, bool snapping) {
    return Make<Vector2>(
        r, [](engine::RectTransform* x) { return x->anchoredPosition(); },
        [](engine::RectTransform* x, const Vector2& v) { x->set_anchoredPosition(v); }, to,
        duration, snapping);
}

Tween AnchorPos3D(engine::RectTransform* r, Vector3 to, float duration, bool snapping) {
    return Make<Vector3>(
        r, [](engine::RectTransform* x) { return x->anchoredPosition3D(); },
        [](engine::RectTransform* x, const Vector3& v) { x->set_anchoredPosition3D(v); }, to,
        duration, snapping);
}

Tween SizeDelta(engine::RectTransform* r, Vector2 to, float duration, bool snapping) {
    return Make<Vector2>(
        r, [](engine::RectTransform* x) { return x->sizeDelta(); },
        [](engine::RectTransform* x, const Vector2& v) { x->set_sizeDelta(v); }, to, duration,
        snapping);
}

Tween ColorTo(engine::Graphic* g, Color to, float duration) {
    return Make<Color>(
        g, [](engine::Graphic* x) { return x->color(); },
        [](engine::Graphic* x, const Color& v) { x->set_color(v); }, to, duration);
}

Tween FadeTo(engine::Graphic* g, float alpha, float duration) {
    return Make<float>(
        g, [](engine::Graphic* x) { return x->color().a; },
        [](engine::Graphic* x, const float& a) {
            // The colour is read afresh on each write and only alpha replaced, so changes made to
            // red, green and blue during the fade survive.
            Color c = x->color();
            c.a = a;
            x->set_color(c);
        },
        alpha, duration);
}

Tween ColorTo(engine::SpriteRenderer* s, Color to, float duration) {
    return Make<Color>(
        s, [](engine::SpriteRenderer* x) { return x->color(); },
        [](engine::SpriteRenderer* x, const Color& v) { x->set_color(v); }, to, duration);
}

Tween FadeTo(engine::SpriteRenderer* s, float alpha, float duration) {
    return Make<float>(
        s, [](engine::SpriteRenderer* x) { return x->color().a; },
        [](engine::SpriteRenderer* x, const float& a) {
            // As for Graphic, only alpha is replaced in the current colour.
            Color c = x->color();
            c.a = a;
            x->set_color(c);
        },
        alpha, duration);
}

Tween FadeTo(engine::CanvasGroup* g, float alpha, float duration) {
    return Make<float>(
        g, [](engine::CanvasGroup* x) { return x->alpha(); },
        [](engine::CanvasGroup* x, const float& a) { x->set_alpha(a); }, alpha, duration);
}

}  // namespace kits::tween
