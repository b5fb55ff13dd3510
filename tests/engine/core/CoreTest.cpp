/*
 * Exercises the engine core through a real App stepped by hand: component lifecycle, deferred
 * destruction, cloning, scene loads, routines, background tasks and cached world positions. Probe
 * components append their callbacks to one shared list, and the tests compare that list with an
 * exact sequence after a step. Most effects appear only once a frame has run, so the number of
 * frames between an action and its check is part of what is tested.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Shared by every Probe. The fixture empties it before a test, and tests empty it again to look at
// one step alone.
std::vector<std::string> g_calls;

// Records each callback as its tag plus the callback's name, so a sequence shows both which
// component ran and when.
struct Probe : Component {
    std::string tag;
    explicit Probe(std::string t = "p") : tag(std::move(t)) {}
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_calls.push_back(tag + (p ? ".Pause" : ".Resume")); }
    VELMO_CLONEABLE(Probe)
};

// Holds a reference to another component, which a plain copy would leave pointing into the
// template; OnCloned swaps it for the counterpart in the clone.
struct Other : Component {
    Ref<Probe> target;
    VELMO_CLONEABLE(Other)
    void OnCloned(const CloneMap& map) override { target = map.Remap(target); }
};

// Has no behaviour of its own; it gives routines an owner whose node can be deactivated or
// destroyed.
struct Host : Component {};

// Each test gets a new fixture object and with it a new App, so nodes do not carry over from one
// test to the next.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    void Frame() { app.RunFrame(1.0 / 60); }
    App app;
};

}  // namespace

TEST_F(CoreTest, LifecycleFollowsHierarchyAndCreationOrder) {
    Node* root = Node::Create("root");
    Node* child = Node::Create("child", root);
    child->AddComponent<Probe>("b");
    root->AddComponent<Probe>("a");
    // Awake and OnEnable run inside AddComponent, so b comes first although its node lies deeper
    // in the tree.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Awake", "b.OnEnable", "a.Awake", "a.OnEnable"}));
    g_calls.clear();
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Start", "a.Start", "b.Update", "a.Update"}));
    g_calls.clear();
    root->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // Switching off goes from the root down, so a now precedes b, the reverse of their creation
    // order.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable", "b.OnDisable"}));
    g_calls.clear();
    Frame();
    EXPECT_TRUE(g_calls.empty());
    // A component added under an inactive node wakes only when the node becomes active.
    child->AddComponent<Probe>("c");
    EXPECT_TRUE(g_calls.empty());
    root->SetActive(true);
    // a and b have woken before and only get OnEnable; c was added while its node was inactive, so
    // its Awake comes first.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnEnable", "b.OnEnable", "c.Awake", "c.OnEnable"}));
    EXPECT_EQ(app.FindObjectsOfType<Probe>().size(), 3u);
    EXPECT_EQ(app.FindObjectOfType<Probe>()->tag, "b");
}

TEST_F(CoreTest, DeferredDestructionAndRefs) {
    Node* n = Node::Create("n");
    Probe* p = n->AddComponent<Probe>();
    Ref<Probe> ref(p);
    Ref<Node> nodeRef(n);
    Frame();
    g_calls.clear();
    Node::Destroy(n);
    // Destroy only marks the node, so references taken earlier still resolve until the next frame
    // has run.
    EXPECT_TRUE(ref);  // still there until the end of the frame
    EXPECT_TRUE(n->pendingDestroy());
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(nodeRef);
    // There is no p.Update here: a component waiting for destruction is not updated in the frame
    // that removes it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(app.componentCount(), 0u);
}

namespace {
// Leaves a note beside itself as it goes, as a closing dialog might.
struct Farewell : Component {
    // Adds a sibling under a parent that is itself being destroyed, so the tree grows in the
    // middle of its own teardown.
    void OnDisable() override {
        Node* note = Node::Create("note", node()->parent());
        note->AddComponent<Probe>("late");
    }
};
}  // namespace

TEST_F(CoreTest, NodesMadeWhileTheirTreeIsDestroyedGoWithIt) {
    Node* root = Node::Create("root");
    Node::Create("dialog", root)->AddComponent<Farewell>();
    Frame();
    g_calls.clear();
    Node::Destroy(root);
    Frame();
    // The late node goes through its whole life within one frame. It gets no Start or Update, but
    // its OnDisable and OnDestroy still pair with its OnEnable and Awake.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.OnDisable", "late.OnDestroy"}));
    EXPECT_TRUE(app.FindObjectsOfType<Probe>(true).empty());
    Frame();
    EXPECT_EQ(app.componentCount(), 0u);
}

TEST_F(CoreTest, CloneCopiesTreeAndRemapsInnerReferences) {
    Node* tmpl = Node::Create("tmpl");
    Node* inner = Node::Create("inner", tmpl);
    inner->SetLocalPosition({1, 2, 3});
    Probe* p = inner->AddComponent<Probe>("t");
    Other* o = tmpl->AddComponent<Other>();
    // The target lies inside the tree to be cloned. That is the case where the copy has to refer
    // to its own inner Probe and not to p.
    o->target = p;
    g_calls.clear();
    Node* copy = Node::Clone(tmpl);
    Node* copyInner = copy->Find("inner");
    ASSERT_NE(copyInner, nullptr);
    EXPECT_EQ(copyInner->localPosition(), (Vec3{1, 2, 3}));
    Other* co = copy->GetComponent<Other>();
    ASSERT_NE(co, nullptr);
    EXPECT_EQ(co->target.get(), copyInner->GetComponent<Probe>());
    EXPECT_NE(co->target.get(), p);
    // Only the copied Probe reports, under the tag it took from the template; cloning makes no
    // callback on the original.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
}

TEST_F(CoreTest, SingleLoadKeepsPersistentNodesAndDuplicateSingletonDestroysItself) {
    // Declared inside the test, so it is a type of its own and separate from the Manager of the
    // next singleton test.
    struct Manager : SceneSingleton<Manager> {};
    int built = 0;
    app.scenes().RegisterBuilder("start", [&](Scene&) {
        ++built;
        Node* m = Node::Create("manager");
        m->AddComponent<Manager>();
        // Moves the manager out of the scene being built, so the later load of "menu" removes
        // "start-only" but not the manager.
        Node::DontDestroyOnLoad(m);
        Node::Create("start-only");
    });
    app.scenes().RegisterBuilder("menu", [](Scene&) { Node::Create("menu-only"); });
    std::vector<std::string> changes;
    // Notes the scene switched to. A switch to no scene would add "-", and the list checked at the
    // end has none.
    app.scenes().activeSceneChanged.Add([&](Scene* a, Scene* b) { changes.push_back(b ? b->name() : "-"); });

    app.scenes().LoadScene("start");
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    Frame();
    app.scenes().LoadScene("menu");
    Frame();
    EXPECT_TRUE(app.scenes().IsLoaded("menu"));
    EXPECT_FALSE(app.scenes().IsLoaded("start"));
    // One root in each scene: the manager in the persistent one, "menu-only" in the active one.
    EXPECT_EQ(app.scenes().PersistentScene()->rootCount(), 1u);
    EXPECT_EQ(app.scenes().ActiveScene()->Roots().size(), 1u);
    EXPECT_EQ(Manager::Instance(), first);

    // Loading the start scene again makes a second manager, which removes itself.
    app.scenes().LoadScene("start");
    Frame();
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(app.FindObjectsOfType<Manager>().size(), 1u);
    // Still one root, so the second manager's node has gone as well and not just its component.
    EXPECT_EQ(app.scenes().PersistentScene()->rootCount(), 1u);
    EXPECT_EQ(changes, (std::vector<std::string>{"start", "menu", "start"}));
}

// A scene loaded over itself (the next picture of the colouring scene): its new singleton takes over
// from the one being unloaded instead of destroying itself.
TEST_F(CoreTest, ASceneReplacingItselfHandsItsSingletonToTheNewInstance) {
    struct Manager : SceneSingleton<Manager> {};
    // Here the manager stays an ordinary node of its scene, so the old one is unloaded while the
    // new one is being set up.
    app.scenes().RegisterBuilder("picture", [](Scene&) { Node::Create("manager")->AddComponent<Manager>(); });
    app.scenes().LoadScene("picture");
    Frame();
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    app.scenes().LoadScene("picture");
    Frame();
    Frame();
    ASSERT_NE(Manager::Instance(), nullptr);
    // The survivor must be the new object; if it had yielded to the old one, the unload would have
    // left no manager at all.
    EXPECT_NE(Manager::Instance(), first);
    EXPECT_EQ(app.FindObjectsOfType<Manager>().size(), 1u);
}

TEST_F(CoreTest, AsyncLoadCompletesOnALaterFrame) {
    app.scenes().RegisterBuilder("menu", [](Scene&) { Node::Create("menu-only"); });
    auto op = app.scenes().LoadSceneAsync("menu");
    // The call only queues the load. The next frame both builds the scene and marks the operation
    // done.
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(app.scenes().IsLoaded("menu"));
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(app.scenes().IsLoaded("menu"));
    // An unregistered name still gives an operation to query, and its scene is null.
    EXPECT_FALSE(app.scenes().LoadSceneAsync("missing")->scene());
}

TEST_F(CoreTest, PauseReachesComponentsAndQuitPausesFirst) {
    Node::Create("n")->AddComponent<Probe>();
    g_calls.clear();
    app.SetPaused(true);
    app.SetPaused(false);
    // The app has been resumed by now, so Quit adds a pause of its own, the third entry below.
    app.Quit();
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Pause", "p.Resume", "p.Pause"}));
}

// ---- Routines ----

namespace {
// The references are kept as references in the coroutine, so log and counter must outlive the
// routine.
Routine Steps(std::vector<std::string>& log, int& counter) {
    log.push_back("begin");
    co_await Wait::Frame();
    log.push_back("after-frame");
    // The predicate counts its own calls: the first check makes counter 1 and waits on, the second
    // makes it 2 and ends the wait.
    co_await Wait::Until([&] { return ++counter >= 2; });
    log.push_back("after-until");
}

// Waits a frame first, so the exception arises while a frame is resuming routines and not inside
// StartRoutine.
Routine Throws() {
    co_await Wait::Frame();
    throw std::runtime_error("boom");
}

// Counts once when started and once more for each frame it is resumed in.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await Wait::Frame();
    }
}

// Takes a pointer to the handle because the first tick runs inside StartRoutine, before the caller
// has the handle. By the second tick it has been stored and can be used.
Routine StopsItself(Component* owner, RoutineHandle* self, int& ticks) {
    for (;;) {
        ++ticks;
        if (ticks == 2) owner->StopRoutine(*self);
        co_await Wait::Frame();
    }
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child-begin");
    // Three frames' worth at 1/60 s each.
    co_await Wait::Seconds(0.05);
    log.push_back("child-end");
}

Routine Parent(std::vector<std::string>& log) {
    // The parent stays suspended until the child has run to its end, not just to its first wait.
    co_await Child(log);
    log.push_back("parent-after-child");
}
}  // namespace

TEST_F(CoreTest, RoutineSemantics) {
    Node* n = Node::Create("n");
    Host* h = n->AddComponent<Host>();
    std::vector<std::string> log;
    int counter = 0;

    // Runs to its first wait at once; "until" is first checked on the next frame.
    h->StartRoutine(Steps(log, counter));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    Frame();
    EXPECT_EQ(log.back(), "after-frame");
    // The wait was reached in this frame but not checked in it, so the predicate has not run yet.
    EXPECT_EQ(counter, 0);
    Frame();
    EXPECT_EQ(counter, 1);
    Frame();
    EXPECT_EQ(log.back(), "after-until");

    // An exception ends that routine only.
    int ticks = 0;
    h->StartRoutine(Throws());
    h->StartRoutine(Forever(ticks));
    Frame();
    Frame();
    EXPECT_TRUE(Log::Memory().Contains("[Routine] exception, routine ended: boom"));
    // One tick at the start and one in each of the two frames; the routine that threw beside it
    // cost this one nothing.
    EXPECT_EQ(ticks, 3);

    // Stopping itself from inside is safe.
    int selfTicks = 0;
    RoutineHandle self;
    self = h->StartRoutine(StopsItself(h, &self, selfTicks));
    for (int i = 0; i < 4; ++i) Frame();
    // Tick 1 came from StartRoutine and tick 2 from the first frame, which stopped the routine.
    // The other three frames add nothing.
    EXPECT_EQ(selfTicks, 2);
    EXPECT_TRUE(self.IsDone());

    // A nested routine is awaited.
    log.clear();
    h->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"child-begin"}));
    // Five frames make about 0.083 s, enough to pass the child's wait of 0.05 s.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"child-begin", "child-end", "parent-after-child"}));

    // Routines stop with their owner: deactivated, then destroyed.
    int before = ticks;
    n->SetActive(false);
    Frame();
    EXPECT_EQ(ticks, before);
    // Deactivating ends routines and does not suspend them, so a new one is started after the node
    // is switched on again.
    EXPECT_EQ(app.routines().ActiveCount(), 0u);
    n->SetActive(true);
    h->StartRoutine(Forever(ticks));
    Node::Destroy(n);
    Frame();
    Frame();
    EXPECT_EQ(app.routines().ActiveCount(), 0u);
}

TEST_F(CoreTest, SecondsFollowTimeScaleAndStallsAreCapped) {
    Node* n = Node::Create("n");
    Host* h = n->AddComponent<Host>();
    bool done = false;
    // The flag is passed as a parameter because the captures of a coroutine lambda live in the
    // lambda object and not in the coroutine.
    auto r = [](bool& d) -> Routine {
        co_await Wait::Seconds(1.0);
        d = true;
    };
    h->StartRoutine(r(done));
    app.RunFrame(5.0);  // a stall counts as at most a third of a second
    EXPECT_NEAR(Time::Delta(), 1.0 / 3.0, 1e-9);
    EXPECT_FALSE(done);
    Time::SetScale(0.5);
    // 60 frames of 1/60 s at scale 0.5 add 0.5 s to the 1/3 s already counted, about 0.83 s of the
    // 1 s wanted. The next loop needs some 20 frames more.
    for (int i = 0; i < 60 && !done; ++i) Frame();
    EXPECT_FALSE(done);  // 1/3 + 0.5 s of scaled time
    for (int i = 0; i < 60 && !done; ++i) Frame();
    EXPECT_TRUE(done);
}

TEST_F(CoreTest, TaskResultArrivesOnMainThread) {
    Node* n = Node::Create("n");
    Host* h = n->AddComponent<Host>();
    int got = 0;
    auto r = [](int& out) -> Routine {
        // The routine keeps the task in t so that its result can still be read after the wait.
        auto t = Tasks::Run([] { return 6 * 7; });
        co_await *t;
        out = t->result();
    };
    h->StartRoutine(r(got));
    // Leaves as soon as the result is in. The limit turns a lost result into a failed check
    // instead of an endless loop.
    for (int i = 0; i < 200 && got == 0; ++i) {
        Tasks::WaitIdle();
        Frame();
    }
    EXPECT_EQ(got, 42);
}

namespace {
// Lives outside the routine so that the predicate captures nothing but the shared pointer, whose
// count the test reads.
bool g_flag = false;
Routine HoldsShared(std::shared_ptr<int> sp, int& step) {
    auto ready = [sp] { return g_flag; };  // named: see Wait::Until
    co_await Wait::Until(ready);
    step = 1;
}
}  // namespace

TEST_F(CoreTest, NamedPredicateWithOwningCaptureKeepsItsReferenceCount) {
    Host* h = Node::Create("n")->AddComponent<Host>();
    auto sp = std::make_shared<int>(5);
    int step = 0;
    g_flag = false;
    h->StartRoutine(HoldsShared(sp, step));
    Frame();
    EXPECT_EQ(sp.use_count(), 4);  // here, the routine's parameter, the lambda, and the wait's copy
    g_flag = true;
    Frame();
    EXPECT_EQ(step, 1);
    Frame();
    // Once the routine has ended, its parameter, the lambda and the wait's copy must all be
    // released, leaving only sp.
    EXPECT_EQ(sp.use_count(), 1);
}

TEST(TaskAppTest, ATaskOutlivingItsAppFinishesWithThatApp) {
    // Declared outside the block because the completion callback refers to it and may outlive the
    // first App.
    bool finished = false;
    {
        // The block ends while the task is most likely still asleep, so the first App goes away
        // with work outstanding.
        App first;
        Tasks::Run([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }, [&] { finished = true; });
    }
    App second;
    Tasks::WaitIdle();
    second.RunFrame(1.0 / 60);
    EXPECT_FALSE(finished) << "the work of an App that ended reached another";
}

// World positions are cached per node: every change above a node must reach it, whatever was asked before.
TEST_F(CoreTest, WorldPositionFollowsEveryChangeAboveTheNode) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b", a);
    Node* c = Node::Create("c", b);
    Node* d = Node::Create("d");
    b->SetLocalPosition({1, 0, 0});
    c->SetLocalPosition({1, 0, 0});
    d->SetLocalPosition({5, 5, 0});
    struct Step {
        const char* what;
        std::function<void()> change;
        Vec2 expected;  // c's world position afterwards
    };
    // The steps build on each other. With a at (10, 0), c is at 10 + 1 + 1 = 12; turning a by 90
    // degrees swings the offset (2, 0) to (0, 2), giving (10, 2); scaling by 2 doubles it to (10,
    // 4).
    const Step steps[] = {
        {"unchanged", [] {}, {2, 0}},
        {"ancestor moved", [&] { a->SetLocalPosition({10, 0, 0}); }, {12, 0}},
        {"ancestor turned", [&] { a->SetLocalRotation(90); }, {10, 2}},
        {"ancestor scaled", [&] { a->SetLocalScale({2, 2, 1}); }, {10, 4}},
        {"parent detached", [&] { b->SetParent(nullptr); }, {2, 0}},
        {"parent reattached", [&] { b->SetParent(a); }, {10, 4}},
        {"parent moved by world position", [&] { b->SetPosition({0, 0, 0}); }, {0, 2}},
        {"parent moved under another keeping its place", [&] { b->SetParent(d, true); }, {0, 2}},
        {"new grandparent moved", [&] { d->SetLocalPosition({6, 5, 0}); }, {1, 2}},
        {"new grandparent deactivated", [&] { d->SetActive(false); }, {1, 2}},
    };
    for (const Step& s : steps) {
        s.change();
        // Reading the position after every step also fills the cache, so the next step starts from
        // a stored value that it has to invalidate.
        Vec3 p = c->position();
        EXPECT_NEAR(p.x, s.expected.x, 1e-4f) << s.what;
        EXPECT_NEAR(p.y, s.expected.y, 1e-4f) << s.what;
    }
    // The copy is taken from an inactive tree and must work out the same place through its own
    // chain of parents.
    Node* copy = Node::Clone(d);
    Vec3 copied = copy->Find("b")->Find("c")->position();
    EXPECT_NEAR(copied.x, 1, 1e-4f);
    EXPECT_NEAR(copied.y, 2, 1e-4f);
}
