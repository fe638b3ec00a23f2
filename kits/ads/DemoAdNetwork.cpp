/*
 * Init only marks the network as started; the key, the ad units and banner requests are dropped
 * unused.
 */
#include "kits/ads/DemoAdNetwork.h"

namespace kits::ads {

void DemoAdNetwork::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    (void)appKey;
    (void)adUnits;
    started_ = true;
}

void DemoAdNetwork::LoadBanner(BannerSize size, BannerPosition position) {
    (void)size;
    (void)position;
}

}  // namespace kits::ads
