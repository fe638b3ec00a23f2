#pragma once
// The designer data of an Animator: parameters, named states with their lengths and events,
// and the transitions between them, all plain records that template files fill.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/TypeInfo.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    ENGINE_RECORD(AnimatorControllerParameter)
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    static void Reflect(TypeBuilder<AnimatorControllerParameter>& t);
};

enum class AnimationEventParameter { None, String, Float, Int };

// Calls a method by name on the animator's object when the state's time passes `time`.
struct AnimationEvent {
    ENGINE_RECORD(AnimationEvent)
    float time = 0;  // seconds into the state
    std::string functionName;
    AnimationEventParameter parameter = AnimationEventParameter::None;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    static void Reflect(TypeBuilder<AnimationEvent>& t);
};

// One keyed value of a state: a component of the local position, rotation (Euler degrees) or
// scale of the animator's object or of a child by path, over the state's own seconds.
struct AnimationCurveBinding {
    ENGINE_RECORD(AnimationCurveBinding)
    std::string path;      // "" is the animator's own object
    std::string property;  // "localPosition.x", "localEulerAngles.y", "localScale.z", ...
    AnimationCurve curve;
    static void Reflect(TypeBuilder<AnimationCurveBinding>& t);
};

struct AnimatorState {
    ENGINE_RECORD(AnimatorState)
    std::string name;
    float length = 1.0f;  // seconds
    float speed = 1.0f;
    bool loop = true;
    std::vector<AnimationEvent> events;
    std::vector<AnimationCurveBinding> curves;
    static void Reflect(TypeBuilder<AnimatorState>& t);
};

enum class AnimatorConditionMode {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7
};

struct AnimatorCondition {
    ENGINE_RECORD(AnimatorCondition)
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    static void Reflect(TypeBuilder<AnimatorCondition>& t);
};

// From `from` (empty: from any state) to `to` once every condition holds and, with an exit
// time, once the state has played that far (normalised). Triggers it reads are used up.
struct AnimatorTransition {
    ENGINE_RECORD(AnimatorTransition)
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.1f;  // seconds of cross-fade
    static void Reflect(TypeBuilder<AnimatorTransition>& t);
};

// Humanoid goals and hints of the IK pass.
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarIKHint { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };

// The child (by path below the animator) that stands for a goal's end bone: the IK pass moves
// and turns it toward the goal by the goal's weights.
struct AnimatorIKBone {
    ENGINE_RECORD(AnimatorIKBone)
    AvatarIKGoal goal = AvatarIKGoal::LeftHand;
    std::string path;
    static void Reflect(TypeBuilder<AnimatorIKBone>& t);
};

void RegisterAnimatorRecords();

}  // namespace engine
