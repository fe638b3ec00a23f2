// The cargotown program as a player or a script starts it: options, headless frames written
// to a folder, and a real window under a virtual X server.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "tests/support/TempDir.h"

// The environment of the test process, which Spawn copies for its children.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The link names the running test binary, so the result does not depend on the working directory:
// build/debug/tests/x leads to build/debug/cargotown.
fs::path ProgramPath() {
    // The test programs live in build/<kind>/tests, the program one folder up.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "cargotown";
}

struct RunResult {
    // Stays -1 when the program could not be started; Wait also gives -1 for a run it had to stop.
    int code = -1;
    std::string out;
};

// Starts args[0], which must be a path because posix_spawn does not search PATH, with both output
// streams going to outFile. Returns the process id, or -1 on failure. The caller has to Wait for
// the child, or it remains as a zombie.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            const fs::path& outFile) {
    // The pointers refer to the strings in args, which outlive the call; the cast is there because
    // the interface takes char* without const.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) {
        std::string s = *e;
        bool replaced = false;
        for (auto& x : extraEnv)
            if (s.substr(0, s.find('=') + 1) == x.substr(0, x.find('=') + 1)) replaced = true;
        if (!replaced) envStore.push_back(s);
    }
    for (auto& x : extraEnv)
        envStore.push_back(x);
    // Pointers are collected only once envStore is full, because adding strings could move the
    // earlier ones.
    std::vector<char*> envp;
    for (auto& s : envStore)
        envp.push_back(const_cast<char*>(s.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // The actions run in this order in the child: stdout is opened on the file, then stderr
    // becomes a duplicate of it. Sharing one file offset, the two streams do not overwrite each
    // other.
    posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    // The child starts with no blocked signals and default handlers, whatever the test runner
    // set for itself.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    // Without these flags the mask and the default set above would be ignored.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &fa, &attr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Polls every 20 ms until the child ends or the time is up. Returns the exit code, 128 for a child
// ended by a signal, or -1 after a timeout.
int Wait(pid_t pid, int timeoutSeconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // SIGKILL cannot be caught, so the blocking wait that follows ends and collects the child.
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// Runs the program to its end, for at most 120 seconds, and returns its code and its combined
// output. Each run truncates output.txt, so a test can call this several times with one folder.
RunResult RunProgram(std::vector<std::string> args, const fs::path& dir,
                     std::vector<std::string> env = {}) {
    args.insert(args.begin(), ProgramPath().string());
    // In the sanitizer build the leak checker of a program started from a test crashes while it
    // stops the program at exit (started from a shell it does not). The program's code is
    // leak-checked by the in-process tests, so the child runs with the other checks only.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Added after the inherited options, so this setting wins if they name the same one. Spawn
    // then replaces the inherited variable with the joined text.
    env.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                  "detect_leaks=0");
    fs::path out = dir / "output.txt";
    RunResult r;
    pid_t pid = Spawn(args, env, out);
    if (pid < 0) return r;
    r.code = Wait(pid, 120);
    r.out = ReadFile(out);
    return r;
}

struct Image {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;  // top row first
    // x and y must lie inside the image. In a 320 wide image, the pixel at 10, 2 begins at byte (2
    // * 320 + 10) * 3 = 1950.
    std::vector<int> At(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
        return {p[0], p[1], p[2]};
    }
};

Image LoadPng(const fs::path& p) {
    Image img;
    int n = 0;
    // The final 3 asks for RGB whatever the file holds; n receives the file's own channel count
    // and is not used.
    unsigned char* data = stbi_load(p.c_str(), &img.w, &img.h, &n, 3);
    if (data) {
        img.rgb.assign(data, data + static_cast<size_t>(img.w) * img.h * 3);
        stbi_image_free(data);
    }
    return img;
}

// An X window dump (xwd) of a 24-bit screen: a big-endian header, then pixels of 3 or 4 bytes.
Image LoadXwd(const fs::path& p) {
    Image img;
    std::string d = ReadFile(p);
    // The highest word read below is number 19, bytes 76 to 79, so this size covers each header
    // field used.
    if (d.size() < 100) return img;
    // Reads the header's word number i, high byte first: the bytes 0, 0, 3, 32 give 800.
    auto u32 = [&](size_t i) {
        const auto* b = reinterpret_cast<const unsigned char*>(d.data()) + i * 4;
        return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
    };
    const uint32_t headerSize = u32(0), width = u32(4), height = u32(5), byteOrder = u32(7),
                   bpp = u32(11), bytesPerLine = u32(12), ncolors = u32(19);
    // Other formats return the empty image, whose width of 0 fails the caller's check.
    if ((bpp != 32 && bpp != 24) || width == 0 || height == 0) return img;
    const uint32_t bytes = bpp / 8;
    // The pixels come after the header and a colour table with 12 bytes per entry: a header of 160
    // bytes and 256 colours put them at 3232.
    const size_t start = headerSize + ncolors * 12;
    if (d.size() < start + static_cast<size_t>(bytesPerLine) * height) return img;
    img.w = static_cast<int>(width);
    img.h = static_cast<int>(height);
    img.rgb.resize(static_cast<size_t>(width) * height * 3);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            // Rows are bytesPerLine apart, which can be more than width times bytes when they are
            // padded.
            const auto* px = reinterpret_cast<const unsigned char*>(d.data()) + start +
                             y * bytesPerLine + x * bytes;
            // Byte order 0 stores blue, green, red from the lowest address. In the other order red
            // comes first, and a 4-byte pixel has its unused byte in front, so the colours sit at
            // 1, 2, 3 instead of 0, 1, 2.
            unsigned char r = byteOrder == 0 ? px[2] : px[bytes - 3],
                          g = px[1 + (bytes == 4 && byteOrder != 0)],
                          b = byteOrder == 0 ? px[0] : px[bytes - 1];
            unsigned char* o = &img.rgb[(static_cast<size_t>(y) * width + x) * 3];
            o[0] = r, o[1] = g, o[2] = b;
        }
    return img;
}

// The splash: its navy ground at the edges and, when `logo`, a logo brighter than it in the
// middle (a window run is not timed to the frame, so it may catch the logos between fades).
void ExpectSplash(const Image& img, int top, int height, bool logo = true) {
    // A failed ASSERT leaves only this helper, not the test that called it, but it keeps At from
    // reading an empty image.
    ASSERT_GT(img.w, 0);
    // A point close to the top left corner: 8, 9 in a 320 by 180 image.
    auto edge = img.At(img.w / 40, top + height / 20);
    EXPECT_GT(edge[2], edge[0]) << "navy at the edge";
    EXPECT_LT(edge[0], 60);
    EXPECT_GT(edge[2], 60);
    if (!logo) return;
    int brightest = 0;
    // Samples every fourth pixel of the middle half in each direction; for 320 by 180 that is x
    // from 80 and y from 45, ending before 240 and 135.
    for (int y = top + height / 4; y < top + height * 3 / 4; y += 4)
        for (int x = img.w / 4; x < img.w * 3 / 4; x += 4) {
            auto p = img.At(x, y);
            brightest = std::max(brightest, p[0] + p[1] + p[2]);
        }
    // Brightness is the sum of three channels, at most 765, so the margin of 150 averages 50 per
    // channel.
    EXPECT_GT(brightest, edge[0] + edge[1] + edge[2] + 150) << "a logo in the middle";
}

}  // namespace

