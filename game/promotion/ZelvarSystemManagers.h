#pragma once
// The promotion manager: the maker's promoted games, house ads and more-games window. It is
// kept across scene changes, one at a time. Until the promotion client talks to its server
// the manager has no game list and no house ad, promotion stays switched off, and every
// question it is asked answers "no".
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ZelvarSystemManagers : public engine::MonoBehaviour {
    ENGINE_OBJECT(ZelvarSystemManagers, engine::MonoBehaviour)
  public:
    static void Reflect(engine::TypeBuilder<ZelvarSystemManagers>& t);

    // What the promotion server's flag record says; empty until it answered.
    struct FlagInfo {
        std::string account_url;
        std::string game_url;
    };

    // Promotion switched on (the server's enable flag).
    bool enableZelvar = false;
    // The promoted-game list has arrived.
    bool hasLoadZelvarGameList = false;
    FlagInfo flagInfo;

    // Found in the loaded scenes, else made from the packaged template "ZelvarSystemManagers",
    // else made as a new object of that name.
    static ZelvarSystemManagers* Instance();

    // The more-games window is on screen.
    bool InShowingZelvarMoregames() const { return inShowingMoreGames_; }
    bool IsZelvarInterstitialReady() const { return false; }
    bool IsZelvarFullScreenInterstitialReady() const { return false; }

    // No house ad is ever ready yet, so there is nothing to show.
    void ShowInterstitialAds() {}
    void ShowFullScreenInterstitialAds() {}
    // The more-games window, or with `publisherPage` the server's publisher address.
    void OpenZelvarMoreGames(bool publisherPage);

  protected:
    void Awake() override;

  private:
    static engine::Ref<ZelvarSystemManagers> instance;
    bool inShowingMoreGames_ = false;
};

}  // namespace game
