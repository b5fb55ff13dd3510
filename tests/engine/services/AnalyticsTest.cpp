/*
 * Drives the desktop analytics and crash report services inside a headless game, then reads back
 * the files they leave in the data folder. Results come back by three routes: the file text, the
 * game's log, and a callback that arrives only while frames run. The crash reporter also changes
 * process-wide state, the C++ terminate handler, so an inner block bounds its lifetime.
 */
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/services/DesktopAnalytics.h"
#include "engine/services/DesktopCrashReports.h"

using namespace engine;

TEST(Analytics, DesktopEventsGoToAJsonLinesFileAndTheLog) {
    testsupport::HeadlessGame game;
    ServicesSettings s;
    s.analyticsFile = "analytics.jsonl";
    DesktopAnalytics a(s);
    a.LogEvent("pic_open", {{"pic_name", std::string("12_rose")}});
    a.LogEvent("level", {{"score", int64_t(3)}, {"ratio", 0.5}});
    a.LogEvent("bare");
    auto text = Files::ReadText(Files::InData("analytics.jsonl"));
    ASSERT_TRUE(text);
    EXPECT_EQ(a.filePath(), Files::InData("analytics.jsonl"));
    std::vector<OrderedJson> lines;
    size_t start = 0;
    // Only text closed by a newline is collected, so the third event counts only if its line was
    // ended as well.
    for (size_t nl; (nl = text->find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(OrderedJson::parse(text->substr(start, nl - start)));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "pic_open");
    EXPECT_EQ(lines[0]["params"], OrderedJson({{"pic_name", "12_rose"}}));
    // No frame runs before the events are logged, so the stamp is the headless game's starting
    // time.
    EXPECT_EQ(lines[0]["time"], "2026-01-01 00:00:00");
    EXPECT_EQ(lines[1]["params"]["score"], 3);
    EXPECT_EQ(lines[1]["params"]["ratio"], 0.5);
    EXPECT_TRUE(lines[2]["params"].empty());
    EXPECT_TRUE(game.Logged("[Analytics Service] pic_open pic_name=\"12_rose\""));
    EXPECT_EQ(a.events().size(), 3u);
}

TEST(Analytics, DependencyCheckAnswersOnALaterFrame) {
    testsupport::HeadlessGame game;
    for (const char* name : {"available", "UnavailableMissing", "nonsense"}) {
        SCOPED_TRACE(name);
        ServicesSettings s;
        s.analyticsDependencies = name;
        DesktopAnalytics a(s);
        a.SetLatency(0.25);
        std::optional<DependencyStatus> got;
        a.CheckAndFixDependencies([&](DependencyStatus st) { got = st; });
        game.RunFrames(10);
        // At 1/60 s a frame, ten frames make about 0.17 s, short of the 0.25 s latency; six more
        // make about 0.27 s and pass it.
        EXPECT_FALSE(got);
        game.RunFrames(6);
        ASSERT_TRUE(got);
        EXPECT_EQ(DependencyStatusName(*got), std::string(name) == "available"            ? std::string("Available")
                                              : std::string(name) == "UnavailableMissing" ? std::string("UnavailableMissing")
                                                                                          : std::string("UnavailableOther"));
    }
}

TEST(CrashReports, DesktopReportsAreRecordedAndTheTerminateHandlerIsRestored) {
    testsupport::HeadlessGame game;
    ServicesSettings s;
    // Read before the reporter exists, because this is the value its destructor has to put back.
    const auto before = std::get_terminate();
    {
        DesktopCrashReports c(s);
        c.SetUncaughtExceptionsFatal(true);
        EXPECT_NE(std::get_terminate(), before);
        c.RecordError("lost texture");
        c.WriteCrash("boom");
    }
    EXPECT_EQ(std::get_terminate(), before);
    auto text = Files::ReadText(Files::InData(s.crashFile));
    ASSERT_TRUE(text);
    // This matches raw text, so key order and the lack of spaces in the written JSON matter here.
    EXPECT_NE(text->find("\"kind\":\"error\",\"message\":\"lost texture\""), std::string::npos);
    EXPECT_NE(text->find("\"kind\":\"fatal\",\"message\":\"boom\""), std::string::npos);
}
