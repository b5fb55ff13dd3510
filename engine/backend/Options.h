#pragma once
// Command line of the game:
//   velmodorsel [--headless] [--data-dir DIR] [--config FILE] [--screen WxH]
//               [--seconds S | --frames N] [--script FILE] [--log FILE] [--scene NAME]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Options {
    bool headless = false;
    std::string dataDir;
    std::string configFile;
    int width = 720, height = 1280;
    double seconds = -1;  // run time limit; negative = none
    int64_t frames = -1;  // frame limit; negative = none
    std::string scriptFile;
    std::string logFile;
    std::string scene;  // the scene the game opens once started, in place of its first one
    bool help = false;
    std::string title = "VelmoDorsel";  // the window's

    // Parses argv; on a bad option returns nullopt and sets error to a one-line message.
    static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace engine
