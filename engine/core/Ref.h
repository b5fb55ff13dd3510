#pragma once
// Weak handle to a Node or Component: reads as empty once the target has been destroyed.
#include <memory>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : handle_(p ? p->handle() : nullptr), ptr_(p) {}
    template <class U>
    Ref(const Ref<U>& o) : handle_(o.handle_), ptr_(o.get()) {}

    T* get() const { return handle_ && handle_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        handle_.reset();
        ptr_ = nullptr;
    }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<ObjectHandle> handle_;
    T* ptr_ = nullptr;
};

}  // namespace engine
