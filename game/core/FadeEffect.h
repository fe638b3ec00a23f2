#pragma once
// The fade canvas "FadeCanvas": a black full-screen image that fades in, stays black, and
// fades out again in unscaled time, either around a message to a scene object (DoFade) or
// around a scene change (DoChangeScene, BackLastScene). One fade runs at a time.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class FadeEffect : public engine::MonoBehaviour {
    ENGINE_OBJECT(FadeEffect, engine::MonoBehaviour)
  public:
    engine::Ref<engine::Image> fader;
    // Receiver of the closing message, and the message.
    engine::Ref<engine::GameObject> mobj;
    std::string mfun;
    // Seconds of each fade, and seconds the screen stays black.
    float ftime = 0.5f;
    float keeptime = 0.2f;
    // The fade in progress; new fades are refused while it is alive.
    static engine::Ref<FadeEffect> single;
    std::string SceneName;
    // The scene shown when the last scene change through this class started.
    static inline std::string LastSceneName;

    static void DoFade(float ftime, engine::GameObject* messobj, const std::string& messfun,
                       float keeptime);
    static void DoChangeScene(const std::string& sceneName, float ftime, float keeptime);
    static void BackLastScene(float ftime, float keeptime);

    enum class Phase { In, Black, Out, Done };
    Phase phase() const { return phase_; }

    static void Reflect(engine::TypeBuilder<FadeEffect>& t);

  protected:
    void Update() override;

  private:
    static FadeEffect* Make(bool keep);
    void SetAlpha(float a);
    void Finish();

    bool changesScene_ = false;
    Phase phase_ = Phase::In;
    float elapsed_ = 0.0f;
};

}  // namespace game
