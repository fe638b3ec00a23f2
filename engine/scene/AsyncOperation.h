#pragma once
// A scene load or unload that finishes over later frames. Routines can wait on it
// (co_await op); it counts as done once isDone.
//
// A load reads and checks its file over a few frames with progress rising to 0.9, then waits
// there while allowSceneActivation is false. Once allowed, the scene comes in at the end of a
// frame: isDone, progress 1, then `completed`.
#include <memory>

#include "engine/core/Routine.h"
#include "engine/core/UnityEvent.h"

namespace engine {

class AsyncOperation : public YieldInstruction {
  public:
    bool isDone() const { return isDone_; }
    float progress() const { return progress_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void set_allowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    int priority() const { return priority_; }
    void set_priority(int p) { priority_ = p; }
    // True when the operation ended without doing its work (the reason was logged).
    bool failed() const { return failed_; }

    Action<AsyncOperation*> completed;

    bool keepWaiting() const override { return !isDone_; }

  private:
    friend class SceneSystem;

    bool isDone_ = false;
    float progress_ = 0.0f;
    bool allowSceneActivation_ = true;
    int priority_ = 0;
    bool failed_ = false;
};

}  // namespace engine
