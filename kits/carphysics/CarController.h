#pragma once
// The driving model of the game's road vehicles, crane truck and forklift: reads the pedal,
// steering and brake, runs a small engine with an automatic gearbox, and drives the car's
// wheel colliders (front steer, driven axle, brakes and hand brake). Every number that shapes
// how a car feels is a designer field of the vehicle's template; the defaults make a light
// truck that reaches 60 km/h in a few seconds, stops in about twenty metres and turns at city
// speeds without rolling over.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/UnityEvent.h"
#include "engine/physics/Rigidbody.h"
#include "kits/carphysics/CarInputSource.h"
#include "kits/carphysics/CarWheel.h"

namespace kits::carphysics {

class CarController : public engine::MonoBehaviour {
    ENGINE_OBJECT(CarController, engine::MonoBehaviour)
  public:
    CarController();
    ~CarController() override;

    // ---- designer fields ----
    // The player may drive it.
    bool canControl = true;
    bool runEngineAtAwake = true;
    std::vector<CarWheel> wheels;

    // Engine: peak torque (newton metres) and its speed range; the torque falls off toward
    // idle and toward the limiter.
    float engineTorque = 250.0f;
    float minEngineRPM = 900.0f;
    float peakTorqueRPM = 3500.0f;
    float maxEngineRPM = 6200.0f;
    // Gearbox: forward ratios from first, the reverse ratio, the axle ratio, and the engine
    // speeds at which the automatic box changes up and down.
    std::vector<float> gearRatios = {2.6f, 1.75f, 1.3f, 1.0f, 0.8f};
    float reverseGearRatio = 2.6f;
    float finalDriveRatio = 3.4f;
    float shiftUpRPM = 5400.0f;
    float shiftDownRPM = 2300.0f;
    // Top speed in km/h (the game writes speed + speedAdd x upgrade level).
    float maxspeed = 130.0f;

    // Steering: the largest wheel angle in degrees (the game writes handl + handlAdd x level),
    // narrowed with speed to highSpeedSteerAngle at highSpeedSteerAngleAtSpeed km/h, reached at
    // steerSpeed degrees per second.
    float steerAngle = 35.0f;
    float highSpeedSteerAngle = 8.0f;
    float highSpeedSteerAngleAtSpeed = 110.0f;
    float steerSpeed = 120.0f;

    // Brakes per wheel, hand brake per hand-brake wheel, and the drag of a closed throttle on
    // each driven wheel (so a car left alone rolls to a stop).
    float brakeTorque = 1400.0f;
    float handbrakeTorque = 3000.0f;
    float engineBrakeTorque = 120.0f;
    // Anti-lock brakes and traction control: a wheel that slips more than the threshold
    // (the wheel's forward slip) gets less brake or less drive that step.
    bool useABS = true;
    float absThreshold = 0.25f;
    bool useTCS = true;
    float tcsThreshold = 0.25f;

    // How far the chassis model leans under acceleration and in turns; the follow camera sets
    // them (1 in the first-person view, 4 otherwise).
    engine::Ref<engine::Transform> chassis;
    float chassisVerticalLean = 4.0f;
    float chassisHorizontalLean = 4.0f;

    // Engine sound: its pitch follows the engine speed.
    engine::Ref<engine::AudioClip> engineClip;
    float minEngineSoundPitch = 0.8f;
    float maxEngineSoundPitch = 1.8f;
    float engineSoundVolume = 1.0f;

    // ---- state, read each physics step ----
    // Km/h, the length of the body's velocity. The game sets it to 0 when control is lost; it
    // is measured again at the next step.
    float speed = 0.0f;
    float engineRPM = 0.0f;
    bool engineRunning = false;
    float gasInput = 0.0f;
    float brakeInput = 0.0f;
    float handbrakeInput = 0.0f;
    float steerInput = 0.0f;
    // 0 for first gear upward; -1 in reverse.
    int currentGear = 0;

    engine::Rigidbody* rigid() const { return rigid_.get(); }
    // Stops a running engine, starts a stopped one.
    void KillOrStartEngine();
    // Where the controls come from (the engine's axes by default).
    void SetInputSource(std::unique_ptr<CarInputSource> source);
    CarInputSource& inputSource() { return *input_; }

    // A sound source on a new child object `audioName` of `go`, for the vehicle's sounds
    // (engine, brake, indicators, rain). Without a clip it stays silent.
    static engine::AudioSource* CreateAudioSource(engine::GameObject* go,
                                                  const std::string& audioName, float minDistance,
                                                  float maxDistance, float volume,
                                                  engine::AudioClip* clip, bool loop, bool playNow,
                                                  bool destroyAfterFinished);
    // Heard with every source CreateAudioSource makes (the game's sound settings take them in).
    static engine::Action<engine::AudioSource*>& audioSourceCreated();

    static void Reflect(engine::TypeBuilder<CarController>& t);

  protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

  private:
    float TorqueAt(float rpm) const;
    // The ratio of the current gear; Shift has put currentGear in range.
    float GearRatio() const;
    float SteerLimit() const;
    void ReadInputs(float forwardSpeed);
    void Shift(float dt);
    void ApplyWheels(float dt);
    void LeanChassis(float dt, const engine::Vector3& acceleration);

    engine::Ref<engine::Rigidbody> rigid_;
    engine::Ref<engine::AudioSource> engineSound_;
    std::unique_ptr<CarInputSource> input_;
    float currentSteer_ = 0.0f;
    float shiftWait_ = 0.0f;
    float wheelRPM_ = 0.0f;  // engine speed the driven wheels turn it at, before limits
    bool reversing_ = false;
    engine::Vector3 lastVelocity_;
    engine::Vector3 lean_;
    engine::Quaternion chassisRest_ = engine::Quaternion::identity();
    bool chassisRestKnown_ = false;
};

}  // namespace kits::carphysics
