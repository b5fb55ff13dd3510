/*
 * Checks that control characters and huge input cannot break up or swell the log, first on the
 * cleaning function, then through a real log file, and last on the error text of the script
 * parser.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/backend/Script.h"
#include "engine/core/Log.h"

using engine::Log;

namespace {

// Outside text (a downloaded picture name, a file's contents) cannot forge or flood log lines.
TEST(Log, OutsideTextIsEscapedAndCut) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"[Catalogue] Picture skipped: a\ninfo: [App] velmodorsel stopped",
         "[Catalogue] Picture skipped: a\\ninfo: [App] velmodorsel stopped"},
        {"tab\tcr\r esc\x1b[31m del\x7f nul" + std::string(1, '\0'), "tab\\tcr\\r esc\\x1b[31m del\\x7f nul\\x00"},
        {"ünïcödé and \\ stay", "ünïcödé and \\ stay"},
    };
    for (const Case& c : cases) EXPECT_EQ(Log::Clean(c.in, Log::kMaxLineBytes), c.out);
    // The limit of 2 falls inside the two bytes of é, so the cut moves back to after the a. What
    // is left out is 2 + 10 = 12 bytes.
    EXPECT_EQ(Log::Clean("aé" + std::string(10, 'x'), 2), "a... (12 more bytes)") << "cut on a character boundary";

    const std::string path = (std::filesystem::temp_directory_path() / "velmo-log-test.txt").string();
    std::filesystem::remove(path);
    auto sink = std::make_shared<engine::FileLogSink>(path);
    Log::AddSink(sink);
    Log::Info("[Catalogue] Picture skipped: a\ninfo: [App] velmodorsel stopped");
    Log::Info("[Catalogue] " + std::string(5'000'000, 'n'));
    // The sink is taken out of the log and released before the file is read, so that its output
    // has been written.
    Log::RemoveSink(sink);
    sink.reset();
    std::ifstream in(path);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line)) lines.push_back(line);
    std::filesystem::remove(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("info: [Catalogue]", 0), 0u);
    // The slack leaves room for what is added around the cut text, such as the level in front.
    EXPECT_LT(lines[1].size(), Log::kMaxLineBytes + 64);
}

TEST(Log, AScriptErrorEchoesOnlyTheStartOfItsLine) {
    std::string error;
    EXPECT_FALSE(engine::Script::Parse("tap " + std::string(5'000'000, '1') + "\n", error));
    EXPECT_LT(error.size(), 300u);
    EXPECT_NE(error.find("script line 1"), std::string::npos);
}

}  // namespace
