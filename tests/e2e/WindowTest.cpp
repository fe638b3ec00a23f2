// The window's event source under a virtual X server: keys, mouse and closing reach the game.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenDriver.h"
#include "engine/platform/Window.h"
#include "tests/support/TestEngine.h"

extern char** environ;

namespace {

// An Xvfb of its own for the length of a test, with DISPLAY pointing at it.
class VirtualDisplay {
  public:
    // The constructor returns once the server's socket exists or the wait runs out, and from then
    // on DISPLAY names this server. The environment belongs to the whole process, so the
    // destructor has to put the old value back.
    VirtualDisplay() {
        // Taking the number from the process id lets test processes running side by side usually
        // get different displays. It lies between 190 and 289: process 4321 gives 190 + 21 = 211.
        display_ = 190 + static_cast<int>(getpid() % 100);
        const std::string name = ":" + std::to_string(display_);
        std::string screen = "640x480x24";
        const char* argv[] = {"/usr/bin/Xvfb", name.c_str(), "-screen", "0",
                              screen.c_str(),  "-nolisten",  "tcp",     nullptr};
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        // Descriptor 2 is the server's stderr; sending it to /dev/null keeps its messages out of
        // the test output.
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", 1, 0);
        // posix_spawn returns an error number instead of setting errno. The -1 makes started()
        // false and keeps the destructor from signalling a process that does not exist.
        if (posix_spawn(&pid_, argv[0], &fa, nullptr, const_cast<char**>(argv), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display_);
        // The server needs a moment before clients can connect, and the socket file shows that it
        // is listening. The wait ends after at most 200 × 25 ms = 5 s.
        for (int i = 0; i < 200 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        const char* old = std::getenv("DISPLAY");
        // The text is copied because setenv may invalidate the pointer from getenv. The flag tells
        // an unset DISPLAY from an empty one.
        if (old) previous_ = old, hadPrevious_ = true;
        setenv("DISPLAY", name.c_str(), 1);
    }
    ~VirtualDisplay() {
        if (hadPrevious_)
            setenv("DISPLAY", previous_.c_str(), 1);
        else
            unsetenv("DISPLAY");
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status;
            // Waiting after the signal reaps the child, so no zombie process remains.
            waitpid(pid_, &status, 0);
        }
    }
    bool started() const { return pid_ > 0; }

  private:
    int display_;
    pid_t pid_ = -1;
    std::string previous_;
    bool hadPrevious_ = false;
};

// A failing ASSERT in a helper returns from the helper alone; the test is marked failed but goes
// on.
void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

}  // namespace

TEST(Window, EventsReachInputAndTheScreenAndClosingEndsTheLoop) {
    // Declared first, so DISPLAY is set before the window opens, and the server is stopped last,
    // after the window and the engine are gone.
    VirtualDisplay x;
    ASSERT_TRUE(x.started());
    testsupport::TestEngine env;
    std::string error;
    auto window = engine::Window::Open("Cargo Town", 320, 200, &error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_EQ(engine::ScreenDriver::width(), 320);
    EXPECT_EQ(engine::ScreenDriver::height(), 200);

    // The server's own events of a new window (the pointer entering it) go first.
    for (int i = 0; i < 10; ++i) {
        window->PumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    Push(key);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 40;
    click.button.y = 50;
    Push(click);
    ASSERT_TRUE(window->PumpEvents());
    engine::Input::BeginFrame(1.0f / 60.0f);
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::A));
    EXPECT_TRUE(engine::Input::GetMouseButton(0));
    // Window points count from the top; the game's screen from the bottom.
    EXPECT_FLOAT_EQ(engine::Input::mousePosition().x, 40);
    // The window is 200 high, so a click 50 from the top is 200 - 50 = 150 from the bottom.
    EXPECT_FLOAT_EQ(engine::Input::mousePosition().y, 150);

    key.type = SDL_KEYUP;
    Push(key);
    ASSERT_TRUE(window->PumpEvents());
    engine::Input::BeginFrame(1.0f / 60.0f);
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::A));
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::A));

    // A new size reaches the screen, and the orientation follows the shape.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 200, 300);
    // The resize travels through the X server and comes back as an event, so the loop pumps until
    // it arrives, for about 1 s at most.
    for (int i = 0; i < 50 && engine::Screen::width() != 200; ++i) {
        window->PumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(engine::Screen::width(), 200);
    EXPECT_EQ(engine::Screen::height(), 300);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(window->PumpEvents());
    // Input and Screen keep their state in statics, which would otherwise carry over into later
    // tests of the same process.
    engine::Input::Reset();
    engine::Screen::Reset();
}
