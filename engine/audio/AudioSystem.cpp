/*
 * Links the enabled audio sources to the mixer inside the current backend. Sources start, stop and
 * seek voices through it as calls come in. Once a frame, AfterLateUpdate passes the sources'
 * settings to their voices, lets the backend advance, then reads positions and finished voices
 * back. Each mixer call is made under an AudioLock, and code already holding the lock must not
 * call StartVoice, StopVoice or SeekVoice, which take it themselves.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// Snapshot of the listener, taken once for a whole Sync so that its sources are placed against the
// same ear. The defaults serve scenes without a listener.
struct AudioSystem::Ear {
    Vector3 position;
    Vector3 right = Vector3::right();
    float volume = 1.0f;
    bool paused = false;
};

AudioSystem::AudioSystem() {
    // The null backend goes in first, so there is a working backend in headless runs and when the
    // sound device does not open.
    backend_ = std::make_unique<NullAudioBackend>();
    backend_->Open();
    Engine* e = Engine::Current();
    if (e && !e->headless()) UseBackend(std::make_unique<SdlAudioBackend>());
}

AudioSystem::~AudioSystem() {
    if (backend_) backend_->Close();
    // The listener's volume and pause are global: the next engine starts from the defaults.
    AudioListener::set_volume(1.0f);
    AudioListener::set_pause(false);
}

AudioSystem* AudioSystem::Get() {
    return Engine::Get().GetOrAddSystem<AudioSystem>(kOrderAudio);
}

// Null when there is no engine or the system has not been added yet; unlike Get, it adds nothing.
AudioSystem* AudioSystem::Find() {
    Engine* e = Engine::Current();
    return e ? e->GetSystem<AudioSystem>() : nullptr;
}

NullAudioBackend* AudioSystem::nullBackend() {
    return dynamic_cast<NullAudioBackend*>(backend_.get());
}

bool AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return false;
    // The new backend must open before the old one is closed, so a failure leaves the current one
    // running.
    if (!backend->Open()) {
        Debug::LogWarning("Audio: no sound device (" + backend->lastError() +
                          "); playing silently");
        return false;
    }
    // Voices of the old backend do not carry over: sources that played start afresh.
    backend_->Close();
    backend_ = std::move(backend);
    for (auto& r : sources_) {
        AudioSource* s = r.get();
        if (!s) continue;
        // An id from the old mixer would mean nothing in the new one, or name a different voice.
        s->voice_ = 0;
        s->oneShots_.clear();
        s->playing_ = false;
    }
    return true;
}

void AudioSystem::Add(AudioSource* s) {
    // A source listed twice would have its delay counted down twice a frame.
    for (auto& r : sources_)
        if (r.get() == s) return;
    sources_.push_back(s);
}

void AudioSystem::Remove(AudioSource* s) {
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(),
                                  [s](const Ref<AudioSource>& r) { return !r || r.get() == s; }),
                   sources_.end());
}

AudioSystem::Ear AudioSystem::Listener() const {
    Ear ear;
    if (AudioListener* l = AudioListener::Current()) {
        Transform* t = l->transform();
        ear.position = t->position();
        ear.right = t->right();
    }
    ear.volume = AudioListener::volume();
    ear.paused = AudioListener::pause();
    return ear;
}

VoiceControl AudioSystem::ControlFor(const AudioSource& s, const Ear& ear, float volumeScale,
                                     bool loop) const {
    VoiceControl c;
    // Mute only brings the volume to 0; the voice is neither stopped nor paused. Otherwise the
    // factors multiply: source 0.5, one-shot scale 0.8 and listener 0.5 give 0.2 before
    // Spatialize.
    const float volume = s.mute_ ? 0.0f : s.volume_ * volumeScale * ear.volume;
    StereoGain g = Spatialize(volume, s.spatialBlend_, s.minDistance_, s.maxDistance_,
                              s.transform()->position(), ear.position, ear.right);
    c.gainLeft = g.left;
    c.gainRight = g.right;
    c.pitch = s.pitch_;
    c.loop = loop;
    c.paused = s.paused_ || ear.paused;
    return c;
}

uint32_t AudioSystem::StartVoice(AudioSource& s, AudioClip& clip, double startFrame,
                                 float volumeScale, bool loop) {
    // Sharing the pointer keeps these samples alive and unchanged for the voice even if SetData
    // gives the clip new ones.
    ClipSamples samples{clip.sharedData(), clip.channels(), clip.frequency()};
    // Worked out now so that the voice starts with its proper gains instead of waiting for the
    // next Sync.
    const VoiceControl control = ControlFor(s, Listener(), volumeScale, loop);
    AudioLock lock(*backend_);
    return backend_->mixer().Start(samples, startFrame, control);
}

void AudioSystem::StopVoice(uint32_t voice) {
    if (!voice) return;
    AudioLock lock(*backend_);
    backend_->mixer().Stop(voice);
}

void AudioSystem::SeekVoice(uint32_t voice, double frame) {
    if (!voice) return;
    AudioLock lock(*backend_);
    backend_->mixer().Seek(voice, frame);
}

void AudioSystem::Emit(AudioEventKind kind, const AudioSource& s, const AudioClip* clip,
                       float volumeScale) {
    AudioEvent e;
    e.kind = kind;
    e.clip = clip ? clip->name() : std::string();
    e.source = s.gameObject() ? s.gameObject()->name() : std::string();
    e.spatial = s.spatialBlend_ > 0.0f;
    e.position = s.transform() ? s.transform()->position() : Vector3();
    // Mute and the listener's volume are left out, so this can differ from what is heard.
    e.volume = s.volume_ * volumeScale;
    e.pitch = s.pitch_;
    e.frame = Time::frameCount();
    backend_->OnEvent(e);
}

void AudioSystem::Sync(const Ear& ear, float dt) {
    std::vector<AudioSource*> toStart;
    {
        AudioLock lock(*backend_);
        Mixer& m = backend_->mixer();
        for (auto& r : sources_) {
            AudioSource* s = r.get();
            if (!s) continue;
            // The delay runs only while neither the source nor the listener is paused. With 0.05 s
            // left and a dt of 0.02 the clip starts on the third frame.
            if (s->delay_ >= 0.0f && !s->paused_ && !ear.paused) {
                s->delay_ -= dt;
                if (s->delay_ <= 0.0f) toStart.push_back(s);
            }
            if (s->voice_) m.Set(s->voice_, ControlFor(*s, ear, 1.0f, s->loop_));
            for (auto& o : s->oneShots_)
                m.Set(o.voice, ControlFor(*s, ear, o.volumeScale, false));
        }
    }
    // Delayed starts run outside the lock: starting takes it again.
    for (AudioSource* s : toStart) {
        // A delay that ended at exactly 0 would still pass the >= 0 test next frame and start the
        // clip again.
        s->delay_ = -1.0f;
        s->StartClip();
    }
}

void AudioSystem::ReadBack() {
    AudioLock lock(*backend_);
    Mixer& m = backend_->mixer();
    for (auto& r : sources_) {
        AudioSource* s = r.get();
        if (!s) continue;
        if (s->voice_) {
            const double pos = m.Position(s->voice_);
            // The mixer's negative position marks a voice that is over; the source then returns to
            // its stopped state.
            if (pos < 0) {
                // Played to its end.
                s->voice_ = 0;
                s->voiceClip_ = nullptr;
                s->playing_ = false;
                s->paused_ = false;
                s->time_ = 0;
            } else if (AudioClip* c = s->voiceClip_.get()) {
                // Frames are divided by the rate of the clip being played: frame 22050 at 44100 Hz
                // is 0.5 s.
                s->time_ = static_cast<float>(pos / c->frequency());
            }
        }
        auto& shots = s->oneShots_;
        // Finished one-shots are dropped, so Stop does not report them and Sync no longer sets
        // them.
        shots.erase(
            std::remove_if(shots.begin(), shots.end(),
                           [&](const AudioSource::OneShot& o) { return !m.Active(o.voice); }),
            shots.end());
    }
}

void AudioSystem::AfterLateUpdate() {
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(),
                                  [](const Ref<AudioSource>& r) { return !r; }),
                   sources_.end());
    // Sync comes before Advance so that a backend mixing there uses this frame's settings, and
    // ReadBack comes last to catch voices that ended during it. The unscaled delta keeps sound and
    // delays running at a time scale of 0.
    const Ear ear = Listener();
    const float dt = Time::unscaledDeltaTime();
    Sync(ear, dt);
    backend_->Advance(dt);
    ReadBack();
}

void AudioSystem::OnApplicationQuit() {
    AudioLock lock(*backend_);
    // Ends the voices in the mixer without touching the sources' own fields.
    backend_->mixer().StopAll();
}

}  // namespace engine
