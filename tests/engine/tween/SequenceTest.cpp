/*
 * Drives sequences through an App in quarter-second frames and compares values, callback order and
 * frame numbers with a timeline worked out by hand. Callbacks write "name@frame" into a shared
 * list, so one comparison checks both order and timing. The tests go from layout and nesting
 * through loops and kills to the rules about who owns a nested tween. Sequences are built before
 * the frames that play them, as their content is fixed once they run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    // 0.25 is exact in binary, so frame n ends at exactly n / 4 seconds and the expected frame
    // numbers can be read off the timeline: 1.5 seconds is frame 6.
    void Frame() { app.RunFrame(0.25); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Records "name@frame" for each callback.
    std::function<void()> Mark(std::string name) {
        // The name is copied but the fixture is reached through this, so the frame number is the
        // one at the time of the call.
        return [this, name] { events.push_back(name + "@" + std::to_string(Time::FrameCount())); };
    }
    // The tween keeps a reference to v, so v must stay in scope for as long as frames can still
    // advance the tween. Linear easing makes each expected value a plain fraction of the way.
    Tween Linear(float& v, float end, double duration) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
    App app;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(SequenceTest, TimelineLayoutAndCallbackOrder) {
    float a = 0, b = 0, c = 0;
    // 0     0.25 (cb0)    1 (a, b start)    1.5 (a, b end; cb1)    2.5 (c end)
    Sequence s = Tweens::Sequence();
    // Append goes to the end of the timeline, and Join starts together with the last appended
    // tween: b shares a's start at 1. InsertCallback takes an absolute time, so cb0 adds nothing
    // to the length, which is 1 + 0.5 + 1.
    s.AppendInterval(1)
        .Append(Linear(a, 1, 0.5).OnStart(Mark("a.start")).OnComplete(Mark("a.done")))
        .Join(Linear(b, 2, 0.5).OnComplete(Mark("b.done")))
        .AppendCallback(Mark("cb1"))
        .Append(Linear(c, 4, 1).OnComplete(Mark("c.done")))
        .InsertCallback(0.25, Mark("cb0"))
        .OnStart(Mark("seq.start"))
        .OnComplete(Mark("seq.done"));
    EXPECT_DOUBLE_EQ(s.Duration(), 2.5);
    Frames(5);
    // Five frames are 1.25 seconds, which is 0.25 into the half-second tweens, so both are
    // halfway.
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 0) << "not reached yet";
    Frames(5);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(c, 4);
    // Several items end at 1.5, in frame 6. They fire in timeline order, with the joined b after a
    // and the callback appended behind them last. The sequence's own completion follows that of
    // its last child.
    EXPECT_EQ(events, (std::vector<std::string>{"seq.start@1", "cb0@1", "a.start@4", "a.done@6", "b.done@6",
                                                "cb1@6", "c.done@10", "seq.done@10"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ChildDelayIsAnOffsetAndNestedSequencesPlay) {
    float a = 0, b = 0;
    Sequence inner = Tweens::Sequence();
    inner.Append(Linear(b, 1, 0.5)).AppendCallback(Mark("inner.end"));
    Sequence outer = Tweens::Sequence();
    outer.Append(Linear(a, 1, 0.5).SetDelay(0.5)).Append(inner).OnComplete(Mark("outer.done"));
    // The delay counts towards the length: 0.5 of delay, 0.5 for a and 0.5 for the inner sequence.
    EXPECT_DOUBLE_EQ(outer.Duration(), 1.5);
    Frames(3);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Frame();
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(b, 1);
    // The inner sequence's last callback and the outer completion share frame 6, and the inner one
    // must come first.
    EXPECT_EQ(events, (std::vector<std::string>{"inner.end@6", "outer.done@6"}));
}

TEST_F(SequenceTest, RestartLoopsRewindAndRefireCallbacks) {
    float a = 0;
    int steps = 0;
    Sequence s = Tweens::Sequence();
    s.AppendCallback(Mark("begin"))
        .Append(Linear(a, 1, 0.5))
        .AppendInterval(0.5)
        .SetLoops(2)
        .OnStepComplete([&] { ++steps; });
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        Frame();
        seen.push_back(a);
    }
    // A loop lasts one second, or four frames. Frame 4 lands exactly on the loop's end and still
    // shows 1; the rewind shows in frame 5, already 0.25 into the second loop. This is also why
    // "begin" fires again at 5 and not at 4.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 1, 1, 0.5f, 1, 1, 1}));
    EXPECT_EQ(events, (std::vector<std::string>{"begin@1", "begin@5"}));
    EXPECT_EQ(steps, 2);
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    float a = 0, b = 0;
    Sequence s = Tweens::Sequence();
    s.Append(Linear(a, 1, 0.5))
        .Append(Linear(b, 1, 0.5))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Mark("done"));
    std::vector<std::pair<float, float>> seen;
    for (int i = 0; i < 8; ++i) {
        Frame();
        seen.emplace_back(a, b);
    }
    // The way back undoes the tweens in reverse: b returns to 0 in frames 5 and 6 before a moves
    // in 7 and 8.
    EXPECT_EQ(seen, (std::vector<std::pair<float, float>>{
                        {0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}}));
    EXPECT_EQ(events, (std::vector<std::string>{"done@8"}));
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestInOrder) {
    Node* n = Node::Create("n");
    float a = 0, b = 0;
    Sequence s = Tweens::Sequence();
    s.Append(Linear(a, 1, 1).OnComplete(Mark("a.done")))
        .AppendCallback(Mark("cb"))
        .Append(Linear(b, 2, 1).OnComplete(Mark("b.done")))
        .SetTarget(n)
        .OnComplete(Mark("seq.done"))
        .OnKill(Mark("seq.kill"));
    Frame();
    // The sequence counts as one kill, however many children it has.
    EXPECT_EQ(Tweens::Kill(n, true), 1);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 2);
    // The remaining 1.75 seconds are played out inside the call, so the events carry frame 1, and
    // OnKill comes after OnComplete.
    EXPECT_EQ(events, (std::vector<std::string>{"a.done@1", "cb@1", "b.done@1", "seq.done@1", "seq.kill@1"}));
}

TEST_F(SequenceTest, KillWithoutCompleteFreezesEverything) {
    float a = 0;
    int completes = 0;
    Sequence s = Tweens::Sequence();
    s.Append(Linear(a, 1, 1).OnComplete([&] { ++completes; }))
        .AppendCallback([&] { ++completes; })
        .SetId("shine");
    Frame();
    EXPECT_EQ(Tweens::KillById("shine"), 1);
    // Eight frames would carry the two items well past their ends if the kill had left them
    // running.
    Frames(8);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(SequenceTest, NestedTweenOfDestroyedNodeIsSkipped) {
    Node* gone = Node::Create("gone");
    Node* kept = Node::Create("kept");
    int calls = 0;
    Sequence s = Tweens::Sequence();
    s.Append(Tweens::LocalMoveX(gone, 5, 0.5).OnUpdate([&] { ++calls; }))
        .Join(Tweens::LocalMoveX(kept, 5, 0.5).SetEase(Ease::Linear))
        .OnComplete(Mark("done"));
    // Destroyed after it was added but before the first frame, so the child is in the timeline
    // with a dead target. It has to be passed over without stopping its neighbour or the sequence.
    Node::Destroy(gone);
    Frames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(kept->localPosition().x, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"done@2"}));
}

TEST_F(SequenceTest, ContentIsFixedOncePlaying) {
    float a = 0, b = 0;
    Sequence s = Tweens::Sequence();
    s.Append(Linear(a, 1, 1));
    Frame();
    // Marks the current place in the log, so that messages from earlier tests can't satisfy the
    // check.
    uint64_t from = Log::Memory().NextSeq();
    Tween late = Linear(b, 1, 1);
    s.Append(late).AppendInterval(5);
    EXPECT_TRUE(Log::Memory().Contains("[Tweens] adding a tween ignored", from));
    // Both the tween and the interval after it were refused, so the length stays at 1.
    EXPECT_DOUBLE_EQ(s.Duration(), 1);
    // Rejected, the tween runs on its own.
    Frame();
    EXPECT_FLOAT_EQ(b, 0.25f);
    // A tween already in a sequence can't be killed or joined elsewhere on its own.
    Tween nested = Linear(b, 0, 1);
    Sequence t = Tweens::Sequence();
    t.Append(nested);
    nested.Kill();
    EXPECT_TRUE(nested.IsActive());
    Sequence u = Tweens::Sequence();
    u.Append(nested);
    // The refused tween adds no length to the second sequence.
    EXPECT_DOUBLE_EQ(u.Duration(), 0);
}

TEST_F(SequenceTest, SelfRestartingShineLoop) {
    Node* shine = Node::Create("shine");
    float alpha = 1;
    int rounds = 0;
    std::function<void()> play;
    // The lambda captures itself by reference through the std::function, so play must outlive the
    // last sequence that may call it. A round is 0.25 + 0.5 + 0.25 seconds, or four frames.
    play = [&] {
        shine->SetLocalPosition({0, 0, 0});
        alpha = 1;
        Sequence s = Tweens::Sequence();
        s.AppendInterval(0.25)
            .Append(Tweens::LocalMoveX(shine, 8, 0.5).SetEase(Ease::Linear))
            .Join(Linear(alpha, 0.2f, 0.5))
            .AppendInterval(0.25)
            .SetTarget(shine)
            .OnComplete([&] {
                ++rounds;
                // Starting a new sequence from the completion of the old one must lose no frame:
                // 12 frames have to give exactly 3 rounds.
                play();
            });
    };
    play();
    Frames(2);
    // Half a second in, the interval is over and the move is halfway: 8 / 2 = 4 for x, and 1 - 0.8
    // / 2 = 0.6 for alpha.
    EXPECT_FLOAT_EQ(shine->localPosition().x, 4);
    EXPECT_FLOAT_EQ(alpha, 0.6f);
    Frames(2);
    EXPECT_EQ(rounds, 1);
    Frames(8);
    EXPECT_EQ(rounds, 3);
    // Stop: kill, then fade out.
    Tweens::Kill(shine);
    Frames(8);
    EXPECT_EQ(rounds, 3);
}
