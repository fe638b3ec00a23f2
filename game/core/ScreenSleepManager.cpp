/*
 * Keeps one timeout value for the whole process and changes it as the game starts, pauses, changes
 * focus or quits. Two public flags gate the changes: one allows never-sleep, the other the return
 * to the system's setting. The value lives outside the instance, so sleepTimeout can answer before
 * any instance has started.
 */
#include "game/core/ScreenSleepManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace game {

namespace {
// Holds the system's setting (-2) until something changes it.
int currentTimeout = ScreenSleepManager::SystemSetting;
const char* YesNo(bool b) {
    return b ? "True" : "False";
}
}  // namespace

engine::Ref<ScreenSleepManager> ScreenSleepManager::instance;

void ScreenSleepManager::Reflect(engine::TypeBuilder<ScreenSleepManager>& t) {
    t.Field("disableScreenSleepWhenFocuson", &ScreenSleepManager::disableScreenSleepWhenFocuson)
        .Field("enableScreenSlepWhenQuit", &ScreenSleepManager::enableScreenSlepWhenQuit)
        .Method("SetScreenNeverSleep", &ScreenSleepManager::SetScreenNeverSleep)
        .Method("SetScreenSleepWithSystemSetting",
                &ScreenSleepManager::SetScreenSleepWithSystemSetting);
}

int ScreenSleepManager::sleepTimeout() {
    return currentTimeout;
}
void ScreenSleepManager::SetTimeout(int value) {
    currentTimeout = value;
}

void ScreenSleepManager::Start() {
    // A later instance takes its whole game object with it and returns before it touches the
    // timeout. The Ref tests false once the first instance is destroyed, so another may then take
    // its place.
    if (instance && instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    if (disableScreenSleepWhenFocuson) SetTimeout(NeverSleep);
}

// With the matching flag off, the value stays as it was: if `enableScreenSlepWhenQuit` is false, a
// pause leaves -1 in place. The log line comes last so that it shows the resulting value.
void ScreenSleepManager::OnApplicationPause(bool paused) {
    if (paused) {
        if (enableScreenSlepWhenQuit) SetTimeout(SystemSetting);
    } else if (disableScreenSleepWhenFocuson) {
        SetTimeout(NeverSleep);
    }
    engine::Debug::Log(std::string("ScreenSleepManager OnApplicationPause: ") + YesNo(paused) +
                       " sleepTimeout: " + std::to_string(currentTimeout));
}

// Writes the same value as the pause handler, so whichever event comes last decides.
void ScreenSleepManager::OnApplicationFocus(bool focused) {
    if (focused) {
        if (disableScreenSleepWhenFocuson) SetTimeout(NeverSleep);
    } else if (enableScreenSlepWhenQuit) {
        SetTimeout(SystemSetting);
    }
    engine::Debug::Log(std::string("ScreenSleepManager OnApplicationFocus: ") + YesNo(focused) +
                       " sleepTimeout: " + std::to_string(currentTimeout));
}

void ScreenSleepManager::OnApplicationQuit() {
    if (enableScreenSlepWhenQuit) SetTimeout(SystemSetting);
    engine::Debug::Log("ScreenSleepManager OnApplicationQuit sleepTimeout: " +
                       std::to_string(currentTimeout));
}

void ScreenSleepManager::SetScreenNeverSleep() {
    // The flag gates explicit calls too: with it off, this does nothing.
    if (disableScreenSleepWhenFocuson) SetTimeout(NeverSleep);
}

void ScreenSleepManager::SetScreenSleepWithSystemSetting() {
    if (enableScreenSlepWhenQuit) SetTimeout(SystemSetting);
}

}  // namespace game
