#pragma once
// What the game knows of the application it runs in.
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    // Asks the program to stop after the current frame.
    static void Quit();
    static bool isPlaying();
    static bool isEditor() { return false; }
    static bool isMobilePlatform() { return false; }
    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
    static const std::string& productName();
    static const std::string& companyName();
    static const std::string& identifier();
    static const std::string& version();
    // Folder for the player's files (the data folder).
    static std::string persistentDataPath();
    static std::string temporaryCachePath();
    static int targetFrameRate();
    static void set_targetFrameRate(int fps);
    static bool runInBackground() { return true; }
    static NetworkReachability internetReachability();
    static void set_internetReachability(NetworkReachability r);
};

}  // namespace engine
