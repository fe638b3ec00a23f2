/*
 * Turns a command line into a complete engine run. ParseOptions fills a ProgramOptions, and
 * RunProgram takes it through type registration, path overrides, preferences, script loading and
 * the choice of window or off-screen rendering before it enters the frame loop. FrameCapture is
 * asked before each frame whether a picture is wanted and writes it from a callback. Path
 * overrides must come before the preferences open, and every return after a successful open closes
 * them again.
 */
#include "app/Program.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "engine/platform/ScreenDriver.h"
#include "engine/platform/Window.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsSystem.h"
#include "engine/render/EglBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "kits/KitTypes.h"

namespace app {

namespace {

// Accepts the text only if strtol consumes it to the end: "12" gives 12, while "12x" stops at the
// x and "" consumes nothing, so both fail. errno is cleared first because strtol sets it on
// overflow but does not reset it on success. On failure out keeps its old value.
bool ParseWhole(const char* text, long& out) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno || !end || *end || end == text) return false;
    out = v;
    return true;
}

// The test v == v turns away NaN, which strtod reads from the text "nan" and which would slip past
// a caller's d < 0 check.
bool ParseReal(const char* text, double& out) {
    char* end = nullptr;
    double v = std::strtod(text, &end);
    if (!end || *end || end == text || !(v == v)) return false;
    out = v;
    return true;
}

// Frames written by --capture: frame_000060.png and so on, and final.png at the end.
class FrameCapture {
  public:
    explicit FrameCapture(const ProgramOptions& o) : dir_(o.captureDir), every_(o.captureEvery) {}
    bool enabled() const { return !dir_.empty(); }
    // An existing folder is no error. The error_code overload reports a failure through ec instead
    // of throwing, so the caller can close the preferences and return.
    bool Prepare() {
        std::error_code ec;
        std::filesystem::create_directories(dir_, ec);
        if (ec) {
            std::fprintf(stderr, "cargotown: cannot make the capture folder %s: %s\n", dir_.c_str(),
                         ec.message().c_str());
            return false;
        }
        return true;
    }
    // Asks for this frame's picture when it is one to keep.
    void BeforeFrame(long frame, bool last) {
        if (!enabled()) return;
        // With every_ at 60, frames 60, 120 and so on are kept, and with 0 only the last one. A
        // last frame that is also a multiple of every_ is written once, as final.png.
        if (!last && !(every_ > 0 && frame > 0 && frame % every_ == 0)) return;
        char name[64];
        std::snprintf(name, sizeof name, last ? "final.png" : "frame_%06ld.png", frame);
        std::string path = (std::filesystem::path(dir_) / name).string();
        // The callback may run after this method has returned, so it holds its own copy of the
        // path. It also holds this object's address, so the FrameCapture must outlive the engine
        // that calls back. The inner frame is the texture and hides the frame number.
        engine::ScreenCapture::CaptureScreenshotAsTexture([path, this](engine::Texture2D* frame) {
            std::vector<uint8_t> png = frame->EncodeToPNG();
            // The callback disposes of the texture, and does so only after the pixels have been
            // encoded into png.
            engine::Object::Destroy(frame);
            if (!png.empty() && engine::File::WriteAllBytes(path, png))
                ++written_;
            else
                engine::Debug::LogError("Could not write the frame " + path);
        });
    }
    int written() const { return written_; }

  private:
    std::string dir_;
    int every_;
    int written_ = 0;
};

}  // namespace

void PrintHelp() {
    std::puts(
        "Usage: cargotown [options]\n"
        "\n"
        "  --headless           run without a window (also when no display is there)\n"
        "  --frames N           stop after N frames\n"
        "  --seconds T          stop after T seconds of game time\n"
        "  --script FILE        play scripted input from FILE\n"
        "  --capture DIR        write frames as PNG into DIR (the last one as final.png)\n"
        "  --capture-every N    with --capture, also every N frames\n"
        "  --data-dir DIR       keep preferences, downloads and screenshots under DIR\n"
        "  --assets DIR         read the packaged data from DIR\n"
        "  --seed N             seed the random numbers (runs are repeatable)\n"
        "  --scene NAME         start in the scene NAME\n"
        "  --size WxH           window or headless screen size (default 1280x720)\n"
        "  --help               show this text");
}

