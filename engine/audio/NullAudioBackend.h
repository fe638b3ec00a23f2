#pragma once
// The backend of headless runs and tests: no device. The mixer is moved on by the game's
// frames, and every event is kept so that tests can ask what played.
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
  public:
    NullAudioBackend() { mixer_.set_outputRate(22050); }
    const char* name() const override { return "null"; }
    bool Open() override { return open_ = true; }
    void Close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    void Advance(double seconds) override;
    void OnEvent(const AudioEvent& e) override { events_.push_back(e); }

    const std::vector<AudioEvent>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    // The first or last event of a kind for a clip (any clip when empty); null when none.
    const AudioEvent* First(AudioEventKind kind, std::string_view clip = {}) const;
    const AudioEvent* Last(AudioEventKind kind, std::string_view clip = {}) const;
    int Count(AudioEventKind kind, std::string_view clip = {}) const;
    // Loudest sample of each side in the last Advance.
    float lastPeakLeft() const { return peakLeft_; }
    float lastPeakRight() const { return peakRight_; }

  private:
    bool open_ = false;
    double pending_ = 0;
    std::vector<float> scratch_;
    std::vector<AudioEvent> events_;
    float peakLeft_ = 0, peakRight_ = 0;
};

}  // namespace engine
