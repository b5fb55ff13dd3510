/*
 * Puts Scene's destructor where Node is complete and copies the roots out as non-owning pointers.
 */
#include "engine/core/Scene.h"

#include "engine/core/Node.h"

namespace engine {

Scene::~Scene() = default;

std::vector<Node*> Scene::Roots() const {
    std::vector<Node*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

}  // namespace engine
