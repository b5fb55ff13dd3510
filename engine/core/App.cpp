/*
 * Runs the component lifecycle and the frame. Register gives a component a registry slot, Activate
 * runs Awake and OnEnable and queues Start, and RunFrame then starts and updates it, with routines
 * and hooks in between. Objects passed to QueueDestroy wait until late in the frame, after both
 * update loops. A component that goes leaves a null hole, so the indices stored in the others stay
 * right until the holes are closed. Only the posted work is guarded by a lock.
 */
#include "engine/core/App.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"

namespace engine {

App::App() {
    if (current_) Log::Error("[App] a second App was created; the newest one is current");
    current_ = this;
    Time::Reset();
    scenes_ = std::make_unique<SceneManager>();
}

App::~App() {
    // Workers post their completions to this App; none may arrive once it is gone.
    Tasks::WaitIdle();
    routines_.StopEverything();
    scenes_->DestroyAllNow(*this);
    // Teardown hooks can start routines on components not yet torn down, so a second stop clears
    // those.
    routines_.StopEverything();
    scenes_.reset();
    // A newer App may have become current, and its pointer must stay.
    if (current_ == this) current_ = nullptr;
}

App::HookId App::AddHook(FrameSlot slot, std::function<void()> fn) {
    hooks_.push_back({nextHook_, slot, std::move(fn)});
    return nextHook_++;
}

void App::RemoveHook(HookId id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
                 hooks_.end());
}

void App::RunHooks(FrameSlot slot) {
    // The size is read again each time round, so a hook added during the pass for the same slot
    // still runs in it.
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].slot == slot) {
            auto fn = hooks_[i].fn;  // a hook may remove itself
            fn();
        }
}

void App::Register(Component* c) {
    c->registryIndex_ = registry_.size();
    registry_.push_back(c);
    ++liveComponents_;
}

void App::Unregister(Component* c) {
    // The identity check makes a repeated call do nothing: the slot is null by then or, after
    // compaction, may belong to another component. Without it the live count would drop twice.
    if (c->registryIndex_ < registry_.size() && registry_[c->registryIndex_] == c) {
        registry_[c->registryIndex_] = nullptr;
        ++registryHoles_;
        --liveComponents_;
    }
}

void App::Activate(Component* c) {
    if (constructionDepth_ > 0) {
        pendingActivation_.push_back(c);
        return;
    }
    Node* n = c->node_;
    if (!n || !n->activeInHierarchy() || c->pendingDestroy()) return;
    // The flag is set before the call so that a nested Activate can't run Awake twice.
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Awake may have disabled or destroyed the component or switched its node off, so the
    // conditions are tested again.
    if (c->enabled_ && !c->enabledCalled_ && n->activeInHierarchy() && !c->pendingDestroy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
        if (!c->started_) pendingStart_.push_back(c);
    }
}

void App::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    // The list is moved out first, because an Awake run below may open its own construction scope
    // and fill the member again.
    auto pending = std::move(pendingActivation_);
    pendingActivation_.clear();
    for (auto& r : pending)
        if (Component* c = r.get()) Activate(c);
}

// The handle is kept rather than the pointer, as the object may be freed before its turn, for
// example along with its parent.
void App::QueueDestroy(Object* o) { destroyQueue_.push_back(o->handle()); }

void App::Deactivate(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    routines_.StopAll(c);
    c->OnDisable();
}

void App::TearDown(Component* c) {
    c->MarkPendingDestroy();
    // Routines stop even on a disabled component; Deactivate stops them itself otherwise.
    if (!c->enabledCalled_) routines_.StopAll(c);
    Deactivate(c);
    // A component that was never active gets no OnDestroy, since its Awake never ran.
    if (c->awoken_) c->OnDestroy();
    Unregister(c);
}

