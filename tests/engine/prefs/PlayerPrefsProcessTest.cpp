// The store against other processes: a writer killed in the middle of its frames, and a
// second instance on the same data folder.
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

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/LogRecorder.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// The build puts the helper programs beside the test programs.
fs::path HelperProgram(const char* name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

// A child program whose standard output we read line by line.
class ChildProcess {
  public:
    explicit ChildProcess(const std::vector<std::string>& argv) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe failed";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        int rc = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
        if (rc != 0) {
            ADD_FAILURE() << "could not start " << argv[0];
            pid_ = -1;
        }
    }
    ~ChildProcess() {
        Kill();
        if (out_ >= 0) close(out_);
    }

    // The next line, or none when the child closed its output or the time ran out.
    std::optional<std::string> ReadLine(std::chrono::seconds timeout = std::chrono::seconds(60)) {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char chunk[4096];
            ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }

    // SIGKILL and reap; true when the child died of that signal (rather than before it).
    bool Kill() {
        if (pid_ <= 0) return false;
        kill(pid_, SIGKILL);
        int status = Wait();
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    int Wait() {
        int status = 0;
        if (pid_ > 0) {
            while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            pid_ = -1;
        }
        return status;
    }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
};

class PlayerPrefsProcessTest : public testutil::PrefsTest {
  protected:
    ChildProcess StartWriter() {
        return ChildProcess({HelperProgram("prefs_writer").string(), dir_.path().string()});
    }
};

TEST_F(PlayerPrefsProcessTest, KilledWriterLosesNoCommittedFrame) {
    // A few rounds, so the kill lands at different points of the commit.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int lastPrinted = 0;
        {
            ChildProcess writer = StartWriter();
            for (int i = 0; i < 200 + 150 * round; ++i) {
                auto line = writer.ReadLine();
                ASSERT_TRUE(line.has_value()) << "the writer stopped early";
                lastPrinted = std::stoi(*line);
            }
            ASSERT_TRUE(writer.Kill());
            // Every frame printed before the kill counts, not only those read by then: the
            // writer runs ahead of this reader by a pipe's worth of lines.
            while (auto line = writer.ReadLine())
                lastPrinted = std::stoi(*line);
        }
        ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
        EXPECT_GE(PlayerPrefs::GetInt("frame"), lastPrinted);
        // Each run of the writer starts again at frame 1, so every k<n> up to the last
        // printed frame was written by this round.
        int missing = 0;
        for (int n = 1; n <= lastPrinted; ++n) {
            std::string number = std::to_string(n);
            if (PlayerPrefs::GetString("k" + number) != "value " + number) ++missing;
        }
        EXPECT_EQ(missing, 0);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Close();
    }
    for (const auto& e : fs::directory_iterator(dir_.path())) {
        EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos)
            << "a killed writer must not leave a damaged file: " << e.path();
    }
}

TEST_F(PlayerPrefsProcessTest, SecondInstanceOnTheSameFolderIsRefused) {
    const std::string refusal =
        "Another Cargo Town is already running with the data folder " + dir_.path().string();
    {
        ChildProcess writer = StartWriter();
        ASSERT_TRUE(writer.ReadLine().has_value());  // it holds the folder now

        testsupport::LogRecorder log;
        EXPECT_FALSE(PlayerPrefs::Open(dir_.path()));
        EXPECT_FALSE(PlayerPrefs::IsOpen());
        EXPECT_EQ(PlayerPrefs::LastError(), refusal);
        EXPECT_TRUE(log.Count(refusal, engine::LogType::Error) > 0);
        // Refused, the store must not go and open some other folder on its own.
        PlayerPrefs::SetInt("meanwhile", 1);
        EXPECT_FALSE(PlayerPrefs::IsOpen());
        EXPECT_FALSE(fs::exists(fallback_ / "prefs.db"));
        ASSERT_TRUE(writer.Kill());
    }
    // The dead writer's lock went with it.
    ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    EXPECT_GE(PlayerPrefs::GetInt("frame"), 1);

    // And the other way round: with this process holding the folder, the writer gives up.
    ChildProcess writer = StartWriter();
    EXPECT_EQ(writer.ReadLine(), std::nullopt);
    int status = writer.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
}

}  // namespace
