/*
 * Checks how an event treats its listeners when the list changes during a raise and when the event
 * itself is copied or moved, and that the memory log can be searched from a given point. Handlers
 * append to a list of strings, so each check shows which listeners ran and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(Event, AddAndRemoveDuringRaise) {
    Event<int> ev;
    std::vector<std::string> calls;
    // Declared before the first handler, which captures it by reference; the real id is filled in
    // when the second handler is added.
    EventHandlerId second = 0;
    ev.Add([&](int v) {
        calls.push_back("a" + std::to_string(v));
        ev.Remove(second);                                                 // removed before it runs
        ev.Add([&](int w) { calls.push_back("c" + std::to_string(w)); });  // runs from the next raise
    });
    second = ev.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
    calls.clear();
    // This raise removes an id that is already gone and adds another listener, which again has to
    // wait for the next raise.
    ev.Invoke(2);
    EXPECT_EQ(calls[0], "a2");
    EXPECT_EQ(calls[1], "c2");
}

// Listeners stay with the object that added them: a copy starts empty, copy-assigning keeps the
// target's own listeners, and only a move carries listeners over.
TEST(Event, CopiesAndMovesKeepListenersWithTheirOwner) {
    using Op = std::function<void(std::optional<Event<>> & target, Event<> & source)>;
    struct Case {
        const char* name;
        Op op;
        std::vector<std::string> targetCalls;
        std::vector<std::string> sourceCalls;
    };
    const std::vector<Case> cases = {
        {"copy construct", [](auto& t, auto& s) { t.emplace(s); }, {}, {"source"}},
        {"copy assign", [](auto& t, auto& s) { *t = s; }, {"target"}, {"source"}},
        {"move construct", [](auto& t, auto& s) { t.emplace(std::move(s)); }, {"source"}, {}},
        {"move assign", [](auto& t, auto& s) { *t = std::move(s); }, {"source"}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> calls;
        Event<> source;
        // Held in an optional so that the two construct cases can replace the event through
        // emplace. That destroys the old event along with its "target" listener.
        std::optional<Event<>> target(std::in_place);
        source.Add([&] { calls.push_back("source"); });
        target->Add([&] { calls.push_back("target"); });
        c.op(target, source);

        target->Invoke();
        EXPECT_EQ(calls, c.targetCalls) << c.name << ": target";
        calls.clear();
        source.Invoke();  // a moved-from event is left valid and empty
        EXPECT_EQ(calls, c.sourceCalls) << c.name << ": source";
        calls.clear();
        // If source and target still shared one list, "late" would show up when the source is
        // raised.
        target->Add([&] { calls.push_back("late"); });
        source.Invoke();
        EXPECT_EQ(calls, c.sourceCalls) << c.name << ": source after a listener added to the target";
    }

    // After a copy-assign the target's ids still name its own listeners.
    std::vector<std::string> calls;
    Event<> source, target;
    source.Add([&] { calls.push_back("source"); });
    const EventHandlerId own = target.Add([&] { calls.push_back("own"); });
    target.Add([&] { calls.push_back("second"); });
    // An assignment that replaced or renumbered the listeners would make the removal of own miss,
    // or hit the wrong one.
    target = source;
    target.Remove(own);
    target.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST(Log, MemorySinkKeepsLinesAndSequence) {
    auto from = Log::Memory().NextSeq();
    Log::Info("[Test] hello world");
    EXPECT_TRUE(Log::Memory().Contains("hello world", from));
    // Searching from the next sequence number looks only at lines not yet written, so the line
    // just found no longer counts.
    EXPECT_FALSE(Log::Memory().Contains("hello world", Log::Memory().NextSeq()));
}
