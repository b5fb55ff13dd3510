#pragma once
// A component of which one instance lives at a time: a later instance destroys its own node in
// Awake. Derived classes that override Awake call SceneSingleton<T>::Awake() first and return when
// it reports a duplicate. An instance already on its way out (its scene is being replaced by one
// that holds the same singleton) gives way to the new one.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class SceneSingleton : public Component {
public:
    static T* Instance() { return instance_.get(); }
    static bool HasInstance() { return static_cast<bool>(instance_); }

protected:
    // True when this is the instance; false when it is a duplicate and was destroyed.
    bool RegisterSingleton() {
        T* self = static_cast<T*>(this);
        if (instance_ && instance_.get() != self && !instance_->pendingDestroy()) {
            Node::Destroy(node());
            return false;
        }
        instance_ = self;
        return true;
    }
    void Awake() override { RegisterSingleton(); }
    void OnDestroy() override {
        if (instance_.get() == static_cast<T*>(this)) instance_.reset();
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace engine
