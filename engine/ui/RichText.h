#pragma once
// The markup a text may carry: <color=#RRGGBBAA> (or #RRGGBB, or a colour name), <b>, <i> and
// <size=N>, each closed by its end tag. Tags nest; a closing tag with nothing open of its kind
// and any unknown tag are plain text; a tag left open runs to the end.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    int size = 14;
    bool bold = false;
    bool italic = false;
};

class RichText {
  public:
    // The text split into runs of one style, markup removed. Empty runs are left out.
    static std::vector<TextRun> Parse(std::string_view text, Color color, int size, bool bold,
                                      bool italic);
    // The characters that show.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