// Each refused command line must end with code 2 and name its own problem, so a value that is
// missing and one that is malformed are told apart by their messages.
TEST(Program, HelpListsTheOptionsAndBadOptionsFail) {
    testsupport::TempDir dir;
    RunResult help = RunProgram({"--help"}, dir.path());
    EXPECT_EQ(help.code, 0);
    for (const char* o : {"--headless", "--frames", "--seconds", "--script", "--capture",
                          "--data-dir", "--seed", "--scene", "--help"})
        EXPECT_NE(help.out.find(o), std::string::npos) << o;

    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--frames", "ten"}, "--frames needs a whole number"},
        {{"--frames"}, "--frames needs a value"},
        {{"--seconds", "-1"}, "--seconds needs a number"},
        {{"--capture-every", "5"}, "--capture-every needs --capture"},
        {{"--fly"}, "unknown option --fly"},
    };
    for (const Case& c : cases) {
        RunResult r = RunProgram(c.args, dir.path());
        EXPECT_EQ(r.code, 2) << c.args[0];
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

// With 25 frames and a step of 10, numbered pictures are due at 10 and 20, while the end of the
// run goes to final.png.
TEST(Program, HeadlessCaptureWritesEveryNthFrameAndTheLast) {
    testsupport::TempDir dir;
    fs::path frames = dir.path() / "frames";
    RunResult r =
        RunProgram({"--headless", "--frames", "25", "--capture", frames.string(), "--capture-every",
                    "10", "--data-dir", (dir.path() / "data").string(), "--size", "320x180"},
                   dir.path());
    // Stops here on a failed run and prints its output, since the missing pictures would only hide
    // the cause.
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("25 frames"), std::string::npos) << r.out;
    EXPECT_TRUE(fs::exists(frames / "frame_000010.png"));
    EXPECT_TRUE(fs::exists(frames / "frame_000020.png"));
    ASSERT_TRUE(fs::exists(frames / "final.png"));
    Image last = LoadPng(frames / "final.png");
    // The size also shows that the --size option reached the renderer.
    ASSERT_EQ(last.w, 320);
    ASSERT_EQ(last.h, 180);
    ExpectSplash(last, 0, last.h);
}

