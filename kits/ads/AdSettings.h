#pragma once
// Settings of the ad account that stay out of the code and the packaged data: the app key
// comes from the environment (CARGOTOWN_ADS_APP_KEY) or from "adsAppKey" in services.json in
// the data folder, in that order. The key is never written to the log.
#include <string>

namespace kits::ads {

class AdSettings {
  public:
    // Empty when neither place sets it.
    static std::string AppKey();
};

}  // namespace kits::ads
