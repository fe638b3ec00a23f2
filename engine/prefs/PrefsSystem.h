#pragma once
// Ties the preference store to the frame: each frame's writes are committed at its end, and
// at once when the application pauses or quits.
#include "engine/core/EngineSystem.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine {

class PrefsSystem final : public EngineSystem {
public:
    void EndOfFrame() override { PlayerPrefs::CommitFrame(); }
    void OnApplicationPause(bool paused) override {
        if (paused) PlayerPrefs::Save();
    }
    void OnApplicationQuit() override { PlayerPrefs::Save(); }
};

}  // namespace engine
