#pragma once
// A small animator: named states with lengths, parameters and transitions (AnimatorController
// records), Play and CrossFade, the current state on layer 0, animation events by method name,
// keyed curves that move, turn and scale the object and its children (blended during a
// cross-fade), and an IK pass that calls OnAnimatorIK on the object's behaviours. One layer.
// Animators run after LateUpdate (AnimatorSystem), on scaled time; the IK pass follows the
// curves, so goals have the last word.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    int nameHash() const { return shortNameHash; }
    float normalizedTime = 0;  // grows past 1 while a looping state repeats
    float length = 0;
    float speed = 1;
    bool loop = false;
    std::string name;
    bool IsName(std::string_view n) const;
};

class Animator : public Behaviour {
    ENGINE_OBJECT(Animator, Behaviour)
  public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorIKBone> ikBones;

    static int StringToHash(std::string_view name);

    float speed() const { return speed_; }
    void set_speed(float s) { speed_ = s; }

    // Jumps to a state (from normalizedTime, 0 when negative). An unknown state logs a warning.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = -1.0f);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = -1.0f);
    // Fades to a state over a share of the current state's length, or over seconds.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                              float normalizedTimeOffset = 0.0f);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int v);
    int GetInteger(std::string_view name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const { return (void)layer, next_ >= 0; }

    // IK, set from OnAnimatorIK.
    void SetIKPosition(AvatarIKGoal g, const Vector3& p) { ik_[Goal(g)].position = p; }
    void SetIKRotation(AvatarIKGoal g, const Quaternion& q) { ik_[Goal(g)].rotation = q; }
    void SetIKPositionWeight(AvatarIKGoal g, float w);
    void SetIKRotationWeight(AvatarIKGoal g, float w);
    Vector3 GetIKPosition(AvatarIKGoal g) const { return ik_[Goal(g)].position; }
    Quaternion GetIKRotation(AvatarIKGoal g) const { return ik_[Goal(g)].rotation; }
    float GetIKPositionWeight(AvatarIKGoal g) const { return ik_[Goal(g)].positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal g) const { return ik_[Goal(g)].rotationWeight; }
    void SetIKHintPosition(AvatarIKHint h, const Vector3& p) { hints_[Hint(h)].position = p; }
    void SetIKHintPositionWeight(AvatarIKHint h, float w);
    Vector3 GetIKHintPosition(AvatarIKHint h) const { return hints_[Hint(h)].position; }
    float GetIKHintPositionWeight(AvatarIKHint h) const { return hints_[Hint(h)].weight; }

    // One step of `dt` seconds (AnimatorSystem calls it each frame; tests may too).
    void StepAnimation(float dt);

    static void Reflect(TypeBuilder<Animator>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Param {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Goal_ {
        Vector3 position;
        Quaternion rotation = Quaternion::identity();
        float positionWeight = 0, rotationWeight = 0;
    };
    struct Hint_ {
        Vector3 position;
        float weight = 0;
    };
    static size_t Goal(AvatarIKGoal g) { return static_cast<size_t>(g) & 3; }
    static size_t Hint(AvatarIKHint h) { return static_cast<size_t>(h) & 3; }
    int FindState(std::string_view name) const;
    // The state's index, or -1 with a warning naming the caller.
    int FindStateOrWarn(std::string_view name, const char* caller);
    int FindParameter(std::string_view name) const;
    Param* ParamFor(std::string_view name, AnimatorControllerParameterType type);
    const Param* ParamFor(std::string_view name, AnimatorControllerParameterType type) const;
    void EnsureStarted();
    bool ConditionsHold(const AnimatorTransition& t) const;
    void CheckTransitions();
    void StartFade(int to, float seconds, float normalizedOffset);
    void Advance(int state, float& time, float dt, bool fireEvents);
    void FireEvent(const AnimationEvent& e);
    void ApplyCurves();
    void IKPass();
    AnimatorStateInfo Info(int state, float time) const;

    float speed_ = 1.0f;
    bool started_ = false;
    std::vector<Param> values_;  // by parameter index
    int current_ = -1;
    float time_ = 0;  // seconds into the current state
    int next_ = -1;   // state faded to, or -1
    float nextTime_ = 0;
    float fade_ = 0, fadeDuration_ = 0;
    std::array<Goal_, 4> ik_{};
    std::array<Hint_, 4> hints_{};
    std::vector<std::string> badProperties_;  // warned about once
};

}  // namespace engine
