#pragma once
// The cargotown program: options, start-up (types, data folder, preferences, engine, window or
// headless rendering), the first scene and the frame loop. Kept apart from main so that the
// game's start-up can be set up here and so that tests can run it in process.
#include <string>

namespace app {

struct ProgramOptions {
    bool headless = false;
    long frames = -1;     // stop after this many frames (-1: no limit)
    double seconds = -1;  // stop after this much game time (-1: no limit)
    std::string script;   // scripted input
    std::string captureDir;
    int captureEvery = 0;  // 0: only the last frame
    std::string dataDir;
    bool seedSet = false;
    int seed = 0;
    std::string scene;
    std::string assetsDir;
    int width = 1280, height = 720;
};

// Reads the command line. Returns -1 to run, or the exit code to stop with (0 after --help,
// 2 after a bad option, with the message on stderr).
int ParseOptions(int argc, char** argv, ProgramOptions& out);
void PrintHelp();

// Runs the program until a frame or time limit, the window closing or Application::Quit.
// Returns the exit code.
int RunProgram(const ProgramOptions& options);

}  // namespace app
