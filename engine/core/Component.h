#pragma once
// Behaviour attached to a Node. Hooks run in creation order: Awake when first active, OnEnable and
// OnDisable as the component or its hierarchy switches, Start before the first Update, OnDestroy
// at the end of the frame in which it was destroyed.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Node;

// Maps template objects to their clones so a cloned component can point its references at the
// clone's own nodes and components.
class CloneMap {
public:
    void Add(const Object* from, Object* to) { map_[from] = to; }
    Object* Find(const Object* from) const {
        auto it = map_.find(from);
        return it == map_.end() ? nullptr : it->second;
    }
    // A reference into the cloned tree is redirected; one outside it is kept.
    template <class T>
    Ref<T> Remap(const Ref<T>& r) const {
        T* p = r.get();
        if (!p) return r;
        Object* o = Find(p);
        return o ? Ref<T>(dynamic_cast<T*>(o)) : r;
    }
    template <class T>
    T* Remap(T* p) const {
        if (!p) return p;
        Object* o = Find(p);
        return o ? dynamic_cast<T*>(o) : p;
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    ~Component() override = default;

    Node* node() const { return node_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}

    // Copy of this component for a cloned node; components that can be cloned say so with
    // VELMO_CLONEABLE(ClassName). OnCloned lets the clone redirect its references.
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }
    virtual void OnCloned(const CloneMap& map) {}

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

private:
    friend class Node;
    friend class App;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    size_t registryIndex_ = 0;
};

#define VELMO_CLONEABLE(T) \
    std::unique_ptr<engine::Component> CloneComponent() const override { return std::make_unique<T>(*this); }

}  // namespace engine