void App::DestroyNow(Node* n) {
    // Children first go through their hooks with the parent, top down, then the tree is freed.
    // Hooks may add nodes or components to the tree; passes repeat until none is left unhandled,
    // so nothing freed stays in the registry.
    Ref<Node> root(n);
    for (bool again = true; again && root;) {
        again = false;
        std::vector<Node*> stack{n};
        std::vector<Node*> order;
        while (!stack.empty()) {
            Node* cur = stack.back();
            stack.pop_back();
            order.push_back(cur);
            cur->MarkPendingDestroy();
            // Pushed last to first so that the first child is popped first: children A, B give the
            // order parent, A, A's children, B.
            for (size_t i = cur->childCount(); i-- > 0;) stack.push_back(cur->child(i));
        }
        for (Node* cur : order) {
            for (size_t i = 0; i < cur->components_.size(); ++i) {
                Component* c = cur->components_[i].get();
                // A component already torn down has left its registry slot, so later passes skip
                // it, and a pass that finds none ends the loop.
                if (c->registryIndex_ >= registry_.size() || registry_[c->registryIndex_] != c) continue;
                again = true;
                TearDown(c);
            }
        }
    }
    Ref<Node> alive(n);
    if (!alive) return;
    auto owned = n->Detach();
    owned.reset();
}

void App::ProcessDestroyQueue() {
    // Walked by index because hooks may queue more objects; those are destroyed in this same pass.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* o = destroyQueue_[i]->object;
        if (!o) continue;
        if (auto* n = dynamic_cast<Node*>(o)) {
            DestroyNow(n);
        } else if (auto* c = dynamic_cast<Component*>(o)) {
            TearDown(c);
            auto& list = c->node_->components_;
            auto it = std::find_if(list.begin(), list.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
    }
    destroyQueue_.clear();
    // Closes the holes in place and keeps creation order: [A, null, C] becomes [A, C], and C's
    // stored index goes from 2 to 1.
    if (registryHoles_ > 0) {
        size_t w = 0;
        for (size_t r = 0; r < registry_.size(); ++r)
            if (registry_[r]) {
                registry_[r]->registryIndex_ = w;
                registry_[w++] = registry_[r];
            }
        registry_.resize(w);
        registryHoles_ = 0;
    }
}

void App::RunStarts() {
    if (pendingStart_.empty()) return;
    // Components enabled by a Start below land in the emptied member and start next frame.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    // Creation order, whatever order they were enabled in.
    std::sort(pending.begin(), pending.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        auto* x = a.get();
        auto* y = b.get();
        if (!x || !y) return x != nullptr && y == nullptr;
        return x->instanceId() < y->instanceId();
    });
    for (auto& r : pending) {
        Component* c = r.get();
        // One disabled and enabled again before its Start is queued twice; the started flag lets
        // only the first entry through.
        if (!c || c->started_ || !c->enabledCalled_ || c->pendingDestroy()) continue;
        c->started_ = true;
        c->Start();
    }
}

void App::Post(std::function<void()> fn) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
}

void App::DrainMainQueue() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postMutex_);
        // Jobs run outside the lock, so a job may call Post itself; what it posts waits for the
        // next frame.
        work.swap(posted_);
    }
    for (auto& fn : work) fn();
}

void App::RunFrame(double unscaledSeconds) {
    Time::Advance(unscaledSeconds);
    RunHooks(FrameSlot::Input);
    scenes_->ProcessPendingLoads();
    RunStarts();
    // The count is fixed before the loop, so components registered by an Update aren't visited,
    // and indexing survives the vector growing.
    size_t n = registry_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (c && c->started_ && c->enabledCalled_ && !c->pendingDestroy()) c->Update();
    }
    routines_.RunFrame(Time::FrameCount(), Time::Now(), Time::UnscaledNow());
    RunHooks(FrameSlot::Tweens);
    n = registry_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (c && c->started_ && c->enabledCalled_ && !c->pendingDestroy()) c->LateUpdate();
    }
    RunHooks(FrameSlot::Render);
    routines_.RunEndOfFrame();
    ProcessDestroyQueue();
    scenes_->CollectUnloaded();
    DrainMainQueue();
    RunHooks(FrameSlot::Final);
}

void App::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    size_t n = registry_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (c && !c->pendingDestroy() && c->node_->activeInHierarchy()) c->OnApplicationPause(paused);
    }
    onPause.Invoke(paused);
}

void App::Quit() {
    if (quit_) return;
    // If the App is already paused this returns at once, so the pause isn't raised a second time.
    SetPaused(true);
    quit_ = true;
    onQuit.Invoke();
}

}  // namespace engine
