/*
 * Start builds the list of version actions and passes it to CheckAndInvoke, which takes them in
 * list order and lets a PlayerPrefs flag decide whether each one runs. With the list empty, a
 * start only writes the closing log line.
 */
#include "game/core/AppVersionAction.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {

std::string AppVersionAction::VersionAction::prefsKey() const {
    // Name "1.1" and code "2" give "VersionAction (1.1:2)". Changing this format hides the flags
    // already stored, so old actions would run again.
    return "VersionAction (" + versionName + ":" + versionCode + ")";
}

void AppVersionAction::VersionAction::CheckAndInvokeVersionAction() const {
    const std::string key = prefsKey();
    if (engine::PlayerPrefs::GetInt(key, 0) == 1) {
        engine::Debug::Log(key + " Has Been Invoke Addition Action");
        return;
    }
    engine::PlayerPrefs::SetInt(key, 1);
    // Exceptions end here, so one failing action does not stop those after it.
    try {
        engine::Debug::Log(key + " begin Invoke Addition Action");
        if (additionAction) additionAction();
        engine::Debug::Log(key + " end Invoke Addition Action");
    } catch (const std::exception& e) {
        engine::Debug::LogError(key + " exception Invoke Addition Action : " + e.what());
    } catch (...) {
        engine::Debug::LogError(key + " exception Invoke Addition Action : unknown error");
    }
}

void AppVersionAction::VersionAction::CheckAndInvoke(const std::vector<VersionAction>& actions) {
    for (const auto& a : actions)
        a.CheckAndInvokeVersionAction();
    engine::Debug::Log("End VersionAction Checker");
}

void AppVersionAction::SetVersionActions() {
    // No version needs an action yet; add one per release that must fix something up, e.g.
    // {"1.1", "2", [this] { VersionCode_2_Action(); }}.
    std::vector<VersionAction> actions;
    VersionAction::CheckAndInvoke(actions);
}

}  // namespace game
