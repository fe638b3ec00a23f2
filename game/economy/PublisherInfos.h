#pragma once
// The maker's publisher page and social pages, set on the services facade's template.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

class PublisherInfos : public engine::MonoBehaviour {
    ENGINE_OBJECT(PublisherInfos, engine::MonoBehaviour)
  public:
    static void Reflect(engine::TypeBuilder<PublisherInfos>& t);

    std::string publisherSupportEmail;
    // A complete publisher page address; when empty the address is built from the ids below.
    std::string publisherMarkDetailUrl;
    std::string AndroidPublisherID;
    std::string AndroidPublisherName;
    std::string iOSPubliserID;
    std::string facebookWebsiteLink;
    std::string twitterWebsiteLink;

    // The address GoToPublisherPage opens.
    std::string PublisherPageUrl() const;
    void GoToPublisherPage();
    void OpenFacebookWebsite();
    void OpenTwitterWebsite();
};

}  // namespace game
