/*
 * Finds the manager for the current App, creates tweens on it and passes kills, counts and
 * settings through to it. Manager does the lookup and installs a manager on first use, or falls
 * back to a detached one when there is no App. The shortcuts for nodes, materials and cameras wrap
 * a property in a getter and a setter, go through To and Make, and then set the target by which
 * the tween is found later.
 */
#include "engine/tween/Tweens.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenState.h"

namespace engine {

namespace {
// The manager lives in its App's tween hook, so it goes with the App; this only watches it.
std::weak_ptr<TweenManager> g_manager;
// Used while no App exists; stepped by hand.
std::shared_ptr<TweenManager> g_detached;
}  // namespace

void Tweens::Install(App& app, const TweenSettings& settings) {
    // A second call for the same App changes only the settings: running tweens stay, and no second
    // hook steps them twice a frame.
    if (auto m = g_manager.lock(); m && m->app() == &app) {
        m->Apply(settings);
        return;
    }
    auto m = std::make_shared<TweenManager>(&app, settings);
    // The lambda's copy of the pointer keeps the manager alive; g_manager is weak and would expire
    // when this function returns.
    app.AddHook(FrameSlot::Tweens, [m] { m->Update(Time::Delta(), Time::UnscaledDelta()); });
    g_manager = m;
}

TweenManager& Tweens::Manager() {
    App* app = App::Current();
    // The App is compared as well, so a manager that belongs to another App isn't used.
    if (auto m = g_manager.lock(); m && m->app() == app) return *m;
    if (!app) {
        // Made once with default settings and kept from then on, so its tweens survive between
        // calls.
        if (!g_detached) g_detached = std::make_shared<TweenManager>(nullptr, TweenSettings{});
        return *g_detached;
    }
    Install(*app);
    return *g_manager.lock();
}

// Without an App this changes the detached manager; the manager installed later for an App begins
// with default settings.
void Tweens::Init(const TweenSettings& settings) {
    Manager().Apply(settings);
}

void Tweens::SetCapacity(size_t tweens, size_t sequences) {
    // Works on a copy, so the settings other than the two capacities keep their values.
    TweenSettings s = Manager().settings();
    s.tweenCapacity = tweens;
    s.sequenceCapacity = sequences;
    Manager().Apply(s);
}

// The reference points into the current manager and must not be kept beyond its life.
const TweenSettings& Tweens::Settings() {
    return Manager().settings();
}

// While an App runs its hook, this step comes on top of the one made each frame.
void Tweens::Update(double scaled, double unscaled) {
    Manager().Update(scaled, unscaled);
}

Tween Tweens::Make(TweenValue value, double duration) {
    auto s = Manager().Create(TweenState::Kind::Tweener);
    s->value = std::move(value);
    // Negative and NaN durations become 0, and such a tween shows its end on its first step after
    // any delay.
    s->duration = duration > 0 ? duration : 0;
    return Tween(std::move(s));
}

// The class name needs its namespace here because the member function of the same name hides it.
engine::Sequence Tweens::Sequence() {
    return engine::Sequence(Manager().Create(TweenState::Kind::Sequence));
}

Tween Tweens::DelayedCall(double seconds, std::function<void()> fn) {
    auto s = Manager().Create(TweenState::Kind::Tweener);
    // The wait is the tween's duration, not its delay, so fn runs as the completion and the wait
    // takes up time inside a sequence.
    s->duration = seconds > 0 ? seconds : 0;
    s->ease = Ease::Linear;
    s->onComplete = std::move(fn);
    return Tween(std::move(s));
}

int Tweens::KillKey(const void* key, bool complete) {
    return Manager().KillTarget(key, complete);
}
int Tweens::CountKey(const void* key) {
    return Manager().CountTarget(key);
}
int Tweens::KillById(std::string_view id, bool complete) {
    return Manager().KillId(id, complete);
}
int Tweens::KillAll(bool complete) {
    return Manager().KillAll(complete);
}
int Tweens::CountById(std::string_view id) {
    return Manager().CountId(id);
}
size_t Tweens::ActiveCount() {
    return Manager().ActiveCount();
}
size_t Tweens::PooledCount() {
    return Manager().PooledCount();
}

// Both lambdas hold the plain node pointer and run at later steps, so the node must outlive their
// use; the target is what ties the tween to it.
Tween Tweens::LocalMove(Node* node, Vec3 to, double duration) {
    return To([node] { return node->localPosition(); }, [node](Vec3 p) { node->SetLocalPosition(p); }, to,
              duration)
        .SetTarget(node);
}

// One axis of a node's local position; the other two stay as they are at each step.
Tween Tweens::LocalMoveAxis(Node* node, float Vec3::*axis, float to, double duration) {
    return To([node, axis] { return node->localPosition().*axis; },
              [node, axis](float v) {
                  // Reading the position anew lets an X and a Y tween run on one node together; a
                  // vector kept from the start would undo the other axis.
                  Vec3 p = node->localPosition();
                  p.*axis = v;
                  node->SetLocalPosition(p);
              },
              to, duration)
        .SetTarget(node);
}

Tween Tweens::LocalMoveX(Node* node, float to, double duration) { return LocalMoveAxis(node, &Vec3::x, to, duration); }

Tween Tweens::LocalMoveY(Node* node, float to, double duration) { return LocalMoveAxis(node, &Vec3::y, to, duration); }

// Getter and setter must use the same space, or the first step would make the node jump.
Tween Tweens::Move(Node* node, Vec3 to, double duration) {
    return To([node] { return node->position(); }, [node](Vec3 p) { node->SetPosition(p); }, to, duration)
        .SetTarget(node);
}

Tween Tweens::Scale(Node* node, Vec3 to, double duration) {
    return To([node] { return node->localScale(); }, [node](Vec3 s) { node->SetLocalScale(s); }, to, duration)
        .SetTarget(node);
}

Tween Tweens::Scale(Node* node, float to, double duration) {
    // Each axis leaves from its own current scale, so an uneven node becomes even only at the end.
    return Scale(node, Vec3{to, to, to}, duration);
}

// Angles move as plain numbers, not by the shortest way: from 350 to 10 the node turns back
// through 340 degrees.
Tween Tweens::Rotate(Node* node, float degrees, double duration) {
    return To([node] { return node->localRotation(); }, [node](float r) { node->SetLocalRotation(r); },
              degrees, duration)
        .SetTarget(node);
}

// The component's node lives at least as long as the component, so watching the component is enough.
Tween Tweens::LocalMove(Component* c, Vec3 to, double duration) {
    // A tween has one target key, so the component replaces the node set by the inner call:
    // killing by component finds this tween, killing by node doesn't. The component must not be
    // null, as its node is read at once.
    return LocalMove(c->node(), to, duration).SetTarget(c);
}
Tween Tweens::LocalMoveX(Component* c, float to, double duration) {
    return LocalMoveX(c->node(), to, duration).SetTarget(c);
}
Tween Tweens::LocalMoveY(Component* c, float to, double duration) {
    return LocalMoveY(c->node(), to, duration).SetTarget(c);
}
Tween Tweens::Move(Component* c, Vec3 to, double duration) {
    return Move(c->node(), to, duration).SetTarget(c);
}
Tween Tweens::Scale(Component* c, Vec3 to, double duration) {
    return Scale(c->node(), to, duration).SetTarget(c);
}
Tween Tweens::Scale(Component* c, float to, double duration) {
    return Scale(c->node(), to, duration).SetTarget(c);
}

Tween Tweens::MaterialFloat(Material* m, std::string_view property, float to, double duration) {
    // Each lambda owns a copy of the name, because the caller's text behind the view may be gone
    // when the tween first reads or writes.
    return To([m, property = std::string(property)] { return m->GetFloat(property); },
              [m, property = std::string(property)](float v) { m->SetFloat(property, v); }, to, duration)
        .SetTarget(m);
}

Tween Tweens::MaterialColor(Material* m, std::string_view property, engine::Color to, double duration) {
    return To([m, property = std::string(property)] { return m->GetColor(property); },
              [m, property = std::string(property)](engine::Color c) { m->SetColor(property, c); }, to,
              duration)
        .SetTarget(m);
}

Tween Tweens::MaterialColor(Material* m, engine::Color to, double duration) {
    // Uses the material's own colour accessors, so no property name has to be stored.
    return To([m] { return m->color(); }, [m](engine::Color c) { m->SetColor(c); }, to, duration)
        .SetTarget(m);
}

Tween Tweens::OrthoSize(Camera* camera, float to, double duration) {
    // The size is first read when the tween starts, so changes made to the camera during a delay
    // count.
    return To([camera] { return camera->orthographicSize(); },
              [camera](float s) { camera->SetOrthographicSize(s); }, to, duration)
        .SetTarget(camera);
}

}  // namespace engine
