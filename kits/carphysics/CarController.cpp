/*
 * Drives a car from pedal and steering inputs through wheel colliders. Each physics step
 * FixedUpdate measures the speed, then reads the inputs, picks the gear and engine speed, sets
 * torque, brakes and steering on the wheels and leans the chassis. That order matters, since each
 * stage uses what the one before it stored. Update only turns engine speed and gas into sound.
 * Speeds compared with the pedal thresholds are in m/s, while the speed field is in km/h.
 */
#include "kits/carphysics/CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace kits::carphysics {

using engine::Vector3;

namespace {

// The finite check comes first because std::clamp would let a NaN through, and from there it would
// reach the wheel torques.
float Clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
float ClampAxis(float v) {
    return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
}
// An S-curve with a flat slope at both ends: 0.25 gives 0.156, 0.5 gives 0.5.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Pedal inputs this small count as released.
constexpr float kDeadZone = 0.01f;
// Below this speed (m/s) the pedal may change direction; above it, pressing against the
// motion brakes.
constexpr float kDirectionChangeSpeed = 1.0f;
// Seconds after a gear change before another is allowed, which keeps the box from hopping between
// two gears.
constexpr float kShiftPause = 0.4f;

}  // namespace

void CarWheel::Reflect(engine::TypeBuilder<CarWheel>& t) {
    t.Field("collider", &CarWheel::collider)
        .Field("steer", &CarWheel::steer)
        .Field("power", &CarWheel::power)
        .Field("handbrake", &CarWheel::handbrake);
}

CarController::CarController() : input_(std::make_unique<AxisCarInput>()) {}
CarController::~CarController() = default;

void CarController::Reflect(engine::TypeBuilder<CarController>& t) {
    t.Field("canControl", &CarController::canControl)
        .Field("runEngineAtAwake", &CarController::runEngineAtAwake)
        .Field("wheels", &CarController::wheels)
        .Field("engineTorque", &CarController::engineTorque)
        .Field("minEngineRPM", &CarController::minEngineRPM)
        .Field("peakTorqueRPM", &CarController::peakTorqueRPM)
        .Field("maxEngineRPM", &CarController::maxEngineRPM)
        .Field("gearRatios", &CarController::gearRatios)
        .Field("reverseGearRatio", &CarController::reverseGearRatio)
        .Field("finalDriveRatio", &CarController::finalDriveRatio)
        .Field("shiftUpRPM", &CarController::shiftUpRPM)
        .Field("shiftDownRPM", &CarController::shiftDownRPM)
        .Field("maxspeed", &CarController::maxspeed)
        .Field("steerAngle", &CarController::steerAngle)
        .Field("highSpeedSteerAngle", &CarController::highSpeedSteerAngle)
        .Field("highSpeedSteerAngleAtSpeed", &CarController::highSpeedSteerAngleAtSpeed)
        .Field("steerSpeed", &CarController::steerSpeed)
        .Field("brakeTorque", &CarController::brakeTorque)
        .Field("handbrakeTorque", &CarController::handbrakeTorque)
        .Field("engineBrakeTorque", &CarController::engineBrakeTorque)
        .Field("useABS", &CarController::useABS)
        .Field("absThreshold", &CarController::absThreshold)
        .Field("useTCS", &CarController::useTCS)
        .Field("tcsThreshold", &CarController::tcsThreshold)
        .Field("chassis", &CarController::chassis)
        .Field("chassisVerticalLean", &CarController::chassisVerticalLean)
        .Field("chassisHorizontalLean", &CarController::chassisHorizontalLean)
        .Field("engineClip", &CarController::engineClip)
        .Field("minEngineSoundPitch", &CarController::minEngineSoundPitch)
        .Field("maxEngineSoundPitch", &CarController::maxEngineSoundPitch)
        .Field("engineSoundVolume", &CarController::engineSoundVolume)
        .Method("KillOrStartEngine", &CarController::KillOrStartEngine);
}

void CarController::Awake() {
    rigid_ = GetComponentInParent<engine::Rigidbody>();
    engineRunning = runEngineAtAwake;
    if (wheels.empty()) {
        // A template without a wheel list: the wheels in front steer, those behind drive and
        // hold the hand brake.
        for (engine::WheelCollider* w : GetComponentsInChildren<engine::WheelCollider>(true)) {
            CarWheel cw;
            cw.collider = w;
            // Measured in the car's own space, so the result does not depend on how the car is
            // turned in the scene. A wheel exactly at z 0 counts as rear.
            const bool front = transform()->InverseTransformPoint(w->transform()->position()).z > 0;
            cw.steer = front;
            cw.power = !front;
            cw.handbrake = !front;
            wheels.push_back(cw);
        }
    }
    // Created at volume 0; Update sets the real volume and pitch once the engine runs.
    if (engineClip)
        engineSound_ = CreateAudioSource(gameObject(), "engineSound", 5.0f, 100.0f, 0.0f,
                                         engineClip.get(), true, engineRunning, false);
    // Starts from the present velocity so that a car spawned in motion does not show a false jolt
    // of acceleration in its first step.
    if (rigid_) lastVelocity_ = rigid_->velocity();
}

