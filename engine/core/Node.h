#pragma once
// A node of the scene tree: name, own active flag and active-in-hierarchy, parent and children in
// sibling order, a transform (position with depth, rotation about z in degrees, scale) and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;

class Node : public Object {
public:
    // Creates a node under parent, or as a root of the scene being built (else the active scene).
    static Node* Create(std::string name, Node* parent = nullptr);
    // Deferred to the end of the frame; the whole subtree goes.
    static void Destroy(Node* node);
    static void Destroy(Component* component);
    // Moves a root node (or the root of node's tree) into the scene that survives single loads.
    static void DontDestroyOnLoad(Node* node);
    // Clones a tree: nodes, transforms, active flags and every cloneable component.
    static Node* Clone(const Node* source, Node* parent = nullptr);

    ~Node() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Node* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    void SetParent(Node* parent, bool keepWorldPosition = false);
    size_t childCount() const { return children_.size(); }
    // Null (logged with the caller's place) when i is out of range.
    Node* child(size_t i) const {
        VELMO_CHECK_MSG(i < children_.size(), "[Node]",
                        name_ + ": child " + std::to_string(i) + " of " + std::to_string(children_.size()),
                        return nullptr);
        return children_[i].get();
    }
    std::vector<Node*> Children() const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // Child by name, or a path of names separated by '/'.
    Node* Find(std::string_view path) const;
    bool IsChildOf(const Node* ancestor) const;

    // Transform. Larger z is farther from the camera.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        MarkWorldDirty();
    }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        localRotation_ = degrees;
        MarkWorldDirty();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        MarkWorldDirty();
    }
    Affine2 LocalMatrix() const;
    Affine2 WorldMatrix() const;
    // True while WorldMatrix only reads what it keeps (so threads may call it together).
    bool worldCached() const { return !worldDirty_; }
    Vec3 position() const;
    void SetPosition(Vec3 world);
    float WorldDepth() const;
    Vec2 LossyScale() const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->pendingDestroy())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->pendingDestroy())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class App;
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    explicit Node(std::string name) : name_(std::move(name)) {}

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (!c->pendingDestroy())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> c);
    void RefreshActive(bool parentActive);
    void SetSceneRecursive(Scene* s);
    std::unique_ptr<Node> Detach();
    void MarkDestroyRecursive();
    static Node* CloneInto(const Node* source, Node* parent, CloneMap& map, std::vector<Component*>& created);

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    // World matrix cached until this node's or an ancestor's local transform or parent changes.
    // A dirty node's descendants are dirty too, so marking stops at the first dirty one.
    mutable Affine2 world_{};
    mutable bool worldDirty_ = true;
    void MarkWorldDirty();
};

template <class T>
T* Component::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}

// Shows or hides the node a reference names, if it is still alive.
inline void SetActiveIfAlive(const Ref<Node>& node, bool on) {
    if (auto* n = node.get()) n->SetActive(on);
}

}  // namespace engine
