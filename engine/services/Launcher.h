#pragma once
// Starts another program with an argument list, never through a shell, so no character of an
// argument (spaces, quotes, ";", "$(...)") is ever read as a command. The program's output is
// discarded and it is not waited for; a reaper thread collects it when it ends.
#include <string>
#include <vector>

namespace engine {

class Launcher {
public:
    // argv[0] is looked up on PATH. False (with the reason) when it could not be started.
    static bool Spawn(const std::vector<std::string>& argv, std::string& error);
};

}  // namespace engine