// Null brings back the axis input. input_ is therefore not null after this call, which ReadInputs
// relies on when it dereferences it.
void CarController::SetInputSource(std::unique_ptr<CarInputSource> source) {
    input_ = source ? std::move(source) : std::make_unique<AxisCarInput>();
}

// Only flips the flag: the next Shift lets the engine speed fall towards 0 or rise again,
// ApplyWheels cuts or allows drive, and Update stops or starts the sound.
void CarController::KillOrStartEngine() {
    engineRunning = !engineRunning;
}

// The curve gives 60% of engineTorque at the minimum RPM, 100% at the peak and 65% at the maximum.
// With a minimum of 1000 and a peak of 4000, 2500 RPM lies halfway and gives 0.6 + 0.4 * 0.5 =
// 80%.
float CarController::TorqueAt(float rpm) const {
    float factor;
    if (rpm <= peakTorqueRPM) {
        // At least 1, so equal or swapped RPM settings cannot cause a division by zero.
        const float span = std::max(1.0f, peakTorqueRPM - minEngineRPM);
        factor = 0.6f + 0.4f * Smooth((rpm - minEngineRPM) / span);
    } else {
        const float span = std::max(1.0f, maxEngineRPM - peakTorqueRPM);
        factor = 1.0f - 0.35f * std::clamp((rpm - peakTorqueRPM) / span, 0.0f, 1.0f);
    }
    return engineTorque * factor;
}

// Needs currentGear to be a valid index or negative; Shift ensures this by filling an empty ratio
// list and clamping the gear before it calls here.
float CarController::GearRatio() const {
    return currentGear < 0 ? reverseGearRatio : gearRatios[static_cast<size_t>(currentGear)];
}

// Narrows the steering as the car speeds up. With 40 degrees at rest and 10 at 100 km/h, a speed
// of 50 allows 25. A reference speed of 0 or less applies the high-speed angle at once, and the
// min keeps that angle from exceeding the normal one.
float CarController::SteerLimit() const {
    const float t = highSpeedSteerAngleAtSpeed > 0
                        ? std::clamp(speed / highSpeedSteerAngleAtSpeed, 0.0f, 1.0f)
                        : 1.0f;
    return steerAngle + (std::min(highSpeedSteerAngle, steerAngle) - steerAngle) * t;
}

void CarController::ReadInputs(float forwardSpeed) {
    // Without control the pedals read as released, but reversing_ keeps its value, so the gear
    // direction does not change.
    if (!canControl) {
        gasInput = brakeInput = handbrakeInput = steerInput = 0.0f;
        return;
    }
    const float pedal = ClampAxis(input_->Throttle());
    steerInput = ClampAxis(input_->Steering());
    handbrakeInput = Clamp01(input_->Handbrake());
    float brake = Clamp01(input_->Brake());
    float gas = 0.0f;
    // The pedal's sign is a wanted direction, not simply gas or brake. At 10 m/s forwards a pedal
    // of -0.5 gives brake 0.5 and no gas; once the car is down to 1 m/s the same pedal sets
    // reversing_ and gives gas 0.5.
    if (pedal > kDeadZone) {
        if (forwardSpeed < -kDirectionChangeSpeed) {
            // The stronger of the brake input and the opposing pedal counts; they are not added.
            brake = std::max(brake, pedal);
        } else {
            reversing_ = false;
            gas = pedal;
        }
    } else if (pedal < -kDeadZone) {
        if (forwardSpeed > kDirectionChangeSpeed) {
            brake = std::max(brake, -pedal);
        } else {
            reversing_ = true;
            gas = -pedal;
        }
    }
    gasInput = gas;
    brakeInput = brake;
}