// Reads the arguments from left to right, so a repeated option overrides the earlier one and
// --help stops before later arguments are checked. After an error, o may already hold the options
// read before it.
int ParseOptions(int argc, char** argv, ProgramOptions& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* v = nullptr;
        // Moves i on to the value, so the loop does not read it again as an option. The next
        // argument is taken whatever it looks like: "--script --headless" names a script file
        // called --headless. v points into argv and needs no freeing.
        auto need = [&]() -> bool {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "cargotown: %s needs a value (see --help)\n", a.c_str());
                return false;
            }
            v = argv[++i];
            return true;
        };
        long n = 0;
        double d = 0;
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!need()) return 2;
            if (!ParseWhole(v, n) || n < 0) {
                std::fprintf(stderr,
                             "cargotown: --frames needs a whole number of frames, not '%s'\n", v);
                return 2;
            }
            o.frames = n;
        } else if (a == "--seconds") {
            if (!need()) return 2;
            if (!ParseReal(v, d) || d < 0) {
                std::fprintf(stderr, "cargotown: --seconds needs a number of seconds, not '%s'\n",
                             v);
                return 2;
            }
            o.seconds = d;
        } else if (a == "--script") {
            if (!need()) return 2;
            o.script = v;
        } else if (a == "--capture") {
            if (!need()) return 2;
            o.captureDir = v;
        } else if (a == "--capture-every") {
            if (!need()) return 2;
            // The upper bound also keeps the later cast to int from losing digits.
            if (!ParseWhole(v, n) || n < 1 || n > 1000000) {
                std::fprintf(
                    stderr,
                    "cargotown: --capture-every needs a number of frames above 0, not '%s'\n", v);
                return 2;
            }
            o.captureEvery = static_cast<int>(n);
        } else if (a == "--data-dir") {
            if (!need()) return 2;
            o.dataDir = v;
        } else if (a == "--assets") {
            if (!need()) return 2;
            o.assetsDir = v;
        } else if (a == "--seed") {
            if (!need()) return 2;
            // These are the limits of a 32-bit int, so the cast below keeps the value even where
            // long is wider.
            if (!ParseWhole(v, n) || n < -2147483648L || n > 2147483647L) {
                std::fprintf(stderr, "cargotown: --seed needs a whole number, not '%s'\n", v);
                return 2;
            }
            o.seedSet = true;
            o.seed = static_cast<int>(n);
        } else if (a == "--scene") {
            if (!need()) return 2;
            o.scene = v;
        } else if (a == "--size") {
            if (!need()) return 2;
            int w = 0, h = 0;
            char extra = 0;
            // A result of exactly 2 means two numbers and nothing after them. "1280x720" gives 2,
            // "1280" gives 1, and "1280x720p" fills extra and gives 3, so the last two are
            // refused.
            if (std::sscanf(v, "%dx%d%c", &w, &h, &extra) != 2 || w < 16 || h < 16 || w > 8192 ||
                h > 8192) {
                std::fprintf(stderr, "cargotown: --size needs WIDTHxHEIGHT, not '%s'\n", v);
                return 2;
            }
            o.width = w;
            o.height = h;
        } else {
            std::fprintf(stderr, "cargotown: unknown option %s (see --help)\n", a.c_str());
            return 2;
        }
    }
    // Checked after the loop so that the two options may come in either order.
    if (o.captureEvery > 0 && o.captureDir.empty()) {
        std::fprintf(stderr, "cargotown: --capture-every needs --capture DIR\n");
        return 2;
    }
    return -1;
}

