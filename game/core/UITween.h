#pragma once
// A named interface tween: one animation of one kind (position, scale, rotation, rectangle
// size or colour) on its element, with a show leg (show-start to show-target), a hide leg
// (show-target to hide) and three instant setters. Every enabled instance is listed in one
// registry, so any screen shows, hides or sets all pieces of a panel with one call by name
// (UITween::ShowTween("Pause")). After a leg's delay the element's object gets "VESKUIShow" or
// "VESKUIHide" for its interface sounds; the end of a leg may drive another name.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "kits/tween/Ease.h"
#include "kits/tween/Tween.h"
#include "kits/tween/TweenCore.h"

namespace engine {
class Graphic;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace game {

class UITween : public engine::MonoBehaviour {
    ENGINE_OBJECT(UITween, engine::MonoBehaviour)
  public:
    enum UITweenType {
        uiPosition = 0,
        uiScale = 1,
        uiRotate = 2,
        uiRectTransfrom = 3,
        uiColor = 4,
    };

    bool showDebug = false;
    UITweenType tweenType = uiPosition;
    std::string tweenName;
    float showTime = 0.5f;
    float hideTime = 0.5f;
    float showDelayTime = 0;
    float hideDelayTime = 0;
    kits::tween::Ease showEase = kits::tween::Ease::Linear;
    bool useShowAnmation = false;
    bool useHideAnmation = false;
    engine::AnimationCurve showAnimationCurve;
    engine::AnimationCurve hideAnimationgCurve;
    kits::tween::Ease hideEase = kits::tween::Ease::Linear;
    // Legs, sound messages and chain delays go on at time scale 0 (pause and end screens).
    bool ignoreTimeScale = true;
    int showLoopTime = 1;  // -1: endless
    kits::tween::LoopType showLoopType = kits::tween::LoopType::Restart;
    int hideLoopTime = 1;
    kits::tween::LoopType hideLoopType = kits::tween::LoopType::Restart;
    bool autoPlay = false;
    bool autoPlayThisID = false;
    bool isTweening = false;
    // Legs add their end value to where the property stands; no first value is applied.
    bool isRelated = false;
    bool isTransfromPosition = false;
    bool isSprite = false;
    bool isShow = false;
    bool isHide = false;
    bool useTweenOverCall = false;
    std::string ShowOverNextIDToPlayer;
    std::string HideOverNextIDToPlayer;
    float ShowOverNextIDToPlayerDelay = 0;
    float HideOverNextIDToPlayerDelay = 0;
    bool showOverIsUseShow = true;
    bool HideOverIsUseShow = true;
    engine::Vector3 showStartPosition, showTargetPosition, hidePosition;
    engine::Vector3 showStartAngle, showTargetAngle, hideAngle;
    engine::Vector3 showStartScale, showTargetScale, hideScale;
    engine::Vector2 showStartSize, showTargetSize, hideSize;
    engine::Color showStartColor, showTargetColor, hideColor;
    bool hideActive = false;
    bool showActive = true;
    // Switched on at the start of every leg and set to showActive or hideActive once the
    // state settles.
    engine::Ref<engine::GameObject> rootTarget;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Graphic> image;

    // Every enabled instance, in the order they were enabled, each once.
    static std::vector<engine::Ref<UITween>> totalTweenList;

    // By name over the registry; an empty id does nothing. Every match in registry order,
    // also instances enabled during the walk; none is passed over when instances leave it.
    static void ShowTween(const std::string& tweenId);
    static void HideTween(const std::string& tweenId);
    static void SetTweenShow(const std::string& tweenId);
    static void SetTweenTarget(const std::string& tweenId);
    static void SetTweenHide(const std::string& tweenId);
    static bool GetIsTweening(const std::string& tweenId);
    static void AddTweenToList(UITween* item);
    static void RemoveTweenFromList(UITween* item);

    void Show();
    void Hide();
    // At once, absolute even for relative legs: stop the kind's tweens (theirs and anyone
    // else's on that target, without completing them) and write the value.
    void SetShow();
    void SetTarget();
    void SetHide();
    void ShowAllThisName();
    void HideAllThisName();
    void ShowUIByName();
    void HideUIByName();
    engine::RectTransform* GetRectTrandform();
    engine::Graphic* GetImage();
    engine::SpriteRenderer* GetSpriteRender();

    static void Reflect(engine::TypeBuilder<UITween>& t);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    // The three values of a kind: show-start, show-target and hide.
    enum class Point { Start, Target, Hidden };
    struct Values {
        engine::Vector3 vector3;
        engine::Vector2 size;
        engine::Color color;
    };

    void SetActive();
    void TweenOver();
    void ShowOverPlayNextTween();
    void HideOverPlayNextTween();
    void LogActionEventLog(const std::string& action = {});

    void PlayLeg(bool show);
    void ApplySetter(const char* action, Point point);
    // The object the kind animates, or null (with a logged error) when the element lacks it.
    engine::Object* KindTarget();
    Values ValuesAt(Point point) const;
    void WriteValue(Point point);
    kits::tween::Tween TweenTo(Point point, float duration);
    void ScheduleChain(float delay, bool showChain);
};

}  // namespace game
