#pragma once
// Scenes by name: each name has a builder that creates the scene's nodes and wires their
// references. A single load replaces every loaded scene except the one that survives loads; an
// additive load adds to them. Loads happen at once, or as an operation finished on a later frame.
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneLoadOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    Scene* scene() const { return scene_; }
    const std::string& sceneName() const { return name_; }
    Event<SceneLoadOperation&> completed;
    // co_await op; resumes once the scene is loaded.
    WaitAwaiter operator co_await() const;

private:
    friend class SceneManager;
    std::string name_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    bool done_ = false;
    Scene* scene_ = nullptr;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void RegisterBuilder(const std::string& name, Builder builder);
    bool HasBuilder(const std::string& name) const;

    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    bool UnloadScene(const std::string& name);
    bool IsLoaded(const std::string& name) const;
    Scene* GetScene(const std::string& name) const;
    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene* scene);
    // The scene of nodes that survive single loads.
    Scene* PersistentScene() const { return persistent_.get(); }
    std::vector<Scene*> LoadedScenes() const;
    // Where new root nodes go: the scene being built, else the active scene (created on demand).
    Scene* TargetScene();

    Event<Scene*, Scene*> activeSceneChanged;  // (previous, next)
    Event<Scene*, LoadSceneMode> sceneLoaded;
    Event<const std::string&> sceneUnloaded;

    // Runs pending asynchronous loads; the App calls it once per frame.
    void ProcessPendingLoads();
    // Releases scenes whose nodes have all been destroyed.
    void CollectUnloaded();
    // Tears everything down with the usual destroy hooks (App shutdown).
    void DestroyAllNow(class App& app);

private:
    Scene* DoLoad(const std::string& name, LoadSceneMode mode);
    void Unload(Scene* scene);

    std::map<std::string, Builder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Scene>> unloading_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<std::shared_ptr<SceneLoadOperation>> pending_;
    std::vector<int64_t> requestFrames_;
    int nextHandle_ = 1;
};

}  // namespace engine
