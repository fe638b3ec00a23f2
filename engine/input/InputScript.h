#pragma once
// Scripted input for headless runs and tests: a small text, one command a line.
//
//   # a comment
//   at 1.5 tap Canvas/Cover/PlayButton   at 1.5 s after the script started
//   frame 90 press Space                 at the 90th frame after the start
//   wait 0.5                             half a second after the line before
//   wait 3 frames                        three frames after the line before
//   release Space
//   key Escape                           press now, release next frame
//   axis Horizontal 1                    hold an axis at a value (0 lets go)
//   axis "Mouse X" 0.2                   quotes for names with spaces
//   button Jump down | button Jump up
//   tilt 0.4 0 -1                        device acceleration in g
//   mouse 100 200 | click 100 200        move the pointer; press there and release next frame
//   quit                                 ask the program to stop
//
// A line without `at`, `frame` or `wait` runs together with the one before. Times are real
// seconds, so a paused game (time scale 0) does not hold a script up. A tap looks the object
// up by path and presses the centre of its rectangle on screen, releasing it the next frame.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

struct InputCommand {
    enum class Kind { Tap, Press, Release, Key, Axis, Button, Tilt, Mouse, Click, Quit, Wait };
    enum class When { WithPrevious, AtTime, AtFrame, AfterSeconds, AfterFrames };
    Kind kind = Kind::Wait;
    When when = When::WithPrevious;
    double time = 0;   // seconds for AtTime / AfterSeconds
    int frames = 0;    // for AtFrame / AfterFrames
    std::string name;  // object path, axis or button name
    KeyCode key = KeyCode::None;
    float value = 0;
    bool down = false;
    Vector3 vector;
    int line = 0;
};

class InputScript {
  public:
    // Null with the first fault in `error` ("line 3: unknown key 'Spcae'").
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);
    const std::vector<InputCommand>& commands() const { return commands_; }

    // Screen rectangle (pixels, origin bottom left) of an object, for taps. By default an
    // interface element's rectangle; an object without one cannot be tapped (logged). An
    // empty resolver puts the default back.
    using ScreenRectResolver = std::function<std::optional<Rect>(GameObject*)>;
    static void SetScreenRectResolver(ScreenRectResolver resolver);
    static const ScreenRectResolver& screenRectResolver();

  private:
    std::vector<InputCommand> commands_;
};

// Plays a script into engine::Input, one step a frame (called by InputSystem before the
// frame's input is read).
class InputScriptPlayer {
  public:
    void Start(InputScript script, double now, int frame);
    void Stop() { script_.reset(); }
    bool running() const { return script_.has_value(); }
    void Step(double now, int frame);

  private:
    bool Due(const InputCommand& c, double now, int frame) const;
    void Run(const InputCommand& c);

    std::optional<InputScript> script_;
    size_t next_ = 0;
    double startTime_ = 0, lastTime_ = 0;
    int startFrame_ = 0, lastFrame_ = 0;
    std::vector<KeyCode> releaseKeys_;
    bool releaseMouse_ = false;
};

}  // namespace engine
