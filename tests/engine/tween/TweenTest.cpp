/*
 * Covers single tweens from creation to removal: how a value moves from what the getter returns to
 * the given end, and how delays, loops, pauses, kills and failures change that. The fixture's App
 * advances the tweens in RunFrame, and handles returned by Tweens:: steer them between frames.
 * Small components declared here act as targets, so the helpers can be tested apart from the UI
 * classes. Much of the rest concerns lifetime: dead targets, old handles, callbacks that kill or
 * create tweens, and the end of the App itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Shaped like a canvas group and a graphic.
struct Box : Component {
    float alpha = 1;
    float GetAlpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
};

// There is no GetAlpha here, so a fade has to take its start alpha from color().
struct Tinted : Component {
    Color c = Color::White();
    Color color() const { return c; }
    void SetColor(Color v) { c = v; }
    void SetAlpha(float a) { c.a = a; }
};

// Supplies the accessors that the anchor and size helpers call by name. The non-zero default size
// matters to RectAndCameraHelpers, where the width grows from 100 and the height shrinks from it.
struct Rect2 : Component {
    Vec2 pos{}, size{100, 100};
    Vec2 anchoredPosition() const { return pos; }
    void SetAnchoredPosition(Vec2 p) { pos = p; }
    Vec2 sizeDelta() const { return size; }
    void SetSizeDelta(Vec2 s) { size = s; }
};

class TweenTest : public ::testing::Test {
protected:
    // Quarter-second frames add up exactly, so timing checks need no slack.
    void Frame(double dt = 0.25) { app.RunFrame(dt); }
    void Frames(int n, double dt = 0.25) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Captures v by reference: the variable must outlive the tween or the last frame that advances
    // it.
    Tween Linear(float& v, float end, double duration) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
    App app;
    std::vector<std::string> events;
};

}  // namespace

// A tween of one second has to finish in frame 4 itself, with the exact end value written before
// OnComplete runs. By default it is then removed at once, which fires OnKill in the same frame.
TEST_F(TweenTest, MovesThroughGetterAndSetterAndCompletesInItsLastFrame) {
    float v = 0;
    Tween t = Linear(v, 10, 1)
                  .OnComplete([&] { events.push_back("complete@" + std::to_string(Time::FrameCount())); })
                  .OnKill([&] { events.push_back("kill"); });
    Frame();
    EXPECT_FLOAT_EQ(v, 2.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(v, 7.5f);
    EXPECT_TRUE(events.empty());
    Frame();
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"complete@4", "kill"}));
    EXPECT_FALSE(t.IsActive());
    // Further frames must not fire the callbacks a second time.
    Frames(2);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, ValueTypesAndDefaultEase) {
    Vec2 p{0, 0};
    Vec3 q{1, 1, 1};
    Color c = Color::Black();
    float f = 0;
    // These three are linear, so halfway they hold the midpoint of start and end, for each
    // component on its own. Color::Black() is opaque, which is why alpha goes from 1 to 0.5.
    Tweens::To([&] { return p; }, [&](Vec2 x) { p = x; }, Vec2{4, -8}, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return q; }, [&](Vec3 x) { q = x; }, Vec3{3, 1, -1}, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color(1, 0.5f, 0, 0), 1).SetEase(Ease::Linear);
    // Integers and doubles tween as float; out-quad unless told otherwise.
    Tweens::To([&] { return f; }, [&](float x) { f = x; }, 1, 1);
    Frames(2);
    EXPECT_EQ(p, (Vec2{2, -4}));
    EXPECT_EQ(q, (Vec3{2, 1, 0}));
    EXPECT_EQ(c, Color(0.5f, 0.25f, 0, 0.5f));
    // Out-quad at the half gives 1 - (1 - 0.5)^2 = 0.75, where linear would give 0.5.
    EXPECT_FLOAT_EQ(f, 0.75f);
}

// The getter must not run at creation but once, when the delay is over, and not again later.
// Otherwise a tween with a delay would jump back to an outdated start.
TEST_F(TweenTest, DelayReadsTheStartValueWhenItEnds) {
    float v = 0;
    int reads = 0;
    Tweens::To(
        [&] {
            ++reads;
            return v;
        },
        [&](float x) { v = x; }, 10, 1)
        .SetEase(Ease::Linear)
        .SetDelay(0.5);
    Frame();
    EXPECT_EQ(reads, 0);
    v = 6;  // changed during the delay: the tween starts from here
    Frame();
    EXPECT_EQ(reads, 1);
    // The delay ends exactly with frame 2, leaving no time for movement: the start is read and v
    // stays at 6.
    EXPECT_FLOAT_EQ(v, 6);
    Frames(2);
    // Half of the one-second run from 6 to 10: 6 + 4 * 0.5 = 8.
    EXPECT_FLOAT_EQ(v, 8);
    Frames(2);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_EQ(reads, 1);
}

TEST_F(TweenTest, UnscaledTimeIgnoresTheTimeScale) {
    float scaled = 0, unscaled = 0;
    Linear(scaled, 1, 1);
    // Passing true makes the tween count real frame time instead of scaled time.
    Linear(unscaled, 1, 1).SetUpdate(true);
    Time::SetScale(0);
    Frames(2);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    Time::SetScale(2);
    Frame();
    // At scale 2 the quarter-second frame counts as 0.5 for the scaled tween and still as 0.25 for
    // the other.
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

// Two loops of half a second take four frames for each loop type. Restart jumps back to the start,
// Yoyo returns to it, and Incremental adds the distance again, so it ends at 8 although the given
// end is 4.
TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        std::vector<float> expected;  // after each quarter second
    };
    const Case cases[] = {
        {LoopType::Restart, {2, 4, 2, 4}},
        {LoopType::Yoyo, {2, 4, 2, 0}},
        {LoopType::Incremental, {2, 4, 6, 8}},
    };
    for (const auto& c : cases) {
        float v = 0;
        int steps = 0, completes = 0;
        // The tween refers to v and the counters of this iteration, so it must be finished within
        // the four frames below.
        Linear(v, 4, 0.5).SetLoops(2, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
        std::vector<float> seen;
        for (int i = 0; i < 4; ++i) {
            Frame();
            seen.push_back(v);
        }
        EXPECT_EQ(seen, c.expected) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, YoyoPlaysTheEaseBackwardsInTime) {
    float v = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1, 1)
        .SetEase(Ease::InQuad)
        .SetLoops(2, LoopType::Yoyo);
    Frame();
    EXPECT_FLOAT_EQ(v, 0.0625f);
    Frames(4);  // 0.25 into the way back: the mirror of 0.75 forward
    // The way back runs time backwards through the same curve: 0.75^2 = 0.5625. Easing afresh from
    // 1 towards 0 would give 1 - 0.0625 = 0.9375 instead.
    EXPECT_FLOAT_EQ(v, 0.5625f);
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilledAndCompleteEndsTheCurrentLoop) {
    float v = 0;
    int steps = 0;
    bool completed = false;
    Tween t = Linear(v, 1, 0.5).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        completed = true;
    });
    // 41 frames are 10.25 seconds, and a loop takes 0.5. Twenty loops are complete, and the tween
    // is in the middle of the one with index 20.
    Frames(41);  // 20.5 loops
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(steps, 20);
    EXPECT_FLOAT_EQ(v, 0.5f);
    // An endless tween has no final end, so completing it means going to the end of the loop it is
    // in. Yoyo loops with an even index run forwards, hence 1 and not 0.
    t.Kill(true);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(v, 1);  // loop 20 runs forwards
    EXPECT_FALSE(t.IsActive());
}

// Runs the four combinations of kill by id or target, with and without completion. Either way of
// naming the tween must behave the same: completion jumps to the end value and fires OnComplete
// before OnKill, and a plain kill leaves the value where it is.
TEST_F(TweenTest, KillSemanticsByIdAndByTarget) {
    struct Case {
        bool byId;
        bool complete;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.byId ? "id" : "target") + (c.complete ? " complete" : ""));
        Node* n = Node::Create("n");
        Box* box = n->AddComponent<Box>();
        float other = 0;
        std::vector<std::string> log;
        // No SetTarget is needed: Fade makes the component its target, which is what Kill(box)
        // looks for.
        Tween t = Tweens::Fade(box, 0, 1).SetEase(Ease::Linear).SetId("fade").OnComplete([&] {
            log.push_back("complete");
        });
        t.OnKill([&] { log.push_back("kill"); });
        // A bystander with another id, to show that a kill reaches no further than its key.
        Linear(other, 1, 1).SetId("other");
        Frame();
        ASSERT_FLOAT_EQ(box->GetAlpha(), 0.75f);
        int killed = c.byId ? Tweens::KillById("fade", c.complete) : Tweens::Kill(box, c.complete);
        EXPECT_EQ(killed, 1);
        EXPECT_FLOAT_EQ(box->GetAlpha(), c.complete ? 0 : 0.75f);
        EXPECT_EQ(log, c.complete ? (std::vector<std::string>{"complete", "kill"})
                                  : (std::vector<std::string>{"kill"}));
        EXPECT_FALSE(t.IsActive());
        EXPECT_FALSE(Tweens::IsTweening(box));
        Frame();
        EXPECT_FLOAT_EQ(box->GetAlpha(), c.complete ? 0 : 0.75f);
        EXPECT_FLOAT_EQ(other, 0.5f) << "other tweens keep running";
        // The tween is already gone, so a second kill counts nothing.
        EXPECT_EQ(Tweens::Kill(box), 0);
        // Ends the bystander before this iteration's variable, which its setter writes to, goes
        // out of scope.
        Tweens::KillAll();
        Node::Destroy(n);
        Frame();
    }
}

// The key is the object's identity and not the static type of the pointer: a tween made through
// Box* is found through Component*. A node and a component on it are separate keys, so killing the
// component's tween leaves the node's alone.
TEST_F(TweenTest, TargetKeyIsTheObjectWhicheverTypeNamesIt) {
    Node* n = Node::Create("n");
    Box* box = n->AddComponent<Box>();
    Tweens::Fade(box, 0, 1);
    Tweens::LocalMoveX(n, 3, 1);
    const Component* asComponent = box;
    EXPECT_EQ(Tweens::Count(asComponent), 1);
    EXPECT_EQ(Tweens::Count(n), 1);
    EXPECT_EQ(Tweens::Kill(asComponent), 1);
    EXPECT_EQ(Tweens::Count(n), 1);
}

// Target death takes precedence over everything else: not even OnKill may run, because user
// callbacks are likely to touch the object. The node takes its component with it, so both tweens
// are affected, and the removal is silent in the log.
TEST_F(TweenTest, TweenOnDestroyedTargetNeverRuns) {
    const uint64_t from = Log::Memory().NextSeq();
    Node* n = Node::Create("n");
    Box* box = n->AddComponent<Box>();
    int calls = 0;
    // Getter, setter and callbacks would all touch the dead object.
    Tweens::To(
        [&, box] {
            ++calls;
            return box->GetAlpha();
        },
        [&, box](float a) {
            ++calls;
            box->SetAlpha(a);
        },
        0, 1)
        .SetTarget(box)
        .OnStart([&] { ++calls; })
        .OnKill([&] { ++calls; });
    Tweens::LocalMoveY(n, 5, 1).OnComplete([&] { ++calls; });
    // Destroyed before the first frame, so even the first read of the start value has to be
    // preceded by the check for a live target.
    Node::Destroy(n);
    Frame();
    Frames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    EXPECT_FALSE(Log::Memory().Contains("[Tweens]", from));
}

TEST_F(TweenTest, TweenStopsWhenItsTargetOrLinkDiesMidway) {
    Node* owner = Node::Create("owner");
    Material material;
    material.SetFloat("_Amount", 0);
    int completes = 0;
    // The material remains the target, as the count below shows, while SetLink adds a second
    // object whose death ends the tween. That is needed here because the material outlives its
    // owner.
    Tweens::MaterialFloat(&material, "_Amount", 1, 1).SetEase(Ease::Linear).SetLink(owner).OnComplete([&] {
        ++completes;
    });
    Frame();
    EXPECT_FLOAT_EQ(material.GetFloat("_Amount"), 0.25f);
    EXPECT_EQ(Tweens::Count(&material), 1);
    Node::Destroy(owner);
    Frames(6);
    // The value stays where the last frame before the destruction left it.
    EXPECT_FLOAT_EQ(material.GetFloat("_Amount"), 0.25f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(Tweens::Count(&material), 0);
}

// A handle must recognise that its tween has ended, even when the storage now belongs to another
// tween. Calls on it then do nothing and still return something that can be chained.
TEST_F(TweenTest, HandlesStaySafeAfterFinishAndReuse) {
    float a = 0, b = 0;
    Tween first = Linear(a, 1, 0.25);
    Frame();
    EXPECT_FALSE(first.IsActive());
    // The finished tween's slot is reused; the old handle must not reach the new tween.
    Tween second = Linear(b, 1, 1);
    first.Kill();
    first.Complete();
    first.Restart();
    first.Pause();
    // Had one of these reached the second tween, the delay would keep b at 0, or the callback
    // would fail the test.
    first.SetEase(Ease::InBack).SetDelay(3).OnComplete([] { FAIL(); });
    Frame();
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FLOAT_EQ(b, 0.25f);
    // A handle that never had a tween must accept the same calls as one whose tween has ended.
    Tween none;
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenTest, PauseRestartAndAutoKillOff) {
    float v = 0;
    int completes = 0;
    // With auto-kill off, a finished tween stays active, so IsComplete and Restart still work on
    // it. Whoever turns it off has to call Kill in the end.
    Tween t = Linear(v, 1, 0.5).SetAutoKill(false).OnComplete([&] { ++completes; });
    Frame();
    t.Pause();
    Frames(3);
    EXPECT_FLOAT_EQ(v, 0.5f);
    t.Play();
    // One frame is enough to finish; the other two show that a finished tween doesn't complete
    // again.
    Frames(3);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    // Restart writes the start value at once, without waiting for a frame.
    EXPECT_FLOAT_EQ(v, 0);
    Frames(2);
    EXPECT_EQ(completes, 2);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RestartFromOwnCompletionKeepsItRunning) {
    float v = 0;
    int completes = 0;
    Tween t = Linear(v, 1, 0.5);
    // Set in a separate statement so that the lambda copies a handle that already refers to the
    // tween. Within the initialiser of t, the copy would be taken before t exists.
    t.OnComplete([&, t]() mutable {
        // The restart happens inside the completion, just before the automatic kill, which must
        // notice it and leave the tween alive. Three runs of two frames fit into the ten frames
        // below, and the third isn't restarted.
        if (++completes < 3) t.Restart();
    });
    Frames(10);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, FailingSetterIsDroppedAndLogged) {
    float ok = 0;
    // The exception from the setter must stay inside the tween step: the frame goes on, this tween
    // is removed and its message is logged, and the other tween loses no time.
    Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("broken"); }, 1, 1);
    Linear(ok, 1, 1);
    EXPECT_NO_THROW(Frame());
    Frame();
    EXPECT_TRUE(Log::Memory().Contains("[Tweens] a tween failed and was dropped: broken"));
    EXPECT_FLOAT_EQ(ok, 0.5f);
    // Just the healthy tween is left.
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
}

// Work created by a callback waits for the next frame. If the inner tween took part in the frame
// that made it, v would already have left 1 by the first check.
TEST_F(TweenTest, CreatedInsideTheTweenStepStartsNextFrame) {
    float v = 0;
    Tween inner;
    Linear(v, 1, 0.25).OnComplete([&] {
        inner = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 0, 0.5).SetEase(Ease::Linear);
    });
    Frame();
    EXPECT_FLOAT_EQ(v, 1);
    Frame();
    EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST_F(TweenTest, DelayedCallAndZeroDuration) {
    std::vector<int64_t> at;
    // Half a second is due in frame 2.
    Tweens::DelayedCall(0.5, [&] { at.push_back(Time::FrameCount()); });
    float v = 0;
    // The negative sign tells the two sources apart in one list. A tween of no duration still runs
    // in the frame step, so it reports frame 1 and not the moment of its creation.
    Linear(v, 3, 0).OnComplete([&] { at.push_back(-Time::FrameCount()); });
    Frames(3);
    EXPECT_EQ(at, (std::vector<int64_t>{-1, 2}));
    EXPECT_FLOAT_EQ(v, 3);
}

TEST_F(TweenTest, RelativeEndIsAnOffset) {
    Node* n = Node::Create("n");
    n->SetLocalPosition({1, 2, 3});
    // Relative ends add to the start, (1, 2, 3) + (1, 1, 0), whereas the scale without SetRelative
    // goes to 2 itself, the same on the three axes.
    Tweens::LocalMove(n, Vec3{1, 1, 0}, 0.5).SetRelative();
    Tweens::Scale(n, 2, 0.5);
    Frames(2);
    EXPECT_EQ(n->localPosition(), (Vec3{2, 3, 3}));
    EXPECT_EQ(n->localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, FadeUsesAlphaOrColour) {
    Node* n = Node::Create("n");
    auto* tinted = n->AddComponent<Tinted>();
    tinted->c = Color(0.2f, 0.4f, 0.6f, 1);
    Tweens::Fade(tinted, 0, 0.5).SetEase(Ease::Linear);
    Frame();
    // The fade changes alpha alone and must leave the other channels as they were.
    EXPECT_EQ(tinted->c, Color(0.2f, 0.4f, 0.6f, 0.5f));
    // Removes the unfinished fade first, so that two tweens don't write the same colour.
    Tweens::Kill(tinted);
    Tweens::ColorTo(tinted, Color::Red(), 0.25).SetEase(Ease::Linear);
    Frame();
    EXPECT_EQ(tinted->c, Color::Red());
}

TEST_F(TweenTest, RectAndCameraHelpers) {
    Node* n = Node::Create("n");
    auto* rect = n->AddComponent<Rect2>();
    auto* cam = n->AddComponent<Camera>();
    cam->SetOrthographicSize(5);
    // The X and Y tweens run at the same time on one position, so each has to keep the other's
    // axis when it writes. Halfway that gives (40, -10).
    Tweens::AnchorPosX(rect, 80, 0.5).SetEase(Ease::Linear);
    Tweens::AnchorPosY(rect, -20, 0.5).SetEase(Ease::Linear);
    Tweens::SizeDelta(rect, Vec2{240, 0}, 0.5).SetEase(Ease::Linear);
    Tweens::OrthoSize(cam, 10, 0.5).SetEase(Ease::Linear);
    Tweens::Move(cam, Vec3{0, 4, -10}, 0.5).SetEase(Ease::Linear);
    Frame();
    EXPECT_EQ(rect->pos, (Vec2{40, -10}));
    // From the default 100 by 100: 100 + 140 / 2 = 170 and 100 - 100 / 2 = 50.
    EXPECT_EQ(rect->size, (Vec2{170, 50}));
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 7.5f);
    // Move on a component moves the node that carries it.
    EXPECT_EQ(n->position(), (Vec3{0, 2, -5}));
    // Both camera tweens belong to the camera.
    EXPECT_EQ(Tweens::Kill(cam), 2);
    // The rect sits on the same node as the camera, yet its three tweens survive the kill.
    EXPECT_EQ(Tweens::Count(rect), 3);
}

// The capacities set how many objects are pooled up front, 2 + 1 here, and not a limit: going over
// them costs a warning at most, and the tweens still run.
TEST_F(TweenTest, CapacityIsAHintAndErrorsOnlyHidesTheWarning) {
    TweenSettings s;
    s.tweenCapacity = 2;
    s.sequenceCapacity = 1;
    s.logLevel = LogLevel::Error;
    Tweens::Init(s);
    EXPECT_GE(Tweens::PooledCount(), 3u);
    uint64_t from = Log::Memory().NextSeq();
    float v[8] = {};
    for (int i = 0; i < 4; ++i) Linear(v[i], 1, 1);
    EXPECT_FALSE(Log::Memory().Contains("[Tweens]", from));
    // The second Init changes the log level while four tweens are running. They must survive it,
    // as the loop at the end checks all eight values.
    s.logLevel = LogLevel::Warning;
    Tweens::Init(s);
    for (int i = 4; i < 8; ++i) Linear(v[i], 1, 1);
    EXPECT_TRUE(Log::Memory().Contains("[Tweens] more tweens than the capacity", from));
    Frame();
    for (float x : v) EXPECT_FLOAT_EQ(x, 0.25f);
}

// Uses no fixture, because the test itself has to end one App and start another. The tweens belong
// to the App: when it goes, they end without completing, and the next one starts with none.
TEST(TweenAppTest, ManagerGoesWithItsApp) {
    float v = 0;
    Tween t;
    {
        App first;
        t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1, 1).SetEase(Ease::Linear);
        first.RunFrame(0.25);
        EXPECT_FLOAT_EQ(v, 0.25f);
    }
    EXPECT_FALSE(t.IsActive());
    // Called while no App exists. It must neither crash nor write the end value, so v is still
    // 0.25 below.
    t.Kill(true);
    App second;
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    second.RunFrame(0.25);
    EXPECT_FLOAT_EQ(v, 0.25f);
    TweenSettings s;
    s.tweenCapacity = 1250;
    s.sequenceCapacity = 10;
    s.logLevel = LogLevel::Error;
    // Installs the tweens with explicit settings, which must replace the ones in use before.
    Tweens::Install(second, s);
    EXPECT_EQ(Tweens::Settings().tweenCapacity, 1250u);
    EXPECT_EQ(Tweens::Settings().logLevel, LogLevel::Error);
}

TEST_F(TweenTest, KillsFromTheCompletionOfAKillLeaveTheRestSound) {
    Node* n = Node::Create("n");
    Box* a = n->AddComponent<Box>();
    Box* b = n->AddComponent<Box>();
    float other = 0;
    // The completion runs in the middle of Kill(a, true) and kills both another tween and the one
    // being killed. The outer call has to cope with its list changing and with the nested kill of
    // its own tween.
    Tweens::Fade(a, 0, 1).SetEase(Ease::Linear).OnComplete([&] {
        Tweens::Kill(b);
        Tweens::Kill(a);
    });
    Tweens::Fade(b, 0, 1).SetEase(Ease::Linear);
    Linear(other, 1, 1);
    Frame();
    // Counts the tween this call ended; b, killed from the callback, is not included.
    EXPECT_EQ(Tweens::Kill(a, true), 1);
    EXPECT_FLOAT_EQ(a->GetAlpha(), 0);
    EXPECT_FALSE(Tweens::IsTweening(b));
    // Tweens made afterwards come from the pool and must play.
    float fresh = 0;
    // If the nested kill had released a's storage twice, a new tween could share it with another,
    // and one of the two values below would be wrong.
    Tween t = Linear(fresh, 1, 1);
    EXPECT_TRUE(t.IsActive());
    Frame();
    EXPECT_FLOAT_EQ(fresh, 0.25f);
    EXPECT_FLOAT_EQ(other, 0.5f);
}