int RunProgram(const ProgramOptions& o) {
    engine::RegisterEngineTypes();
    kits::RegisterKitTypes();
    game::RegisterGameTypes();
    if (o.seedSet) engine::Random::InitState(o.seed);
    if (!o.assetsDir.empty()) engine::Resources::SetAssetRoot(o.assetsDir);
    if (!o.dataDir.empty()) engine::Paths::SetDataDirOverride(o.dataDir);
    // DataDir is asked only after the override above is in place, otherwise the preferences would
    // open in the default folder.
    if (!engine::PlayerPrefs::Open(engine::Paths::DataDir())) {
        std::fprintf(stderr, "cargotown: %s\n", engine::PlayerPrefs::LastError().c_str());
        return 1;
    }
    std::optional<engine::InputScript> script;
    if (!o.script.empty()) {
        std::string why;
        script = engine::InputScript::Load(o.script, why);
        if (!script) {
            std::fprintf(stderr, "cargotown: cannot play %s: %s\n", o.script.c_str(), why.c_str());
            engine::PlayerPrefs::Close();
            return 2;
        }
    }
    // Declared outside the engine's block, so the address held by pending capture callbacks stays
    // valid until the engine is gone.
    FrameCapture capture(o);
    if (capture.enabled() && !capture.Prepare()) {
        engine::PlayerPrefs::Close();
        return 1;
    }

    // A window when a display is there, otherwise headless.
    std::unique_ptr<engine::Window> window;
    if (!o.headless) {
        std::string why;
        window = engine::Window::Open("Cargo Town", o.width, o.height, &why);
        if (!window)
            std::fprintf(stderr, "cargotown: no window (%s), running headless\n", why.c_str());
    }
    // Noted now because the window is moved into the render system below, after which this pointer
    // is null.
    const bool windowed = window != nullptr;

    long ran = 0;
    {
        // This block ends the engine's life before PlayerPrefs::Close, so systems that still use
        // the preferences while shutting down find them open. A window runs on real time; without
        // one the clock moves in steps of 1/60 s, which ties game time to the number of frames
        // rather than to the machine's speed.
        engine::EngineOptions eo;
        if (windowed)
            eo.clock = std::make_unique<engine::SystemClock>();
        else
            eo.clock = std::make_unique<engine::FixedStepClock>(1.0 / 60.0);
        eo.headless = !windowed;
        engine::Engine eng(std::move(eo));
        eng.GetOrAddSystem<engine::PrefsSystem>(engine::kOrderPrefs);
        engine::RenderSystem& render = engine::RenderSystem::Ensure();
        // The plain pointer is taken before ownership moves to the render system. The loop and the
        // full-screen handler go on using it, so the backend must stay in place while they do.
        engine::Window* win = window.get();
        if (win) {
            engine::ScreenDriver::SetFullScreenHandler([win](bool on) { win->SetFullScreen(on); });
            render.SetBackend(std::move(window));
        } else {
            std::string why;
            auto egl = engine::EglBackend::Create(o.width, o.height, &why);
            if (egl)
                render.SetBackend(std::move(egl));
            else
                std::fprintf(stderr,
                             "cargotown: no off-screen rendering (%s); frames are not drawn\n",
                             why.c_str());
        }

        // Input is read every frame (keys, pointer, pads, simulated tilt), scripted or not.
        engine::InputSystem* input = engine::InputSystem::Get();
        if (script) input->PlayScript(std::move(*script));
        // Without --scene the game starts on the first scene of the build, the splash.
        if (!o.scene.empty())
            engine::SceneManager::LoadScene(o.scene);
        else
            engine::SceneManager::LoadScene(0);

        // A headless run with neither limit would have nobody to close it, so it stops after 600
        // frames, or 10 s at 1/60 s each. Otherwise a negative value means no frame limit, and
        // --frames 0 leaves the loop before the first frame.
        const long maxFrames = (o.frames < 0 && o.seconds < 0 && !windowed) ? 600 : o.frames;
        using Clock = std::chrono::steady_clock;
        const auto frameTime = std::chrono::microseconds(16667);
        // nextFrame is an absolute deadline that moves on by one frame time per round, so small
        // oversleeps do not add up.
        auto nextFrame = Clock::now();
        while (!eng.quitRequested()) {
            if (maxFrames >= 0 && ran >= maxFrames) break;
            if (o.seconds >= 0 && engine::Time::timeAsDouble() >= o.seconds) break;
            if (win && !win->PumpEvents()) break;
            // The last frame has to be recognised before it runs, since its picture is requested
            // in advance. With --seconds 1 and no window, a clock at 59/60 s plus one step reaches
            // the limit, and the 1e-9 absorbs rounding in that sum. In a window the next frame's
            // length is not known beforehand, so only a frame limit can mark the last one.
            const bool last =
                (maxFrames >= 0 && ran + 1 == maxFrames) ||
                (o.seconds >= 0 && engine::Time::timeAsDouble() + 1.0 / 60.0 >= o.seconds - 1e-9 &&
                 !windowed);
            // ran counts finished frames, so the one about to run is ran + 1 and file numbers
            // start from 1.
            capture.BeforeFrame(ran + 1, last);
            eng.RunFrame();
            ++ran;
            if (windowed) {
                // At most 60 frames a second, whatever the display's swap does.
                nextFrame += frameTime;
                // A frame that is slightly late skips the sleep and lets the next ones catch up.
                // Once the delay passes four frame times, about 67 ms, the schedule restarts from
                // now, which avoids a burst of unpaced frames after a long stall.
                auto now = Clock::now();
                if (nextFrame > now)
                    std::this_thread::sleep_until(nextFrame);
                else if (now - nextFrame > frameTime * 4)
                    nextFrame = now;
            }
        }
        eng.SendApplicationQuit();
        // The handler holds the plain window pointer, so it is dropped before the engine and its
        // render system go away.
        engine::ScreenDriver::SetFullScreenHandler(nullptr);
        std::printf("cargotown: %ld frames, %.2f s of game time, scene '%s'%s\n", ran,
                    engine::Time::timeAsDouble(),
                    eng.activeScene() ? eng.activeScene()->name().c_str() : "",
                    windowed ? ", windowed" : ", headless");
        if (capture.enabled())
            std::printf("cargotown: %d frames written to %s\n", capture.written(),
                        o.captureDir.c_str());
    }
    engine::PlayerPrefs::Close();
    return 0;
}

}  // namespace app
