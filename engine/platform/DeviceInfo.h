#pragma once
// What the game knows of the machine. The device id is made once (random, 32 hex digits) and
// kept in the data folder, so it stays the same across runs and moves with --data-dir.
#include <string>

namespace engine {

class DeviceInfo {
  public:
    static std::string deviceUniqueIdentifier();
    static std::string deviceModel();      // "PC"
    static std::string deviceName();       // the host name
    static std::string operatingSystem();  // "Linux 6.1.0-13-amd64"
    static int systemMemorySize();         // MB
    static int processorCount();
};

// The original engine's name for the same information.
using SystemInfo = DeviceInfo;

}  // namespace engine
