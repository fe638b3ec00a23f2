#pragma once
// An engine service that takes part in the frame (physics, input, tweens, rendering,
// preferences). Systems run in the order of their `order` value (see FrameLoop.h).
namespace engine {

class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FixedStep() {}
    virtual void AfterFixedStep() {}
    virtual void PollInput() {}
    virtual void AfterLateUpdate() {}
    virtual void Render() {}
    virtual void EndOfFrame() {}
    // Before the objects of a scene are destroyed by an unload.
    virtual void OnSceneUnloading(Scene* scene) { (void)scene; }
    // Application pause, focus and quit, after the behaviours heard of it.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
};

// Well-known places in the system list.
enum SystemOrder {
    kOrderPhysics = 100,
    kOrderInput = 200,
    kOrderAudio = 300,
    kOrderTweens = 400,
    kOrderInterface = 500,
    kOrderAnimation = 550,
    kOrderRender = 600,
    kOrderPrefs = 900,
};

}  // namespace engine
