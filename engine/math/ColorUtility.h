#pragma once
// Html colour texts: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and a few colour names.
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

class ColorUtility {
  public:
    // Hex digits and names are read in any case. On failure `out` is left as it was.
    static bool TryParseHtmlString(std::string_view text, Color& out);
    // Upper-case hex, no '#': "FF8000", "FF8000FF".
    static std::string ToHtmlStringRGB(Color c);
    static std::string ToHtmlStringRGBA(Color c);
};

}  // namespace engine
