#pragma once
// The named-notification hub of the current scene. Components register for a name; posting
// the name calls the method of that name on the components of every live observer's object,
// at once, with the Notification (a handler may also take no parameter). One hub per scene,
// made on first use and gone with its scene, registrations with it.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace game {

class NotificationCenter : public engine::MonoBehaviour {
    ENGINE_OBJECT(NotificationCenter, engine::MonoBehaviour)
  public:
    using Hashtable = std::map<std::string, std::any>;

    // What a handler receives. Handlers that look at the sender cast it to the poster's class.
    class Notification {
      public:
        Notification(engine::Component* aSender, std::string aName)
            : sender(aSender), name(std::move(aName)) {}
        Notification(engine::Component* aSender, std::string aName,
                     std::shared_ptr<Hashtable> aData)
            : sender(aSender), name(std::move(aName)), data(std::move(aData)) {}

        engine::Ref<engine::Component> sender;
        std::string name;
        std::shared_ptr<Hashtable> data;  // none in every post of the game
    };

    // Every name the game posts or observes.
    static constexpr const char* kNames[] = {
        "BusPeopleGoInOver",
        "ChangeBoard",
        "ChangeColor",
        "ChangeWheel",
        "ClosePlaneDoor",
        "DoCashScale",
        "DoDiamondScale",
        "DoKeyScale",
        "FreashCtrl",
        "FreashInfo",
        "FreashPartyBusSurface",
        "FreashPartyBusSurface_EnterGame",
        "FreashSceneChoose",
        "FreshAchievementPanelData",
        "FreshAreaContainArea",
        "FreshBoxNumber",
        "FreshCheckState",
        "FreshTaskText",
        "FreshmodeButtonState",
        "GoodChange",
        "MissionComplete",
        "OnChangeControl",
        "OnPanelBack",
        "OpenPlaneDoor",
        "OutSide",
        "ResetCamera",
        "ResetCamera_Model",
        "SetStage",
        "SetUnChoosed",
        "StartAnim",
    };

    // The hub of the current scene, made on a new object "Default Notification Center" when
    // there is none alive.
    static NotificationCenter* DefaultCenter();

    // Registers `observer` for `name` once; an empty name is logged and ignored.
    void AddObserver(engine::Component* observer, std::string_view name);
    // `sender` is accepted for callers that pass one; it filters nothing.
    void AddObserver(engine::Component* observer, std::string_view name, engine::Component* sender);
    void RemoveObserver(engine::Component* observer, std::string_view name);

    void PostNotification(engine::Component* aSender, std::string_view aName);
    void PostNotification(engine::Component* aSender, std::string_view aName,
                          std::shared_ptr<Hashtable> aData);
    // Calls the observers in registration order over a snapshot of the list, so a handler
    // that registers or removes observers neither breaks the walk nor gets anyone called
    // twice; an observer removed during the post is not called. Dead observers are dropped
    // after the walk; the name's entry stays.
    void PostNotification(const Notification& aNotification);

    // Name to its observers, in registration order.
    std::unordered_map<std::string, std::vector<engine::Ref<engine::Component>>> notifications;

  private:
    static engine::Ref<NotificationCenter> defaultCenter;
};

}  // namespace game
