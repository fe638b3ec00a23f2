/*
 * Runs a single-layer state machine that drives transforms from curves. AnimatorSystem steps its
 * enabled animators after the late update: a step picks a transition, advances the current state
 * and, during a fade, the next one, then writes the blended curve values and lets IK adjust the
 * result. current_ and next_ index states, with -1 for none, and values_ runs parallel to
 * parameters. EnsureStarted fills that state on first use, so game code may set parameters or call
 * Play before the first step.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

using PT = AnimatorControllerParameterType;

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Field("parameters", &Animator::parameters)
        .Field("states", &Animator::states)
        .Field("transitions", &Animator::transitions)
        .Field("defaultState", &Animator::defaultState)
        .Field("ikBones", &Animator::ikBones)
        .Field("speed", &Animator::speed_);
}

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a: stable across runs and machines
    // The unsigned type keeps bytes above 127 from being sign-extended into the hash. Unsigned
    // multiplication wraps by definition, and the final cast can give a negative number.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Compares with the hash of the bare state name, so "Run" matches and "Base Layer.Run" does not.
bool AnimatorStateInfo::IsName(std::string_view n) const {
    return Animator::StringToHash(n) == shortNameHash;
}

void Animator::OnEnable() {
    AnimatorSystem::Get()->Add(this);
}
void Animator::OnDisable() {
    // Find rather than Get, so that disabling does not create the system or need a running engine.
    if (AnimatorSystem* s = AnimatorSystem::Find()) s->Remove(this);
}

int Animator::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int Animator::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Copies the declared defaults into the live values, once. Steps, setters and getters all come
// through here, so whichever runs first does the work.
void Animator::EnsureStarted() {
    if (started_) return;
    started_ = true;
    values_.assign(parameters.size(), Param{});
    for (size_t i = 0; i < parameters.size(); ++i) {
        values_[i].f = parameters[i].defaultFloat;
        values_[i].i = parameters[i].defaultInt;
        values_[i].b = parameters[i].defaultBool;
    }
    if (current_ < 0) {
        // An empty default name means the first state. A name that matches nothing leaves -1, and
        // StepAnimation then does nothing until Play or a fade picks a state.
        current_ = defaultState.empty() ? (states.empty() ? -1 : 0) : FindState(defaultState);
        time_ = 0;
    }
}

// Finds the live value of a parameter. The type has to match as well as the name, so SetBool on a
// trigger warns and changes nothing. The pointer is for immediate use, since a later resize of
// values_ can invalidate it.
Animator::Param* Animator::ParamFor(std::string_view name, PT type) {
    EnsureStarted();
    int i = FindParameter(name);
    if (i < 0 || parameters[static_cast<size_t>(i)].type != type) {
        Debug::LogWarning("Parameter '" + std::string(name) + "' does not exist.", this);
        return nullptr;
    }
    // The parameter list can grow after the start; without this the index could run past values_.
    if (values_.size() < parameters.size()) values_.resize(parameters.size());
    return &values_[static_cast<size_t>(i)];
}

const Animator::Param* Animator::ParamFor(std::string_view name, PT type) const {
    // The cast is needed because even a read may trigger the lazy start, which writes values_.
    return const_cast<Animator*>(this)->ParamFor(name, type);
}

// The trigger stays set until a transition that names it is taken, or until ResetTrigger.
void Animator::SetTrigger(std::string_view n) {
    if (Param* p = ParamFor(n, PT::Trigger)) p->b = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (Param* p = ParamFor(n, PT::Trigger)) p->b = false;
}
void Animator::SetBool(std::string_view n, bool v) {
    if (Param* p = ParamFor(n, PT::Bool)) p->b = v;
}
bool Animator::GetBool(std::string_view n) const {
    const Param* p = ParamFor(n, PT::Bool);
    return p && p->b;
}
void Animator::SetFloat(std::string_view n, float v) {
    if (Param* p = ParamFor(n, PT::Float)) p->f = v;
}
float Animator::GetFloat(std::string_view n) const {
    const Param* p = ParamFor(n, PT::Float);
    return p ? p->f : 0.0f;
}
void Animator::SetInteger(std::string_view n, int v) {
    if (Param* p = ParamFor(n, PT::Int)) p->i = v;
}
int Animator::GetInteger(std::string_view n) const {
    const Param* p = ParamFor(n, PT::Int);
    return p ? p->i : 0;
}

void Animator::SetIKPositionWeight(AvatarIKGoal g, float w) {
    // IKPass uses the weight as a blend share, so it is kept between 0 and 1.
    ik_[Goal(g)].positionWeight = std::clamp(w, 0.0f, 1.0f);
}
void Animator::SetIKRotationWeight(AvatarIKGoal g, float w) {
    ik_[Goal(g)].rotationWeight = std::clamp(w, 0.0f, 1.0f);
}
void Animator::SetIKHintPositionWeight(AvatarIKHint h, float w) {
    hints_[Hint(h)].weight = std::clamp(w, 0.0f, 1.0f);
}

int Animator::FindStateOrWarn(std::string_view name, const char* caller) {
    const int s = FindState(name);
    if (s < 0)
        Debug::LogWarning(
            std::string(caller) + ": state '" + std::string(name) + "' could not be found", this);
    return s;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int s = FindStateOrWarn(stateName, "Animator.Play");
    if (s < 0) return;
    (void)layer;
    EnsureStarted();
    current_ = s;
    // Play cuts straight to the state and drops a fade in progress.
    next_ = -1;
    // The start is a share of the state's length: 0.5 in a 2 second state starts at 1 second.
    // Negative values start at 0.
    time_ = std::max(0.0f, normalizedTime) * states[static_cast<size_t>(s)].length;
}

void Animator::Play(int hash, int layer, float normalizedTime) {
    for (const auto& st : states)
        if (StringToHash(st.name) == hash) return Play(st.name, layer, normalizedTime);
    Debug::LogWarning("Animator.Play: no state has hash " + std::to_string(hash), this);
}

// Starts a blend towards a state, whose index the caller must have checked. With nothing playing,
// or no duration, it switches at once.
void Animator::StartFade(int to, float seconds, float normalizedOffset) {
    EnsureStarted();
    if (current_ < 0 || seconds <= 0) {
        current_ = to;
        next_ = -1;
        time_ = normalizedOffset * states[static_cast<size_t>(to)].length;
        return;
    }
    // A next_ of 0 or more is what marks a fade. The current state keeps playing underneath, and a
    // fade started during another replaces its target and counts from zero again.
    next_ = to;
    nextTime_ = normalizedOffset * states[static_cast<size_t>(to)].length;
    fade_ = 0;
    fadeDuration_ = seconds;
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float offset) {
    (void)layer;
    const int s = FindStateOrWarn(stateName, "Animator.CrossFade");
    if (s < 0) return;
    // Started before current_ is read, so that a call ahead of the first step measures against the
    // default state.
    EnsureStarted();
    const float length = current_ >= 0 ? states[static_cast<size_t>(current_)].length : 0.0f;
    // The duration is a share of the current state's length: 0.25 of a 2 second state fades for
    // 0.5 seconds. CrossFadeInFixedTime takes seconds directly.
    StartFade(s, normalizedDuration * length, offset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer,
                                    float offset) {
    (void)layer;
    const int s = FindStateOrWarn(stateName, "Animator.CrossFade");
    if (s < 0) return;
    StartFade(s, seconds, offset);
}

AnimatorStateInfo Animator::Info(int state, float time) const {
    AnimatorStateInfo info;
    if (state < 0 || state >= static_cast<int>(states.size())) return info;
    const AnimatorState& s = states[static_cast<size_t>(state)];
    info.name = s.name;
    info.shortNameHash = StringToHash(s.name);
    info.fullPathHash = StringToHash("Base Layer." + s.name);
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    // The whole part counts finished passes: 5 seconds into a looping 2 second state gives 2.5. A
    // state without length counts as finished.
    info.normalizedTime = s.length > 0 ? time / s.length : 1.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    (void)layer;
    // Lets a query made before the first step report the default state.
    const_cast<Animator*>(this)->EnsureStarted();
    return Info(current_, time_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    (void)layer;
    return next_ >= 0 ? Info(next_, nextTime_) : AnimatorStateInfo{};
}

// All conditions must hold, so an empty list passes. A condition on an unknown parameter blocks
// its transition.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        int i = FindParameter(c.parameter);
        if (i < 0) return false;
        const auto& p = parameters[static_cast<size_t>(i)];
        const Param& v = values_[static_cast<size_t>(i)];
        // Puts each type on one scale for the comparisons below; a bool or trigger counts as 1 or
        // 0.
        const float x = p.type == PT::Float ? v.f
                        : p.type == PT::Int ? static_cast<float>(v.i)
                                            : (v.b ? 1.0f : 0.0f);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = x > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = x < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = x == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = x != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::CheckTransitions() {
    // No transition starts while a fade runs. A trigger set meanwhile stays set and is looked at
    // again once the fade is over.
    if (next_ >= 0 || current_ < 0) return;
    const std::string& here = states[static_cast<size_t>(current_)].name;
    for (const AnimatorTransition& t : transitions) {
        if (!t.from.empty() && t.from != here) continue;
        if (t.from.empty() && t.to == here)
            continue;  // an any-state transition does not restart its target
        // With neither a condition nor an exit time, the transition would be taken on the first
        // check.
        if (t.conditions.empty() && !t.hasExitTime) continue;
        const int to = FindState(t.to);
        if (to < 0) continue;
        if (t.hasExitTime) {
            const float len = states[static_cast<size_t>(current_)].length;
            // Exit time is counted in passes: 0.75 on a 2 second state waits until 1.5 seconds.
            // Looping does not reset time_, so once reached it stays reached. A state without
            // length does not wait.
            if (len > 0 && time_ / len < t.exitTime) continue;
        }
        if (!ConditionsHold(t)) continue;
        // Triggers are used up only here, once the transition is certain. One that failed a check
        // above leaves them set for a later transition or step.
        for (const AnimatorCondition& c : t.conditions) {
            int i = FindParameter(c.parameter);
            if (i >= 0 && parameters[static_cast<size_t>(i)].type == PT::Trigger)
                values_[static_cast<size_t>(i)].b = false;
        }
        StartFade(to, t.duration, 0.0f);
        // The first match in list order wins, and a step starts at most one transition.
        return;
    }
}

void Animator::FireEvent(const AnimationEvent& e) {
    if (e.functionName.empty()) return;
    GameObject* go = gameObject();
    switch (e.parameter) {
        case AnimationEventParameter::None:
            go->SendMessage(e.functionName);
            break;
        case AnimationEventParameter::String:
            go->SendMessage(e.functionName, e.stringParameter);
            break;
        case AnimationEventParameter::Float:
            go->SendMessage(e.functionName, e.floatParameter);
            break;
        case AnimationEventParameter::Int:
            go->SendMessage(e.functionName, e.intParameter);
            break;
    }
}

// Moves one state's clock, passed by reference as time_ or nextTime_, and fires the events it
// crosses. A looping clock is left to grow past the length; LocalTime folds it when curves are
// read.
void Animator::Advance(int state, float& time, float dt, bool fireEvents) {
    const AnimatorState& s = states[static_cast<size_t>(state)];
    const float step = dt * speed_ * s.speed;
    // A zero or negative speed leaves the clock where it is, so states do not play backwards.
    if (step <= 0 || s.length <= 0) return;
    const float before = time;
    float after = time + step;
    // A state that does not loop stops at its end. Later steps then cover no time, so an event
    // placed at the end does not fire again.
    if (!s.loop) after = std::min(after, s.length);
    time = after;
    if (!fireEvents || s.events.empty()) return;
    // Each event fires once per pass of the state's time over it, loops included.
    const auto events = s.events;  // a handler may change the animator
    // The passes touched by this step. With length 2 and a step from 1.5 to 4.5 these are 0 to 2;
    // an event at 0.5 falls at 0.5, 2.5 and 4.5 and fires for the last two.
    const double startLoop = std::floor(before / s.length);
    const double endLoop = s.loop ? std::floor(after / s.length) : 0.0;
    for (double loop = startLoop; loop <= endLoop; ++loop) {
        for (const AnimationEvent& e : events) {
            const double at = loop * s.length + e.time;
            // The start of the step is excluded and its end included, so an event on the boundary
            // of two steps fires once. The very beginning is the exception, or an event at time 0
            // would be missed on the first pass.
            const bool crossed =
                before == 0 && loop == 0 ? at >= before && at <= after : at > before && at <= after;
            if (crossed) FireEvent(e);
        }
    }
}

namespace {

// localPosition 0, localEulerAngles 1, localScale 2; axis 0..2.
bool ParseProperty(const std::string& p, int& kind, int& axis) {
    const size_t dot = p.rfind('.');
    if (dot == std::string::npos || dot + 2 != p.size()) return false;
    const std::string head = p.substr(0, dot);
    const char c = p.back();
    if (c < 'x' || c > 'z') return false;
    axis = c - 'x';
    if (head == "localPosition" || head == "m_LocalPosition")
        kind = 0;
    else if (head == "localEulerAngles" || head == "localEulerAnglesRaw")
        kind = 1;
    else if (head == "localScale" || head == "m_LocalScale")
        kind = 2;
    else
        return false;
    return true;
}

float LocalTime(const AnimatorState& s, float time) {
    if (s.length <= 0) return 0;
    // A looping time of 5 over a length of 2 reads at 1; without looping it stays at 2.
    return s.loop ? std::fmod(time, s.length) : std::min(time, s.length);
}

}  // namespace

void Animator::ApplyCurves() {
    // Each bound value: from the current state, the next one, or both while fading.
    struct Slot {
        Transform* t;
        int kind, axis;
        bool hasA = false, hasB = false;
        float a = 0, b = 0;
    };
    std::vector<Slot> slots;
    // Evaluates one state's curves into slots, as side a for the current state and side b for the
    // next. Nothing is written to a transform until both states are in.
    auto collect = [&](int state, float time, bool second) {
        if (state < 0) return;
        const AnimatorState& s = states[static_cast<size_t>(state)];
        const float local = LocalTime(s, time);
        for (const AnimationCurveBinding& c : s.curves) {
            int kind = 0, axis = 0;
            if (!ParseProperty(c.property, kind, axis)) {
                // This runs every step, so each bad name is remembered and warned about once per
                // animator.
                if (std::find(badProperties_.begin(), badProperties_.end(), c.property) ==
                    badProperties_.end()) {
                    badProperties_.push_back(c.property);
                    Debug::LogWarning("Animator: state '" + s.name +
                                          "' keys an unknown property '" + c.property + "'",
                                      this);
                }
                continue;
            }
            // An empty path means the animator's own transform. The child is looked up afresh each
            // step, and a missing one is skipped.
            Transform* t = c.path.empty() ? transform() : transform()->Find(c.path);
            if (!t) continue;
            // Sharing a slot brings both states' values for the same axis together. If one state
            // keys an axis twice, the later curve wins.
            auto it = std::find_if(slots.begin(), slots.end(), [&](const Slot& x) {
                return x.t == t && x.kind == kind && x.axis == axis;
            });
            if (it == slots.end()) {
                slots.push_back(Slot{t, kind, axis});
                it = slots.end() - 1;
            }
            const float v = c.curve.Evaluate(local);
            if (second) {
                it->hasB = true;
                it->b = v;
            } else {
                it->hasA = true;
                it->a = v;
            }
        }
    };
    collect(current_, time_, false);
    if (next_ >= 0) collect(next_, nextTime_, true);
    if (slots.empty()) return;
    // The next state's share of the blend: 0.1 seconds into a 0.4 second fade gives 0.25. Outside
    // a fade it is 0, and the current state counts in full.
    const float w =
        next_ >= 0 && fadeDuration_ > 0 ? std::clamp(fade_ / fadeDuration_, 0.0f, 1.0f) : 0.0f;
    // Write each transform once, all its keyed values together.
    std::vector<Transform*> done;
    for (const Slot& first : slots) {
        Transform* t = first.t;
        if (std::find(done.begin(), done.end(), t) != done.end()) continue;
        done.push_back(t);
        // Starting from the transform's present values keeps axes without a curve unchanged when
        // the whole vector is written back.
        Vector3 values[3] = {t->localPosition(), t->localEulerAngles(), t->localScale()};
        bool touched[3] = {false, false, false};
        for (const Slot& s : slots) {
            if (s.t != t) continue;
            float& v = values[s.kind][s.axis];
            const float base = v;
            // With both sides keyed, a = 2, b = 6 and w = 0.25 give 3. Where one state has no
            // curve for the axis, the transform's own value takes that side.
            if (s.hasA && s.hasB)
                v = s.a + (s.b - s.a) * w;
            else if (s.hasA)
                v = s.a + (base - s.a) * w;
            else
                v = base + (s.b - base) * w;
            touched[s.kind] = true;
        }
        // Kinds without a curve are not written, so a state that keys only position leaves
        // rotation and scale to other code.
        if (touched[0]) t->set_localPosition(values[0]);
        if (touched[1]) t->set_localEulerAngles(values[1]);
        if (touched[2]) t->set_localScale(values[2]);
    }
}

void Animator::IKPass() {
    GameObject* go = gameObject();
    // The handlers run before the bones are moved, so goals and weights set in OnAnimatorIK take
    // effect in the same step.
    for (MonoBehaviour* b : go->GetComponents<MonoBehaviour>()) {
        if (!b->isActiveAndEnabled()) continue;
        SafeCall(b, "OnAnimatorIK", [&] { EngineCallbacks::AnimatorIK(*b, 0); });
    }
    for (const AnimatorIKBone& bone : ikBones) {
        // A bone without a path is skipped, unlike a curve, where an empty path means the animator
        // itself.
        Transform* t = bone.path.empty() ? nullptr : transform()->Find(bone.path);
        if (!t) continue;
        const Goal_& g = ik_[Goal(bone.goal)];
        // The blend starts from the pose the curves have just written: a weight of 0.5 moves the
        // bone halfway to its goal.
        if (g.positionWeight > 0)
            t->set_position(Vector3::Lerp(t->position(), g.position, g.positionWeight));
        if (g.rotationWeight > 0)
            t->set_rotation(Quaternion::Slerp(t->rotation(), g.rotation, g.rotationWeight));
    }
}

void Animator::StepAnimation(float dt) {
    EnsureStarted();
    if (current_ < 0) return;
    // Checked before the clocks move, so a fade that starts now already advances by this step.
    CheckTransitions();
    Advance(current_, time_, dt, true);
    // next_ is read again here because an event handler run by the line above may have called Play
    // and ended the fade.
    if (next_ >= 0) {
        Advance(next_, nextTime_, dt, true);
        fade_ += dt * speed_;
        if (fade_ >= fadeDuration_) {
            // The next state takes over with the time it has already played, so its motion carries
            // on without a jump.
            current_ = next_;
            time_ = nextTime_;
            next_ = -1;
        }
    }
    ApplyCurves();
    IKPass();
}

// ---------------------------------------------------------------- system

AnimatorSystem* AnimatorSystem::Get() {
    return Engine::Get().GetOrAddSystem<AnimatorSystem>(kOrderAnimation);
}

// Returns null when there is no engine or no system yet, and creates neither.
AnimatorSystem* AnimatorSystem::Find() {
    Engine* e = Engine::Current();
    return e ? e->GetSystem<AnimatorSystem>() : nullptr;
}

void AnimatorSystem::Add(Animator* a) {
    // A second entry would step the animator twice per frame.
    for (auto& r : animators_)
        if (r.get() == a) return;
    animators_.push_back(a);
}

void AnimatorSystem::Remove(Animator* a) {
    // Also clears out references whose animator is gone.
    animators_.erase(std::remove_if(animators_.begin(), animators_.end(),
                                    [a](const Ref<Animator>& r) { return !r || r.get() == a; }),
                     animators_.end());
}

void AnimatorSystem::AfterLateUpdate() {
    const float dt = Time::deltaTime();
    // A copy: an event or IK handler may add or remove animators.
    const auto list = animators_;
    // The copied list can name animators that a handler destroyed or disabled earlier in this
    // loop, so each is checked again just before its step.
    for (const Ref<Animator>& r : list)
        if (Animator* a = r.get(); a && a->isActiveAndEnabled()) a->StepAnimation(dt);
}

}  // namespace engine
