/*
 * Drives a fade canvas from a static request to its own destruction. DoFade and DoChangeScene
 * build the canvas through Make and then fill in its fields; Update steps phase_ through In,
 * Black, Out and Done, using elapsed_ as the clock of the current phase. A scene change happens at
 * full black, while a message is sent by Finish after the screen has cleared. The static single is
 * the lock: while it refers to a live fade, new requests return without effect.
 */
#include "game/core/FadeEffect.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

namespace game {

engine::Ref<FadeEffect> FadeEffect::single;

void FadeEffect::Reflect(engine::TypeBuilder<FadeEffect>& t) {
    t.Field("fader", &FadeEffect::fader)
        .Field("mobj", &FadeEffect::mobj)
        .Field("mfun", &FadeEffect::mfun)
        .Field("ftime", &FadeEffect::ftime)
        .Field("keeptime", &FadeEffect::keeptime)
        .Field("SceneName", &FadeEffect::SceneName);
}

FadeEffect* FadeEffect::Make(bool keep) {
    auto* prefab = engine::Resources::Load<engine::GameObject>("FadeCanvas");
    if (!prefab) {
        engine::Debug::LogError("FadeEffect: the template \"FadeCanvas\" is missing");
        return nullptr;
    }
    engine::GameObject* go = engine::Object::Instantiate(prefab);
    go->set_name("FadeCanvas");
    // A scene change must keep the canvas, since it would otherwise go with the old scene while
    // black and the fade out would not run.
    if (keep) engine::Object::DontDestroyOnLoad(go);
    auto* fade = go->GetComponent<FadeEffect>();
    if (!fade) fade = go->AddComponent<FadeEffect>();
    single = fade;
    fade->SetAlpha(0.0f);
    return fade;
}

void FadeEffect::DoFade(float ftime, engine::GameObject* messobj, const std::string& messfun,
                        float keeptime) {
    if (single) return;
    FadeEffect* fade = Make(false);
    if (!fade) {
        // No canvas to fade: the receiver still gets its message, as it would after the fade.
        if (messobj) messobj->SendMessage(messfun);
        return;
    }
    fade->ftime = ftime;
    fade->keeptime = keeptime;
    fade->mobj = messobj;
    fade->mfun = messfun;
}

void FadeEffect::DoChangeScene(const std::string& sceneName, float ftime, float keeptime) {
    if (single) return;
    FadeEffect* fade = Make(true);
    // Recorded only past the check of single, so a refused request leaves the name for
    // BackLastScene untouched; it must be read before LoadScene changes the active scene.
    LastSceneName = engine::SceneManager::GetActiveScene()->name();
    if (!fade) {
        engine::SceneManager::LoadScene(sceneName);
        return;
    }
    fade->ftime = ftime;
    fade->keeptime = keeptime;
    fade->SceneName = sceneName;
    fade->changesScene_ = true;
}

void FadeEffect::BackLastScene(float ftime, float keeptime) {
    // A copy: the move below overwrites the remembered name.
    const std::string target = LastSceneName;
    DoChangeScene(target, ftime, keeptime);
}

void FadeEffect::SetAlpha(float a) {
    if (!fader) return;
    engine::Color c(0, 0, 0, a);
    fader->set_color(c);
}

void FadeEffect::Update() {
    elapsed_ += engine::Time::unscaledDeltaTime();
    switch (phase_) {
        case Phase::In:
            // With ftime 0.5 and 0.2 seconds elapsed alpha is 0.4; a zero ftime skips the division
            // and goes black at once.
            SetAlpha(ftime > 0 ? std::min(1.0f, elapsed_ / ftime) : 1.0f);
            if (elapsed_ < ftime) return;
            elapsed_ = 0;
            SetAlpha(1.0f);
            if (changesScene_) {
                engine::SceneManager::LoadScene(SceneName);
            } else if (!mobj) {
                // The receiver went while the screen was going black. Staying black would
                // leave the player looking at nothing, so fade back without the message.
                engine::Debug::LogWarning("FadeEffect: the receiver of \"" + mfun +
                                          "\" is gone; fading back without it");
                phase_ = Phase::Out;
                return;
            }
            phase_ = Phase::Black;
            return;
        case Phase::Black:
            if (elapsed_ < keeptime) return;
            elapsed_ = 0;
            phase_ = Phase::Out;
            return;
        case Phase::Out:
            // Mirrors the fade in: with ftime 0.5, 0.2 seconds elapsed gives alpha 0.6.
            SetAlpha(ftime > 0 ? std::max(0.0f, 1.0f - elapsed_ / ftime) : 0.0f);
            if (elapsed_ < ftime) return;
            SetAlpha(0.0f);
            Finish();
            return;
        case Phase::Done:
            return;
    }
}

void FadeEffect::Finish() {
    // Done is set first, so an Update that still reaches this object before its destruction does
    // nothing.
    phase_ = Phase::Done;
    if (!changesScene_ && !mfun.empty()) {
        if (engine::GameObject* target = mobj.get())
            target->SendMessage(mfun);
        else
            engine::Debug::LogWarning("FadeEffect: the receiver of \"" + mfun + "\" is gone");
    }
    // Once the canvas is gone, single no longer counts as set and the next fade can start.
    engine::Object::Destroy(gameObject());
}

}  // namespace game
