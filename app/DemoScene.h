#pragma once

namespace app {

// A small yard with a camera, a sun, a ground and a few cargo boxes: what the program shows
// until the game's scenes take over its start.
void BuildDemoScene();

}  // namespace app
