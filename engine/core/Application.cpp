/*
 * Answers the game's questions about its host from three sources: the current engine, fixed
 * strings, and two process-wide settings that hold whatever was last set.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"
#include "engine/platform/Paths.h"

namespace engine {

namespace {
int frameRate = -1;
// Only the setter changes this; no network is probed here, and until then the local network counts
// as reachable.
NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
}  // namespace

void Application::Quit() {
    // With no current engine the request is dropped, not kept for a later one.
    if (Engine* e = Engine::Current()) e->RequestQuit();
}

bool Application::isPlaying() { return Engine::Current() != nullptr; }

const std::string& Application::productName() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::string name = "Cargo Town";
    return name;
}
const std::string& Application::companyName() {
    static const std::string name = "Cargo Town Games";
    return name;
}
const std::string& Application::identifier() {
    static const std::string id = "com.cargotown.game";
    return id;
}
const std::string& Application::version() {
    static const std::string v = CARGOTOWN_VERSION;
    return v;
}
std::string Application::persistentDataPath() { return Paths::DataDir().string(); }
std::string Application::temporaryCachePath() { return Paths::CacheDir().string(); }
int Application::targetFrameRate() { return frameRate; }
void Application::set_targetFrameRate(int fps) { frameRate = fps; }
NetworkReachability Application::internetReachability() { return reachability; }
void Application::set_internetReachability(NetworkReachability r) { reachability = r; }

}  // namespace engine
