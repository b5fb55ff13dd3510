/*
 * Builds scenes by running registered builder functions and tracks them until they are freed.
 * LoadScene and ProcessPendingLoads both go through DoLoad, the latter for requests made in an
 * earlier frame. An unloaded scene moves from scenes_ to unloading_, where it stays until its
 * roots are gone and CollectUnloaded frees it. active_ and building_ are non-owning pointers, and
 * persistent_ is kept outside scenes_, so a single load leaves it alone.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

WaitAwaiter SceneLoadOperation::operator co_await() const {
    const SceneLoadOperation* self = this;
    if (done_) return Wait::Until([] { return true; });
    // Until accepts only trivially destructible temporaries, hence the plain pointer; the
    // operation must stay alive until the awaiting routine resumes.
    return Wait::Until([self] { return self->done_; });
}

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", 0)) {}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::HasBuilder(const std::string& name) const { return builders_.count(name) > 0; }

Scene* SceneManager::TargetScene() {
    if (building_) return building_;
    if (!active_) {
        scenes_.push_back(std::make_unique<Scene>("Untitled", nextHandle_++));
        active_ = scenes_.back().get();
    }
    return active_;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { return DoLoad(name, mode); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = name;
    op->mode_ = mode;
    if (!HasBuilder(name)) {
        Log::Error("[Scenes] no scene named '" + name + "'");
        // An unknown name gives a finished operation with a null scene, so a routine awaiting it
        // goes on instead of waiting forever.
        op->done_ = true;
        return op;
    }
    pending_.push_back(op);
    requestFrames_.push_back(Time::FrameCount());
    return op;
}

void SceneManager::ProcessPendingLoads() {
    if (pending_.empty()) return;
    // Both lists are taken out first, so loads requested by builders or listeners go into fresh
    // lists, not the ones being walked. The two run in parallel: entry i of one belongs to entry i
    // of the other.
    auto ops = std::move(pending_);
    auto frames = std::move(requestFrames_);
    pending_.clear();
    requestFrames_.clear();
    for (size_t i = 0; i < ops.size(); ++i) {
        // A request made in frame 10 is put back during frame 10 and loaded in frame 11.
        if (frames[i] >= Time::FrameCount()) {  // requested this frame: finish on a later one
            pending_.push_back(ops[i]);
            requestFrames_.push_back(frames[i]);
            continue;
        }
        auto& op = ops[i];
        op->scene_ = DoLoad(op->name_, op->mode_);
        // Set before the event, so listeners find the operation done and its scene filled in.
        op->done_ = true;
        op->completed.Invoke(*op);
    }
}

Scene* SceneManager::DoLoad(const std::string& name, LoadSceneMode mode) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("[Scenes] no scene named '" + name + "'");
        return nullptr;
    }
    Scene* previous = active_;
    if (mode == LoadSceneMode::Single) {
        // Unload erases from scenes_, so the loop walks a copy of the pointers.
        std::vector<Scene*> loaded;
        for (auto& s : scenes_) loaded.push_back(s.get());
        for (Scene* s : loaded) Unload(s);
    }
    scenes_.push_back(std::make_unique<Scene>(name, nextHandle_++));
    Scene* scene = scenes_.back().get();
    if (mode == LoadSceneMode::Single || !active_) active_ = scene;
    // A builder may load another scene; restoring the outer value sends later roots back to the
    // scene still being built.
    Scene* outer = building_;
    building_ = scene;
    {
        ConstructionScope scope;
        Builder builder = it->second;  // a builder may register builders
        builder(*scene);
        building_ = outer;
    }
    sceneLoaded.Invoke(scene, mode);
    // For a single load of B over A the events come as sceneUnloaded for A, sceneLoaded for B,
    // then activeSceneChanged from A to B.
    if (active_ != previous) activeSceneChanged.Invoke(previous, active_);
    return scene;
}

void SceneManager::Unload(Scene* scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
    if (it == scenes_.end()) return;
    scene->loaded_ = false;
    // This walks roots_ directly, so Node::Destroy must not remove entries from it during the
    // loop.
    for (auto& root : scene->roots_) Node::Destroy(root.get());
    std::string name = scene->name_;
    // The scene still owns its nodes, so it is parked here instead of being freed.
    unloading_.push_back(std::move(*it));
    scenes_.erase(it);
    if (active_ == scene) active_ = nullptr;
    sceneUnloaded.Invoke(name);
}

bool SceneManager::UnloadScene(const std::string& name) {
    Scene* s = GetScene(name);
    if (!s) return false;
    Scene* previous = active_;
    Unload(s);
    if (previous == s) {
        // The earliest loaded of the remaining scenes takes over, or null if none is left.
        active_ = scenes_.empty() ? nullptr : scenes_.front().get();
        activeSceneChanged.Invoke(previous, active_);
    }
    return true;
}

bool SceneManager::IsLoaded(const std::string& name) const { return GetScene(name) != nullptr; }

Scene* SceneManager::GetScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

void SceneManager::SetActiveScene(Scene* scene) {
    if (scene == active_ || !scene || !scene->loaded_) return;
    Scene* previous = active_;
    active_ = scene;
    activeSceneChanged.Invoke(previous, active_);
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

void SceneManager::CollectUnloaded() {
    unloading_.erase(std::remove_if(unloading_.begin(), unloading_.end(),
                                    [](const std::unique_ptr<Scene>& s) { return s->roots_.empty(); }),
                     unloading_.end());
}

void SceneManager::DestroyAllNow(App& app) {
    std::vector<Scene*> all;
    for (auto& s : scenes_) all.push_back(s.get());
    for (auto& s : unloading_) all.push_back(s.get());
    all.push_back(persistent_.get());
    for (Scene* s : all)
        while (!s->roots_.empty()) app.DestroyNow(s->roots_.back().get());
    scenes_.clear();
    unloading_.clear();
    active_ = nullptr;
}

}  // namespace engine
