/*
 * A scene is a name, a number and the root nodes it owns; its friend classes work on the private
 * fields directly.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scene {
public:
    explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    ~Scene();
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    size_t rootCount() const { return roots_.size(); }
    std::vector<Node*> Roots() const;

private:
    friend class Node;
    friend class SceneManager;
    friend class App;
    std::string name_;
    int handle_;
    // Cleared when unloading begins; the object itself lives on until its roots are gone.
    bool loaded_ = true;
    std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace engine
