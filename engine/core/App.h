#pragma once
// The running application: owns the scenes, the component registry, the routines and the frame.
//
// Frame order: input; finished scene loads; Start of new components; Update; routines; tweens;
// LateUpdate; render; end-of-frame routines; deferred destruction; the main-thread queue.
// Modules plug into the input, tweens, render and end slots with hooks.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"

namespace engine {

// Final runs after the main-thread queue, last in the frame.
enum class FrameSlot { Input, Tweens, Render, Final };

class App {
public:
    App();
    ~App();
    App(const App&) = delete;

    static App* Current() { return current_; }
    static App& Get() { return *current_; }

    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return routines_; }

    // One frame of the given real duration (capped after a stall).
    void RunFrame(double unscaledSeconds);
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }

    using HookId = uint64_t;
    HookId AddHook(FrameSlot slot, std::function<void()> fn);
    void RemoveHook(HookId id);

    // Application pause and resume reach every component on an active node.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // Quitting raises pause first.
    void Quit();
    bool quitRequested() const { return quit_; }
    Event<bool> onPause;
    Event<> onQuit;

    // Work posted from any thread, run on the main thread at the end of the frame.
    void Post(std::function<void()> fn);

    // Components in creation order, for find-by-type.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : registry_)
            if (c && !c->pendingDestroy() && (includeInactive || c->isActiveAndEnabled()))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : registry_)
            if (c && !c->pendingDestroy() && (includeInactive || c->isActiveAndEnabled()))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    size_t componentCount() const { return liveComponents_; }

    // While a construction scope is open, Awake and OnEnable of new components wait until it
    // closes, so builders can wire references first (scene builders and clones use it).
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();
    bool constructing() const { return constructionDepth_ > 0; }

    // Internal, used by Node and Component.
    void Register(Component* c);
    void Unregister(Component* c);
    void QueueDestroy(Object* o);
    void Activate(Component* c);
    // The component's node left the active hierarchy: its routines stop and OnDisable runs.
    void Deactivate(Component* c);
    // The one way a component goes: routines stopped, OnDisable, OnDestroy, out of the registry.
    void TearDown(Component* c);
    void DestroyNow(Node* n);

private:
    void RunHooks(FrameSlot slot);
    void RunStarts();
    void ProcessDestroyQueue();
    void DrainMainQueue();

    static inline App* current_ = nullptr;
    std::unique_ptr<SceneManager> scenes_;
    RoutineScheduler routines_;
    std::vector<Component*> registry_;
    size_t liveComponents_ = 0;
    size_t registryHoles_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> pendingActivation_;
    std::vector<std::shared_ptr<ObjectHandle>> destroyQueue_;
    struct Hook {
        HookId id;
        FrameSlot slot;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    HookId nextHook_ = 1;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    int targetFrameRate_ = 60;
    int constructionDepth_ = 0;
    bool paused_ = false;
    bool quit_ = false;
};

// RAII construction scope on the current App.
class ConstructionScope {
public:
    ConstructionScope() { App::Get().BeginConstruction(); }
    ~ConstructionScope() { App::Get().EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
};

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return App::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return App::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
