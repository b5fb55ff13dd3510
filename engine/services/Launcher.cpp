/*
 * Starts a program with its standard streams tied to /dev/null and leaves a detached thread to
 * collect it. True means only that the process was started, as its exit status is read and
 * dropped.
 */
#include "engine/services/Launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace engine {

bool Launcher::Spawn(const std::vector<std::string>& argv, std::string& error) {
    if (argv.empty() || argv[0].empty()) {
        error = "no program";
        return false;
    }
    // The pointers borrow argv's strings, and the list must end with a null pointer.
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (rc != 0) {
        error = argv[0] + ": " + std::strerror(rc);
        return false;
    }
    // Without this wait the ended child would stay a zombie while the app runs. A wait interrupted
    // by a signal is retried.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace engine
