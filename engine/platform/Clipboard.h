#pragma once
// The system clipboard: SDL's while a window (SDL's video) is up, else a buffer inside the
// process, so headless runs and tests copy and paste too.
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
  public:
    static std::string GetText();
    static void SetText(std::string_view text);
};

}  // namespace engine
