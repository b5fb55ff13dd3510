// The game as a process: how it starts on a used data folder, how it ends on a signal, and how it
// answers bad options.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "GameProcess.h"
#include "engine/platform/Files.h"

using engine::Files;
using namespace apps_tests;

namespace {

bool WaitFor(const std::function<bool()>& pred, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Every termination signal takes the clean road: the final save and the stopped line.
TEST(GameProcess, TerminationSignalsEndCleanly) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(sig));
        TempDir tmp;
        const std::string log = tmp / "game.log", data = tmp / "data";
        // Made before the fork: the child may only exec.
        const std::string bin = GameBinary();
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Headless with a long limit; the window could not take real time without a display.
            ::execl(bin.c_str(), bin.c_str(), "--headless", "--seconds", "100000", "--data-dir", data.c_str(), "--log",
                    log.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        const bool started = WaitFor(
            [&] { return Files::ReadText(log).value_or("").find("[Menu] Menu scene started.") != std::string::npos; },
            std::chrono::seconds(30));
        ::kill(pid, sig);
        int raw = 0;
        ::waitpid(pid, &raw, 0);
        ASSERT_TRUE(started);
        ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << (WIFSIGNALED(raw) ? WTERMSIG(raw) : 0);
        EXPECT_EQ(WEXITSTATUS(raw), 0);
        const std::string text = Files::ReadText(log).value_or("");
        EXPECT_NE(text.find("[App] velmodorsel stopped"), std::string::npos) << text.substr(text.size() - 300);
        EXPECT_TRUE(Files::Exists(data + "/preferences.json")) << "the final save ran";
    }
}

// Writes a kill interrupted leave their temporary files; the next start clears them.
TEST(GameProcess, LeftoversOfInterruptedWritesAreRemovedAtStart) {
    TempDir tmp;
    const std::string data = tmp / "data";
    const std::string leftovers[] = {data + "/.my_data.xml.a1B2c3.velmotmp", data + "/1/.1_color_free.txt.Zz9yX8.velmotmp"};
    const std::string kept[] = {data + "/notes.velmotmp", data + "/.hidden"};
    for (const auto& p : leftovers) ASSERT_TRUE(Files::WriteText(p, std::string(1000, 'x')));
    for (const auto& p : kept) ASSERT_TRUE(Files::WriteText(p, "mine"));
    Outcome o = RunCommand(Game({"--headless", "--frames", "3", "--data-dir", data}));
    ASSERT_EQ(o.status, 0) << o.output;
    for (const auto& p : leftovers) EXPECT_FALSE(Files::Exists(p)) << p;
    for (const auto& p : kept) EXPECT_TRUE(Files::Exists(p)) << p;
    EXPECT_NE(o.output.find("Removed 2 left-over temporary files"), std::string::npos) << o.output;
}

// Bad input is a clear error; nothing falls back to the player's real folder or grows folders.
TEST(GameProcess, BadFoldersAreClearErrors) {
    TempDir tmp;
    const std::string missing = tmp / "no/such/folder";
    std::ofstream(tmp / "shot.txt") << "screenshot " << missing << "/shot.png\n";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"empty data folder", {"--headless", "--frames", "1", "--data-dir", ""}, 2, "--data-dir wants a folder"},
        {"empty log", {"--headless", "--frames", "1", "--data-dir", tmp / "d", "--log", ""}, 2, "--log wants a file"},
        {"log into a missing folder",
         {"--headless", "--frames", "1", "--data-dir", tmp / "d", "--log", missing + "/game.log"}, 2, "no folder"},
        {"screenshot into a missing folder",
         {"--headless", "--frames", "60", "--data-dir", tmp / "d", "--script", tmp / "shot.txt"}, 1, "no folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome o = RunCommand("HOME=" + Quote(tmp / "home") + " XDG_DATA_HOME= " + Game(c.args));
        EXPECT_EQ(o.status, c.status) << o.output;
        EXPECT_NE(o.output.find(c.message), std::string::npos) << o.output;
        EXPECT_FALSE(Files::Exists(tmp / "no")) << "no folder was made";
        EXPECT_FALSE(Files::Exists(tmp / "home")) << "the default data folder was not used";
    }
}

}  // namespace
