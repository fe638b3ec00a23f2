#pragma once
// Observers for the hub tests: each records the notifications its handlers received.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "game/core/NotificationCenter.h"

namespace coretest {

// Every call of every watcher, in order, as "label:Handler".
std::vector<std::string>& Calls();

class Watcher : public engine::MonoBehaviour {
    ENGINE_OBJECT(Watcher, engine::MonoBehaviour)
  public:
    using Notification = game::NotificationCenter::Notification;

    std::string label = "w";
    std::vector<std::string> senders;  // sender names of the notifications received

    // Takes the notification.
    void DoCashScale(Notification* n) {
        Calls().push_back(label + ":DoCashScale");
        senders.push_back(n && n->sender ? n->sender->name() : "(none)");
    }
    // Takes it read-only.
    void FreashInfo(const Notification* n) {
        Calls().push_back(label + ":FreashInfo " + (n ? n->name : "(null)"));
    }
    // Takes nothing.
    void OnPanelBack() { Calls().push_back(label + ":OnPanelBack"); }

    static void Reflect(engine::TypeBuilder<Watcher>& t) {
        t.Method("DoCashScale", &Watcher::DoCashScale)
            .Method("FreashInfo", &Watcher::FreashInfo)
            .Method("OnPanelBack", &Watcher::OnPanelBack);
    }
};

void RegisterWatchers();

}  // namespace coretest
