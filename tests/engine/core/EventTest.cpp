#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(Event, AddAndRemoveDuringRaise) {
    Event<int> ev;
    std::vector<std::string> calls;
    EventHandlerId second = 0;
    ev.Add([&](int v) {
        calls.push_back("a" + std::to_string(v));
        ev.Remove(second);                                        // removed before it runs
        ev.Add([&](int w) { calls.push_back("c" + std::to_string(w)); });  // runs from the next raise
    });
    second = ev.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
    calls.clear();
    ev.Invoke(2);
    EXPECT_EQ(calls[0], "a2");
    EXPECT_EQ(calls[1], "c2");
}

TEST(Log, MemorySinkKeepsLinesAndSequence) {
    auto from = Log::Memory().NextSeq();
    Log::Info("[Test] hello world");
    EXPECT_TRUE(Log::Memory().Contains("hello world", from));
    EXPECT_FALSE(Log::Memory().Contains("hello world", Log::Memory().NextSeq()));
}