void CarController::Shift(float dt) {
    float wheelRpm = 0.0f;
    int driven = 0;
    for (const CarWheel& w : wheels)
        if (w.power && w.collider) {
            // Absolute values, so that reversing also yields a positive engine speed.
            wheelRpm += std::abs(w.collider->rpm());
            ++driven;
        }
    if (driven > 0) wheelRpm /= static_cast<float>(driven);
    if (gearRatios.empty()) gearRatios.push_back(1.0f);
    if (reversing_) {
        currentGear = -1;
    } else {
        // Leaving reverse, the clamp lifts -1 to 0, the first forward gear. It also pulls the gear
        // back in range if the ratio list has become shorter.
        currentGear = std::clamp(currentGear, 0, static_cast<int>(gearRatios.size()) - 1);
    }
    // The engine speed the driven wheels would impose: 500 wheel RPM with a ratio of 2 and a final
    // drive of 4 gives 4000.
    wheelRPM_ = wheelRpm * std::abs(GearRatio()) * finalDriveRatio;

    // The clutch lets the engine run above the wheels' speed when pulling away.
    float target =
        std::max(wheelRPM_, minEngineRPM + gasInput * (peakTorqueRPM - minEngineRPM) * 0.5f);
    target = std::min(target, maxEngineRPM);
    if (!engineRunning) target = 0.0f;
    // Closes a share of the gap each step, 20% at a 0.02 s step. The cap at 1 stops a long step
    // from overshooting the target.
    engineRPM += (target - engineRPM) * std::min(1.0f, 10.0f * dt);

    shiftWait_ -= dt;
    if (shiftWait_ > 0 || currentGear < 0) return;
    const int top = static_cast<int>(gearRatios.size()) - 1;
    // Shifts are judged by wheelRPM_, not engineRPM, which lags behind and is raised by the gas at
    // low speed. At most one gear changes per call.
    if (wheelRPM_ > shiftUpRPM && currentGear < top) {
        ++currentGear;
        shiftWait_ = kShiftPause;
    } else if (wheelRPM_ < shiftDownRPM && currentGear > 0) {
        --currentGear;
        shiftWait_ = kShiftPause;
    }
}

void CarController::ApplyWheels(float dt) {
    int driven = 0;
    for (const CarWheel& w : wheels)
        if (w.power && w.collider) ++driven;
    float torque = 0.0f;
    if (engineRunning && gasInput > 0 && driven > 0 && speed < maxspeed &&
        wheelRPM_ < maxEngineRPM) {
        // The torque is multiplied through the gearing and split evenly between the driven wheels.
        // Using at least minEngineRPM keeps some pull while the engine is still spinning up from
        // 0.
        torque = TorqueAt(std::max(engineRPM, minEngineRPM)) * gasInput * GearRatio() *
                 finalDriveRatio / static_cast<float>(driven);
        // Fades over the last 5 km/h: with a maxspeed of 200, a speed of 198 leaves 0.4 of the
        // torque.
        torque *= std::clamp((maxspeed - speed) / 5.0f, 0.0f, 1.0f);  // ease into the top speed
        // The direction comes from this sign, so reverseGearRatio has to be positive for the car
        // to go backwards.
        if (currentGear < 0) torque = -torque;
    }
    // Turns by at most steerSpeed * dt per step, so a sudden full input does not snap the wheels
    // over.
    currentSteer_ =
        engine::Mathf::MoveTowards(currentSteer_, steerInput * SteerLimit(), steerSpeed * dt);
    for (const CarWheel& w : wheels) {
        engine::WheelCollider* c = w.collider.get();
        if (!c) continue;
        engine::WheelHit hit;
        const bool grounded = c->GetGroundHit(hit);
        float drive = w.power ? torque : 0.0f;
        // Catches slip against the drive direction, whichever sign the drive has. With a threshold
        // of 0.4, a slip of -0.6 and a drive of 300, -180 is below -120 and the torque is halved.
        if (useTCS && grounded && drive != 0.0f &&
            hit.forwardSlip * drive < -tcsThreshold * std::abs(drive))
            drive *= 0.5f;
        c->set_motorTorque(drive);
        float brake = brakeTorque * brakeInput;
        // Comes before the hand brake is added, so only the foot brake is eased and the hand brake
        // can still lock its wheels.
        if (useABS && grounded && std::abs(hit.forwardSlip) > absThreshold) brake *= 0.3f;
        if (w.handbrake) brake += handbrakeTorque * handbrakeInput;
        // Engine braking acts only when neither gas nor another brake does. It does not depend on
        // engineRunning, so a car with its engine off slows down too.
        if (w.power && gasInput <= kDeadZone && brake <= 0.0f) brake = engineBrakeTorque;
        c->set_brakeTorque(brake);
        c->set_steerAngle(w.steer ? currentSteer_ : 0.0f);
    }
}

