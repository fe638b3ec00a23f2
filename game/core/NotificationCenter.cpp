/*
 * Keeps lists of observers by name and delivers a post by sending a message of that name to each
 * observer's game object. The posting overloads that take a sender and a name wrap them in a
 * Notification and end in the one that delivers. Delivery is synchronous, so a handler can change
 * `notifications`, or destroy the hub, while a post is still walking; the post therefore works on
 * copies and looks the name up again before each call.
 */
#include "game/core/NotificationCenter.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace game {

engine::Ref<NotificationCenter> NotificationCenter::defaultCenter;

NotificationCenter* NotificationCenter::DefaultCenter() {
    // The Ref also tests false once the hub it pointed to is destroyed, so the next call after
    // that makes a new one.
    if (!defaultCenter) {
        auto* go = engine::GameObject::Create("Default Notification Center");
        defaultCenter = go->AddComponent<NotificationCenter>();
    }
    return defaultCenter.get();
}

void NotificationCenter::AddObserver(engine::Component* observer, std::string_view name) {
    if (name.empty()) {
        engine::Debug::Log("Null name specified for notification in AddObserver.");
        return;
    }
    if (!observer) return;
    auto& list = notifications[std::string(name)];
    // Without this search, an observer that registers twice would have its object sent each post
    // twice.
    if (std::find(list.begin(), list.end(), observer) == list.end()) list.emplace_back(observer);
}

void NotificationCenter::AddObserver(engine::Component* observer, std::string_view name,
                                     engine::Component* sender) {
    (void)sender;
    AddObserver(observer, name);
}

void NotificationCenter::RemoveObserver(engine::Component* observer, std::string_view name) {
    auto it = notifications.find(std::string(name));
    if (it == notifications.end()) return;
    auto& list = it->second;
    auto pos = std::find(list.begin(), list.end(), observer);
    if (pos != list.end()) list.erase(pos);
    // The entry goes with its last observer, so a later post of this name takes the not-found path
    // and is logged. `list` refers into the erased entry and must not be used after this.
    if (list.empty()) notifications.erase(it);
}

void NotificationCenter::PostNotification(engine::Component* aSender, std::string_view aName) {
    PostNotification(Notification(aSender, std::string(aName)));
}

void NotificationCenter::PostNotification(engine::Component* aSender, std::string_view aName,
                                          std::shared_ptr<Hashtable> aData) {
    PostNotification(Notification(aSender, std::string(aName), std::move(aData)));
}

void NotificationCenter::PostNotification(const Notification& aNotification) {
    const std::string& name = aNotification.name;
    if (name.empty()) {
        engine::Debug::Log("Null name sent to PostNotification.");
        return;
    }
    auto it = notifications.find(name);
    if (it == notifications.end()) {
        engine::Debug::Log("Notify list not found in PostNotification: " + name);
        return;
    }
    // Walking the stored vector itself would break when a handler's AddObserver makes it grow or
    // RemoveObserver erases it. An observer added during the post is not in the copy and first
    // hears the next post.
    const std::vector<engine::Ref<engine::Component>> snapshot = it->second;
    // Held by value: a handler may take the notification as `Notification*` or
    // `const Notification*`, and the copy lives until the post returns.
    const std::any arg = engine::MakeArg(aNotification);
    // `this` cannot tell whether the hub is still alive, but a Ref can. It is tested right after
    // each message, before the loop touches the member map again.
    const engine::Ref<NotificationCenter> self(this);
    bool sawDead = false;
    for (const auto& observer : snapshot) {
        engine::Component* target = observer.get();
        if (!target) {
            sawDead = true;
            continue;
        }
        // A fresh lookup is needed because a handler may have erased this entry or added names,
        // and either can make `it` invalid.
        auto now = notifications.find(name);
        if (now == notifications.end() ||
            std::find(now->second.begin(), now->second.end(), observer) == now->second.end())
            continue;  // removed by an earlier handler of this post
        target->gameObject()->SendMessageArg(name, arg,
                                             engine::SendMessageOptions::DontRequireReceiver);
        if (!self) return;  // a handler destroyed the hub
    }
    // Only observers found dead at their turn set the flag. One that dies after its turn can stay
    // listed until a later post meets it.
    if (!sawDead) return;
    if (auto now = notifications.find(name); now != notifications.end()) {
        auto& list = now->second;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const engine::Ref<engine::Component>& r) { return !r; }),
                   list.end());
    }
}

}  // namespace game
