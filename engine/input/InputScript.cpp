/*
 * Plays input from a text of timed commands. Parse turns the lines into a list of commands or
 * stops at the first bad line; Start hands the list to a player, and Step, given the current time
 * and frame, runs those that are due in the order of the text. Most commands end in Input's Inject
 * calls, so key and button changes show after the next Input::BeginFrame. A tap finds its point
 * through a resolver that all players share.
 */
#include "engine/input/InputScript.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/File.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Interface elements of a screen-space canvas: their rectangle in the world is in pixels.
std::optional<Rect> InterfaceRect(GameObject* go) {
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    // An object without a RectTransform has no rectangle; Run then logs that it cannot be tapped.
    if (!rt) return std::nullopt;
    return rt->worldRect();
}

InputScript::ScreenRectResolver& Resolver() {
    static InputScript::ScreenRectResolver r = InterfaceRect;
    return r;
}

// Splits a line into words; double quotes group words with spaces.
bool Split(std::string_view line, std::vector<std::string>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        // A quote groups words only where a word begins; inside a word it is an ordinary
        // character. Two quotes in a row give an empty word.
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                error = "a quote is not closed";
                return false;
            }
            out.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t end = line.find_first_of(" \t", i);
        if (end == std::string_view::npos) end = line.size();
        out.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return true;
}

bool Number(const std::string& s, double& out) {
    // Without this test an empty word would pass as 0, since strtod would stop at its terminating
    // zero.
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The whole word must be used up, so "1.5s" fails. The finite test turns away "inf", "nan" and
    // values too large for a double.
    return end && *end == '\0' && std::isfinite(out);
}

bool Count(const std::string& s, int& out) {
    double d;
    // Whole numbers from 0 up pass, "3.0" included; "2.5" and "-1" do not. The upper limit keeps
    // the cast below within a 32-bit int.
    if (!Number(s, d) || d < 0 || d != std::floor(d) || d > 1e9) return false;
    out = static_cast<int>(d);
    return true;
}

}  // namespace

