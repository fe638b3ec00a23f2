#pragma once
// Which more-games page a more-games opening means.
namespace game {

enum class MoreGameDialogType {
    TapSperatorMoreGame = 0,  // the promotion client's more-games window
    SplashMoreGameList = 1,   // the start-up more-games page (ZelvarMoreGamesList)
};

}  // namespace game
