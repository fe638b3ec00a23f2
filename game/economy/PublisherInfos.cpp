/*
 * Registers the publisher data and its three page-opening actions by name, and opens the pages
 * through the engine's UrlOpener. GoToPublisherPage takes its address from PublisherPageUrl, while
 * the two social actions open their stored links unchanged.
 */
#include "game/economy/PublisherInfos.h"

#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/platform/UrlOpener.h"

namespace game {

void PublisherInfos::Reflect(engine::TypeBuilder<PublisherInfos>& t) {
    t.Field("publisherSupportEmail", &PublisherInfos::publisherSupportEmail)
        .Field("publisherMarkDetailUrl", &PublisherInfos::publisherMarkDetailUrl)
        .Field("AndroidPublisherID", &PublisherInfos::AndroidPublisherID)
        .Field("AndroidPublisherName", &PublisherInfos::AndroidPublisherName)
        .Field("iOSPubliserID", &PublisherInfos::iOSPubliserID)
        .Field("facebookWebsiteLink", &PublisherInfos::facebookWebsiteLink)
        .Field("twitterWebsiteLink", &PublisherInfos::twitterWebsiteLink)
        .Method("GoToPublisherPage", &PublisherInfos::GoToPublisherPage)
        .Method("OpenFacebookWebsite", &PublisherInfos::OpenFacebookWebsite)
        .Method("OpenTwitterWebsite", &PublisherInfos::OpenTwitterWebsite);
}

// A complete address wins over the ids. Without one, a filled AndroidPublisherID leads to the
// developer page, and an empty one falls back to a store search for AndroidPublisherName. The
// address is worked out on each call, so changed fields count at once.
std::string PublisherInfos::PublisherPageUrl() const {
    if (!publisherMarkDetailUrl.empty()) return publisherMarkDetailUrl;
    if (AndroidPublisherID.empty()) return "market://search?q=pub:" + AndroidPublisherName;
    return "https://play.google.com/store/apps/dev?id=" + AndroidPublisherID;
}

void PublisherInfos::GoToPublisherPage() {
    const std::string url = PublisherPageUrl();
    engine::Debug::Log("Publisher Page:" + url);
    engine::UrlOpener::Open(url);
}

void PublisherInfos::OpenFacebookWebsite() {
    engine::UrlOpener::Open(facebookWebsiteLink);
}

void PublisherInfos::OpenTwitterWebsite() {
    engine::UrlOpener::Open(twitterWebsiteLink);
}

}  // namespace game
