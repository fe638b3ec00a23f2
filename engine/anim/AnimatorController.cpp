/*
 * Describes the animator's records and enums to the reflection layer, pairing each member with the
 * string name it is known by there. Each Reflect only hands member pointers to its builder, so the
 * names must stay in step with the data written under them. RegisterAnimatorRecords then enters
 * the enums and records into the type registry, and RegisterAnimatorTypes calls it before
 * registering Animator itself.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Reflect.h"

namespace engine {

// All three defaults are described whatever the type is, so changing the type leaves the other
// values in place.
void AnimatorControllerParameter::Reflect(TypeBuilder<AnimatorControllerParameter>& t) {
    t.Field("name", &AnimatorControllerParameter::name)
        .Field("type", &AnimatorControllerParameter::type)
        .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat)
        .Field("defaultInt", &AnimatorControllerParameter::defaultInt)
        .Field("defaultBool", &AnimatorControllerParameter::defaultBool);
}

void AnimationEvent::Reflect(TypeBuilder<AnimationEvent>& t) {
    t.Field("time", &AnimationEvent::time)
        .Field("functionName", &AnimationEvent::functionName)
        .Field("parameter", &AnimationEvent::parameter)
        .Field("stringParameter", &AnimationEvent::stringParameter)
        .Field("floatParameter", &AnimationEvent::floatParameter)
        .Field("intParameter", &AnimationEvent::intParameter);
}

void AnimationCurveBinding::Reflect(TypeBuilder<AnimationCurveBinding>& t) {
    t.Field("path", &AnimationCurveBinding::path)
        .Field("property", &AnimationCurveBinding::property)
        .Field("curve", &AnimationCurveBinding::curve);
}

void AnimatorState::Reflect(TypeBuilder<AnimatorState>& t) {
    t.Field("name", &AnimatorState::name)
        .Field("length", &AnimatorState::length)
        .Field("speed", &AnimatorState::speed)
        .Field("loop", &AnimatorState::loop)
        .Field("events", &AnimatorState::events)
        .Field("curves", &AnimatorState::curves);
}

// The parameter is referred to by name, not index: reordering parameters is harmless, while
// renaming one means changing its conditions too.
void AnimatorCondition::Reflect(TypeBuilder<AnimatorCondition>& t) {
    t.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
}

// Exit time is normalised but duration is in seconds: in a state of length 2, exitTime 0.5 is
// reached 1 second in, while duration 0.5 is a half-second fade.
void AnimatorTransition::Reflect(TypeBuilder<AnimatorTransition>& t) {
    t.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration);
}

void AnimatorIKBone::Reflect(TypeBuilder<AnimatorIKBone>& t) {
    t.Field("goal", &AnimatorIKBone::goal).Field("path", &AnimatorIKBone::path);
}

void RegisterAnimatorRecords() {
    // The numbers repeat the enumerators' values by hand, gaps included, so a new or renumbered
    // enumerator needs the same change here.
    RegisterEnum<AnimatorControllerParameterType>(
        "AnimatorControllerParameterType", {{"Float", 1}, {"Int", 3}, {"Bool", 4}, {"Trigger", 9}});
    RegisterEnum<AnimationEventParameter>("AnimationEventParameter",
                                          {{"None", 0}, {"String", 1}, {"Float", 2}, {"Int", 3}});
    RegisterEnum<AnimatorConditionMode>(
        "AnimatorConditionMode",
        {{"If", 1}, {"IfNot", 2}, {"Greater", 3}, {"Less", 4}, {"Equals", 6}, {"NotEqual", 7}});
    // Animator masks goals and hints with 3 to index four slots; a fifth entry of value 4 would
    // share slot 0 with the first.
    RegisterEnum<AvatarIKGoal>(
        "AvatarIKGoal", {{"LeftFoot", 0}, {"RightFoot", 1}, {"LeftHand", 2}, {"RightHand", 3}});
    RegisterEnum<AvatarIKHint>(
        "AvatarIKHint", {{"LeftKnee", 0}, {"RightKnee", 1}, {"LeftElbow", 2}, {"RightElbow", 3}});
    // Records follow the enums they use, and element records come before the states and
    // transitions that hold lists of them.
    Register<AnimatorControllerParameter>();
    Register<AnimationEvent>();
    Register<AnimationCurveBinding>();
    Register<AnimatorState>();
    Register<AnimatorCondition>();
    Register<AnimatorTransition>();
    Register<AnimatorIKBone>();
}

}  // namespace engine
