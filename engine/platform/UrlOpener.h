#pragma once
// Opens links in the desktop's browser or mail program. Only http, https, mailto and market
// links are opened, and never through a shell: xdg-open is started with the link as its one
// argument. Tests put a recording opener in place of the desktop.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
  public:
    // False (and a logged warning) for a refused link or when the opener could not start.
    static bool Open(std::string_view url);
    // Why a link is refused; empty when it may be opened.
    static std::string Check(std::string_view url);

    using Handler = std::function<bool(const std::string& url)>;
    // Replaces the desktop opener; an empty handler puts xdg-open back.
    static void SetHandler(Handler handler);
};

// Records the links instead of opening them, while it lives.
class RecordingUrlOpener {
  public:
    RecordingUrlOpener();
    ~RecordingUrlOpener();
    RecordingUrlOpener(const RecordingUrlOpener&) = delete;
    RecordingUrlOpener& operator=(const RecordingUrlOpener&) = delete;
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

}  // namespace engine