void InputScript::SetScreenRectResolver(ScreenRectResolver r) {
    // An empty resolver brings back the default one, so there is always something to call.
    Resolver() = r ? std::move(r) : ScreenRectResolver(InterfaceRect);
}
const InputScript::ScreenRectResolver& InputScript::screenRectResolver() {
    return Resolver();
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    InputScript script;
    int lineNo = 0;
    size_t pos = 0;
    // With <= an empty text still counts as one empty line. Since pos ends up one past the line
    // break, the loop stops once the last line has been read.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // Lines ending in CR LF leave the CR behind, which would otherwise become part of the last
        // word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (auto hash = line.find('#'); hash != std::string_view::npos) {
            // A '#' inside quotes belongs to a name.
            size_t quotes = 0;
            for (size_t i = 0; i < hash; ++i)
                quotes += line[i] == '"';
            // An even number of quotes before the '#' means it stands outside them and starts a
            // comment. In tap "Box #2" one quote comes before it, so the line is kept whole.
            if (quotes % 2 == 0) line = line.substr(0, hash);
        }
        std::vector<std::string> w;
        std::string why;
        auto fail = [&](const std::string& message) {
            error = "line " + std::to_string(lineNo) + ": " + message;
            return std::nullopt;
        };
        if (!Split(line, w, why)) return fail(why);
        if (w.empty()) continue;

        InputCommand c;
        c.line = lineNo;
        // i is the place of the command word: 0 on a plain line, 2 after "at" or "frame" and its
        // value.
        size_t i = 0;
        double d = 0;
        if (w[0] == "at" || w[0] == "frame") {
            if (w.size() < 3) return fail("'" + w[0] + "' needs a value and a command");
            if (w[0] == "at") {
                if (!Number(w[1], d) || d < 0)
                    return fail("'at' needs seconds, not '" + w[1] + "'");
                c.when = InputCommand::When::AtTime;
                c.time = d;
            } else {
                if (!Count(w[1], c.frames))
                    return fail("'frame' needs a frame number, not '" + w[1] + "'");
                c.when = InputCommand::When::AtFrame;
            }
            i = 2;
        } else if (w[0] == "wait") {
            // A wait is a command of its own: the player looks only at the next command, so an
            // unfinished wait holds back all that follow.
            c.kind = InputCommand::Kind::Wait;
            if (w.size() == 2 && Number(w[1], d) && d >= 0) {
                c.when = InputCommand::When::AfterSeconds;
                c.time = d;
            } else if (w.size() == 3 && (w[2] == "frames" || w[2] == "frame") &&
                       Count(w[1], c.frames)) {
                c.when = InputCommand::When::AfterFrames;
            } else {
                return fail(
                    "'wait' needs seconds or a number of frames ('wait 0.5', 'wait 3 frames')");
            }
            script.commands_.push_back(std::move(c));
            continue;
        }
        const std::string& cmd = w[i];
        // In "at 1.5 press Space" i is 2, so cmd is "press", args is 1 and arg(0) is "Space".
        const size_t args = w.size() - i - 1;
        auto arg = [&](size_t k) -> const std::string& { return w[i + 1 + k]; };
        auto needs = [&](size_t n, const char* form) -> bool {
            if (args == n) return true;
            error = "line " + std::to_string(lineNo) + ": '" + cmd + "' is written '" + form + "'";
            return false;
        };
        if (cmd == "tap") {
            if (args < 1) return fail("'tap' needs an object path");
            c.kind = InputCommand::Kind::Tap;
            // The rest of the line: object names may hold spaces.
            for (size_t k = 0; k < args; ++k)
                c.name += (k ? " " : "") + arg(k);
        } else if (cmd == "press" || cmd == "release" || cmd == "key") {
            if (!needs(1, "press KEY")) return std::nullopt;
            c.kind = cmd == "press"     ? InputCommand::Kind::Press
                     : cmd == "release" ? InputCommand::Kind::Release
                                        : InputCommand::Kind::Key;
            c.key = Input::KeyFromName(arg(0));
            // KeyFromName answers None for an unknown name, so the word "None" is refused as well.
            if (c.key == KeyCode::None) return fail("unknown key '" + arg(0) + "'");
        } else if (cmd == "axis") {
            if (!needs(2, "axis NAME VALUE")) return std::nullopt;
            // InjectAxis would quietly clamp a value out of range; checking here reports the line
            // instead.
            if (!Number(arg(1), d) || d < -1 || d > 1)
                return fail("an axis value is between -1 and 1");
            c.kind = InputCommand::Kind::Axis;
            c.name = arg(0);
            c.value = static_cast<float>(d);
        } else if (cmd == "button") {
            if (!needs(2, "button NAME down|up")) return std::nullopt;
            if (arg(1) != "down" && arg(1) != "up") return fail("a button goes 'down' or 'up'");
            c.kind = InputCommand::Kind::Button;
            c.name = arg(0);
            c.down = arg(1) == "down";
        } else if (cmd == "tilt") {
            if (!needs(3, "tilt X Y Z")) return std::nullopt;
            double v[3];
            for (int k = 0; k < 3; ++k)
                if (!Number(arg(k), v[k]) || std::fabs(v[k]) > 10)
                    return fail("tilt takes three numbers in g");
            c.kind = InputCommand::Kind::Tilt;
            c.vector = Vector3(static_cast<float>(v[0]), static_cast<float>(v[1]),
                               static_cast<float>(v[2]));
        } else if (cmd == "mouse" || cmd == "click") {
            if (!needs(2, cmd == "mouse" ? "mouse X Y" : "click X Y")) return std::nullopt;
            double x, y;
            if (!Number(arg(0), x) || !Number(arg(1), y))
                return fail("a point is two numbers of pixels");
            c.kind = cmd == "mouse" ? InputCommand::Kind::Mouse : InputCommand::Kind::Click;
            c.vector = Vector3(static_cast<float>(x), static_cast<float>(y), 0);
        } else if (cmd == "quit") {
            if (!needs(0, "quit")) return std::nullopt;
            c.kind = InputCommand::Kind::Quit;
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        script.commands_.push_back(std::move(c));
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file,
                                             std::string& error) {
    auto text = File::ReadAllText(file);
    if (!text) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    auto s = Parse(*text, error);
    if (!s) error = file.filename().string() + ", " + error;
    return s;
}

// ---------------------------------------------------------------- player

void InputScriptPlayer::Start(InputScript script, double now, int frame) {
    // Both clocks start at now, so a wait on the first line counts from here. Releases still due
    // from an earlier script are kept and go out in the next Step.
    script_ = std::move(script);
    next_ = 0;
    startTime_ = lastTime_ = now;
    startFrame_ = lastFrame_ = frame;
}