// A wrong scene name is no start error: the name must appear in the output, yet all three frames
// run and the code is 0.
TEST(Program, UnknownSceneIsReportedAndTheRunStillEnds) {
    testsupport::TempDir dir;
    RunResult r = RunProgram({"--headless", "--frames", "3", "--scene", "NoSuchScene", "--data-dir",
                              (dir.path() / "data").string()},
                             dir.path());
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("NoSuchScene"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("3 frames"), std::string::npos) << r.out;
}

TEST(Program, OpensAWindowUnderXvfbThatShowsTheScene) {
    testsupport::TempDir dir;
    // Gives a display from 90 to 189, so that test processes running side by side seldom pick the
    // same one.
    const int display = 90 + static_cast<int>(getpid() % 100);
    const std::string name = ":" + std::to_string(display);
    pid_t xvfb = Spawn({"/usr/bin/Xvfb", name, "-screen", "0", "800x600x24", "-nolisten", "tcp"},
                       {}, dir.path() / "xvfb.txt");
    ASSERT_GT(xvfb, 0) << "Xvfb is installed by scripts/install-deps";
    // The server is up once its socket is there.
    const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(display);
    // Waits at most 200 times 25 ms, which is 5 seconds.
    for (int i = 0; i < 200 && !fs::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));

    pid_t game = Spawn({ProgramPath().string(), "--frames", "600", "--size", "800x600",
                        "--data-dir", (dir.path() / "data").string()},
                       {"DISPLAY=" + name}, dir.path() / "game.txt");
    ASSERT_GT(game, 0);
    // Gives the program time to open its window and draw before the screen is dumped.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const fs::path shot = dir.path() / "screen.xwd";
    pid_t xwd = Spawn({"/usr/bin/xwd", "-root", "-silent", "-display", name, "-out", shot.string()},
                      {}, dir.path() / "xwd.txt");
    // The dump must finish while the program still runs. The program is then stopped before the
    // server, whose end would cut its connection.
    int xwdCode = Wait(xwd, 30);
    kill(game, SIGTERM);
    int gameCode = Wait(game, 30);
    kill(xvfb, SIGTERM);
    Wait(xvfb, 10);

    std::string out = ReadFile(dir.path() / "game.txt");
    // Checked only after the processes have been stopped, because a failed ASSERT leaves the test
    // at once.
    ASSERT_EQ(xwdCode, 0) << ReadFile(dir.path() / "xwd.txt");
    // The window run must not have fallen back to headless mode, which the program would mention
    // in its output.
    EXPECT_EQ(out.find("running headless"), std::string::npos) << out;
    (void)gameCode;
    Image img = LoadXwd(shot);
    ASSERT_EQ(img.w, 800);
    // The window is centred on a screen of its own size.
    ExpectSplash(img, 0, img.h, false);
}

TEST(Program, PlaysAScriptThatEndsTheRunAndRefusesABrokenOne) {
    testsupport::TempDir dir;
    const fs::path script = dir.path() / "quit.txt";
    // The temporary stream closes at the end of the statement, so the script is fully on disk
    // before the program starts.
    std::ofstream(script) << "# leave after a fifth of a second\nframe 3 key Escape\nat 0.2 quit\n";
    RunResult r = RunProgram({"--headless", "--frames", "600", "--script", script.string(),
                              "--data-dir", (dir.path() / "data").string()},
                             dir.path());
    EXPECT_EQ(r.code, 0) << r.out;
    // Twelve frames at 0.2 seconds mean steps of 1/60 second. The count is far below the limit of
    // 600, so it was the script that ended the run.
    EXPECT_NE(r.out.find("cargotown: 12 frames"), std::string::npos) << r.out;

    const fs::path broken = dir.path() / "broken.txt";
    // The key is misspelt on purpose; the message has to give both the line and the unknown word.
    std::ofstream(broken) << "frame 5 press Spcae\n";
    r = RunProgram(
        {"--headless", "--script", broken.string(), "--data-dir", (dir.path() / "data").string()},
        dir.path());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("line 1: unknown key 'Spcae'"), std::string::npos) << r.out;
    // A script that does not exist is refused with the same code as a broken one.
    r = RunProgram({"--headless", "--script", (dir.path() / "missing.txt").string()}, dir.path());
    EXPECT_EQ(r.code, 2) << r.out;
}
