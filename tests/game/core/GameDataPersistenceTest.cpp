// Values set through records outlive the program: a normal restart, and a process killed
// between frames, which keeps every value of every frame that had ended.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/core/GDECarData.h"
#include "game/core/GDEItemData.h"
#include "game/core/GDELevelDataData.h"
#include "game/core/GDEModeDataData.h"
#include "game/core/GDEUserDataData.h"
#include "game/core/Main.h"
#include "kits/datastore/DataStore.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

// Writes game values through Main's records, ends the engine, and checks that a second engine on
// the same folder reads them back. One test ends the first engine in the normal way; the other
// runs the writer as a separate process, follows the numbers it prints, and kills it. Both depend
// on the folder outliving whatever wrote to it, so the folder object is declared outside the block
// that holds the writer. ChildProcess owns the process and the pipe.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using game::Main;

// Pins the data folder, so that two engines created one after the other share the same saved
// values.
testsupport::TestEngineOptions InFolder(const fs::path& dir) {
    testsupport::TestEngineOptions o;
    o.dataDir = dir;
    return o;
}

TEST(GameDataPersistenceTest, RecordValuesSurviveARestart) {
    testsupport::TempDir data;
    {
        // The inner block matters: its closing brace shuts this engine down completely before the
        // second one opens the folder.
        testsupport::TestEngine env(InFolder(data.path()));
        Main* main = Main::Sington();
        main->GetUserData()->set_money(4321);
        main->GetUserData()->set_nowcar("Forklift2");
        auto mode = main->GetModeData(4);
        mode->set_isunlcok(true);
        // The reference is saved as the car's key, so the level and paint set below through
        // Car_list[1] must be found again through nowCar() after the restart.
        mode->set_nowCar(mode->Car_list[1]);
        mode->Car_list[1]->set_nowLevel(3);
        mode->Car_list[1]->paint_list[2]->set_isunlcok(true);
        main->GetNowModeLevelData("CareerModeLevel5")->set_nowStars(2);
        env.Frames(1);
    }
    testsupport::TestEngine env(InFolder(data.path()));
    Main* main = Main::Sington();
    EXPECT_EQ(main->GetUserData()->money(), 4321);
    EXPECT_EQ(main->GetUserData()->nowcar(), "Forklift2");
    auto mode = main->GetModeData(4);
    EXPECT_TRUE(mode->isunlcok());
    EXPECT_EQ(mode->nowCar()->Key, "Forklift2");
    EXPECT_EQ(mode->nowCar()->nowLevel(), 3);
    EXPECT_TRUE(mode->nowCar()->paint_list[2]->isunlcok());
    EXPECT_EQ(main->GetNowModeLevelData("CareerModeLevel5")->nowStars(), 2);
}

// A child program whose standard output is read line by line.
class ChildProcess {
  public:
    // Starts argv[0] with its standard output on a pipe. The path is used as given, with no PATH
    // search. If the pipe or the spawn fails, pid_ stays or becomes -1 and started() reports it.
    explicit ChildProcess(std::vector<std::string> argv) {
        int fds[2];
        // Close-on-exec keeps the child from inheriting the pipe's own descriptors; the copy that
        // dup2 makes on standard output does not carry the flag and stays open.
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::vector<char*> args;
        for (auto& a : argv)
            args.push_back(a.data());
        args.push_back(nullptr);
        if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its write end. While it is open, read() would never report the end
        // of output after the child has died.
        close(fds[1]);
        out_ = fds[0];
    }
    // Also covers a failed ASSERT, which leaves the test early: the child is killed and reaped
    // before the pipe closes.
    ~ChildProcess() {
        Kill();
        if (out_ >= 0) close(out_);
    }
    bool started() const { return pid_ > 0; }

    // Returns the next complete line without its newline, or nothing after 60 seconds, at end of
    // output or on a read error. A last line cut off before its newline is never returned, so a
    // half-printed number cannot be taken for a whole one.
    std::optional<std::string> ReadLine() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (;;) {
            // One read can bring several lines: from "12\n13\n1" this hands out 12, then 13, and
            // keeps "1" until more arrives.
            if (auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd p{out_, POLLIN, 0};
            // A timeout or an interrupted poll goes round again, and the deadline check above ends
            // the loop.
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char chunk[4096];
            const ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }

    // True when the child died of the SIGKILL (rather than before it).
    bool Kill() {
        if (pid_ <= 0) return false;
        kill(pid_, SIGKILL);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        // Forgetting the pid makes the destructor's second call do nothing, instead of signalling
        // a number the system may have given to another process.
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
};

TEST(GameDataPersistenceTest, AKilledGameKeepsEveryValueOfEveryEndedFrame) {
    // The build puts the helper programs beside the test programs.
    const fs::path writer = fs::read_symlink("/proc/self/exe").parent_path() / "gamedata_writer";
    // The rounds kill after 120 and 200 lines read, so the kill falls at two different amounts of
    // saved data.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        testsupport::TempDir data;
        int lastPrinted = 0;
        {
            ChildProcess child({writer.string(), data.path().string()});
            ASSERT_TRUE(child.started());
            for (int i = 0; i < 120 + 80 * round; ++i) {
                auto line = child.ReadLine();
                ASSERT_TRUE(line.has_value()) << "the writer stopped early";
                lastPrinted = std::stoi(*line);
            }
            ASSERT_TRUE(child.Kill());
            // Frames printed before the kill count too, read or not.
            while (auto line = child.ReadLine())
                lastPrinted = std::stoi(*line);
        }
        testsupport::TestEngine env(InFolder(data.path()));
        Main* main = Main::Sington();
        // At least, not equal: the kill can land after a value was saved but before its number was
        // printed.
        EXPECT_GE(main->GetUserData()->money(), lastPrinted);
        EXPECT_GE(main->GetModeData(3)->nowlevel(), lastPrinted);
        int missing = 0;
        // Checks the whole history and not just the newest value: level n must hold n for each
        // frame number up to the last one printed.
        for (int n = 1; n <= lastPrinted; ++n)
            if (main->GetNowLevelData(n)->best() != static_cast<float>(n)) ++missing;
        EXPECT_EQ(missing, 0);
    }
}

}  // namespace