void CarController::LeanChassis(float dt, const Vector3& acceleration) {
    engine::Transform* c = chassis.get();
    if (!c) return;
    // The rest pose is taken once, before the first lean is written; taken later it would include
    // a lean and the body would drift.
    if (!chassisRestKnown_) {
        chassisRest_ = c->localRotation();
        chassisRestKnown_ = true;
    }
    const Vector3 local = transform()->InverseTransformDirection(acceleration);
    // Speeding up pitches the body one way, braking the other, and sideways acceleration rolls it.
    // A forward 10 m/s² with a vertical lean of 4 gives -6 degrees; the limit is 8 either way.
    const Vector3 target(std::clamp(-local.z * chassisVerticalLean * 0.15f, -8.0f, 8.0f), 0.0f,
                         std::clamp(local.x * chassisHorizontalLean * 0.15f, -8.0f, 8.0f));
    lean_ = Vector3::Lerp(lean_, target, std::min(1.0f, 5.0f * dt));
    c->set_localRotation(chassisRest_ * engine::Quaternion::Euler(lean_));
}

void CarController::FixedUpdate() {
    if (!rigid_) rigid_ = GetComponentInParent<engine::Rigidbody>();
    engine::Rigidbody* rb = rigid_.get();
    if (!rb) return;
    const float dt = engine::Time::deltaTime();
    const Vector3 v = rb->velocity();
    speed = v.magnitude() * 3.6f;
    // The signed speed along the car's nose, in m/s; the speed field has no sign and could not
    // tell forwards from backwards.
    ReadInputs(Vector3::Dot(v, transform()->forward()));
    Shift(dt);
    ApplyWheels(dt);
    // Acceleration is the velocity change over the step, so a step of zero length is left out to
    // avoid dividing by 0.
    if (dt > 0) LeanChassis(dt, (v - lastVelocity_) / dt);
    lastVelocity_ = v;
}

void CarController::Update() {
    engine::AudioSource* s = engineSound_.get();
    if (!s) return;
    if (!engineRunning) {
        if (s->isPlaying()) s->Stop();
        return;
    }
    if (!s->isPlaying()) s->Play();
    const float span = std::max(1.0f, maxEngineRPM - minEngineRPM);
    const float t = std::clamp((engineRPM - minEngineRPM) / span, 0.0f, 1.0f);
    s->set_pitch(minEngineSoundPitch + (maxEngineSoundPitch - minEngineSoundPitch) * t);
    // An idling engine is heard at 40% of the set volume, full gas at 100%.
    s->set_volume(engineSoundVolume * (0.4f + 0.6f * gasInput));
}

void CarController::OnDisable() {
    // Left alone, the car coasts on its engine brake rather than driving off.
    for (const CarWheel& w : wheels)
        if (engine::WheelCollider* c = w.collider.get()) {
            c->set_motorTorque(0.0f);
            c->set_brakeTorque(w.power ? engineBrakeTorque : 0.0f);
        }
    // Update's volume and other readers of these fields would otherwise keep the last pedal
    // positions.
    gasInput = brakeInput = handbrakeInput = 0.0f;
}

// One action shared by every car, built on first use. It outlives the cars, so a listener has to
// remove itself before it goes away.
engine::Action<engine::AudioSource*>& CarController::audioSourceCreated() {
    static engine::Action<engine::AudioSource*> action;
    return action;
}

engine::AudioSource* CarController::CreateAudioSource(
    engine::GameObject* go, const std::string& audioName, float minDistance, float maxDistance,
    float volume, engine::AudioClip* clip, bool loop, bool playNow, bool destroyAfterFinished) {
    if (!go) return nullptr;
    auto* holder = engine::GameObject::Create(audioName);
    holder->transform()->SetParent(go->transform(), false);
    holder->transform()->SetLocalPositionAndRotation(Vector3::zero(),
                                                     engine::Quaternion::identity());
    auto* source = holder->AddComponent<engine::AudioSource>();
    source->set_playOnAwake(false);
    source->set_minDistance(minDistance);
    source->set_maxDistance(maxDistance);
    source->set_volume(volume);
    source->set_clip(clip);
    source->set_loop(loop);
    source->set_spatialBlend(1.0f);
    if (playNow) source->Play();
    // The holder goes after one clip length even if the source loops. Without a clip there is no
    // length to wait for, so it stays.
    if (destroyAfterFinished && clip) engine::Object::Destroy(holder, clip->length());
    // Raised last, so listeners receive a fully configured source, which may already be playing.
    audioSourceCreated().Invoke(source);
    return source;
}

}  // namespace kits::carphysics
