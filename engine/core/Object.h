#pragma once
// Base of everything that lives in the scene tree. Each object owns a small shared handle that
// weak references (Ref<T>) read; the handle is cleared when the object is really destroyed.
#include <cstdint>
#include <memory>

namespace engine {

class Object;

struct ObjectHandle {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    // Copies get their own identity: a clone is a new object.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    uint64_t instanceId() const { return id_; }
    const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }
    // True once Destroy was called; the object goes away at the end of the frame.
    bool pendingDestroy() const { return pendingDestroy_; }

protected:
    void MarkPendingDestroy() { pendingDestroy_ = true; }

private:
    friend class App;
    friend class Node;
    std::shared_ptr<ObjectHandle> handle_;
    uint64_t id_;
    bool pendingDestroy_ = false;
};

}  // namespace engine