bool InputScriptPlayer::Due(const InputCommand& c, double now, int frame) const {
    using W = InputCommand::When;
    switch (c.when) {
        case W::WithPrevious:
            return true;
        case W::AtTime:
            // Times given with "at" count from Start, those of a wait from the last command run.
            // The small slack absorbs rounding: ten steps of 0.1 add up to slightly less than 1
            // and must still satisfy "at 1".
            return now - startTime_ + 1e-9 >= c.time;
        case W::AtFrame:
            return frame - startFrame_ >= c.frames;
        case W::AfterSeconds:
            return now - lastTime_ + 1e-9 >= c.time;
        case W::AfterFrames:
            return frame - lastFrame_ >= c.frames;
    }
    return true;
}

// Releases go out before new commands run; afterwards they would cancel a press made in the same
// Step. With one Step and one BeginFrame per frame, a key or tap is therefore held for one frame.
void InputScriptPlayer::Step(double now, int frame) {
    // Releases of last frame's taps and key presses.
    for (KeyCode k : releaseKeys_)
        Input::InjectKey(k, false);
    releaseKeys_.clear();
    if (releaseMouse_) Input::InjectMouseButton(0, false);
    releaseMouse_ = false;
    if (!script_) return;
    const auto& cmds = script_->commands();
    // Stops at the first command not yet due, even if later ones are: with "at 2" before "at 1",
    // both run at 2 seconds. Commands due together run in the same Step.
    while (next_ < cmds.size() && Due(cmds[next_], now, frame)) {
        Run(cmds[next_]);
        ++next_;
        // A finished wait restarts the clock too, so two lines of "wait 1" take 2 seconds. The
        // clock takes the actual time, so a late Step also delays the waits after it.
        lastTime_ = now;
        lastFrame_ = frame;
    }
    // If the last command was a key, click or tap, the script stays loaded for one more Step,
    // until the release has gone out.
    if (next_ >= cmds.size() && releaseKeys_.empty() && !releaseMouse_) script_.reset();
}

void InputScriptPlayer::Run(const InputCommand& c) {
    using K = InputCommand::Kind;
    const std::string where = "InputScript line " + std::to_string(c.line) + ": ";
    switch (c.kind) {
        // Nothing to do: the waiting itself happened in Due.
        case K::Wait:
            break;
        case K::Press:
            Input::InjectKey(c.key, true);
            break;
        case K::Release:
            Input::InjectKey(c.key, false);
            break;
        // Unlike Press, which holds until a Release, this queues the key to be let go in the next
        // Step.
        case K::Key:
            Input::InjectKey(c.key, true);
            releaseKeys_.push_back(c.key);
            break;
        case K::Axis:
            Input::InjectAxis(c.name, c.value);
            break;
        case K::Button:
            Input::InjectButton(c.name, c.down);
            break;
        case K::Tilt:
            Input::InjectAcceleration(c.vector);
            break;
        case K::Mouse:
            Input::InjectMousePosition(Vector2(c.vector.x, c.vector.y));
            break;
        case K::Click:
            Input::InjectMousePosition(Vector2(c.vector.x, c.vector.y));
            Input::InjectMouseButton(0, true);
            releaseMouse_ = true;
            break;
        case K::Tap: {
            // Looked up when the command runs, so the object may appear while the script plays. A
            // failed tap is logged and the script goes on.
            GameObject* go = GameObject::Find(c.name);
            if (!go) {
                Debug::LogError(where + "cannot tap '" + c.name + "': no such active object");
                break;
            }
            std::optional<Rect> r = InputScript::screenRectResolver()(go);
            if (!r) {
                Debug::LogError(
                    where + "cannot tap '" + c.name + "': it has no place on the screen", go);
                break;
            }
            // The tap is a plain mouse press at the centre of the rectangle; the object itself is
            // not called.
            Input::InjectMousePosition(r->center());
            Input::InjectMouseButton(0, true);
            releaseMouse_ = true;
            break;
        }
        case K::Quit:
            // Without a current engine this does nothing. Step does not stop here: later commands
            // already due still run.
            if (Engine* e = Engine::Current()) e->RequestQuit();
            break;
    }
}

}  // namespace engine
