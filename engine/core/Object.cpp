/*
 * Gives each object a unique id and a shared handle that its destructor clears.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : handle_(std::make_shared<ObjectHandle>()), id_(g_nextId++) { handle_->object = this; }

Object::~Object() { handle_->object = nullptr; }

}  // namespace engine
