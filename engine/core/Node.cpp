/*
 * Builds, moves, clones and removes the nodes of the scene tree. A node is owned by exactly one
 * list, its parent's children or its scene's roots, and moves between them through Detach. Active
 * state is pushed down the tree by RefreshActive, which tells App about the components affected,
 * while world transforms are worked out by walking up the parents. Destruction only marks and
 * queues here; App takes it from there.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent) {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<Node> n(new Node(std::move(name)));
    Node* raw = n.get();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        // Copied so that a node made under an inactive parent starts inactive too.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(n));
    } else {
        Scene* s = App::Get().scenes().TargetScene();
        raw->scene_ = s;
        s->roots_.push_back(std::move(n));
    }
    return raw;
}

// Marks the whole subtree at once, so lookups such as Find and GetComponent skip it while the
// objects still exist.
void Node::MarkDestroyRecursive() {
    MarkPendingDestroy();
    for (auto& c : components_) c->MarkPendingDestroy();
    for (auto& ch : children_) ch->MarkDestroyRecursive();
}

void Node::Destroy(Node* node) {
    // The mark also stops a second call, or a call on a node inside a destroyed subtree, from
    // queueing again.
    if (!node || node->pendingDestroy()) return;
    node->MarkDestroyRecursive();
    App::Get().QueueDestroy(node);
}

void Node::Destroy(Component* component) {
    if (!component || component->pendingDestroy()) return;
    component->MarkPendingDestroy();
    App::Get().QueueDestroy(component);
}

void Node::DontDestroyOnLoad(Node* node) {
    if (!node) return;
    while (node->parent_) node = node->parent_;
    Scene* persistent = App::Get().scenes().PersistentScene();
    if (node->scene_ == persistent) return;
    // Must come before scene_ changes: Detach looks for a root in the list of its current scene.
    auto owned = node->Detach();
    persistent->roots_.push_back(std::move(owned));
    node->SetSceneRecursive(persistent);
}

void Node::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& ch : children_) ch->SetSceneRecursive(s);
}

// Hands ownership to the caller, who must store the result in a new list, or the node is destroyed
// with its subtree. scene_ is kept, and SetParent relies on that when it makes a node a root.
std::unique_ptr<Node> Node::Detach() {
    VELMO_CHECK_MSG(parent_ || scene_, "[Node]", name_ + ": neither parented nor in a scene", return nullptr);
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](const std::unique_ptr<Node>& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return owned;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent only the own flag changes: RefreshActive finds the same result as
    // before and stops.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Descendants depend on this node only through this value, so if it is unchanged the subtree
    // needs no visit.
    if (now == activeInHierarchy_) return;
    // Set before the hooks run, so they see the new state.
    activeInHierarchy_ = now;
    App& app = App::Get();
    // Index loops: hooks may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now)
            app.Activate(c);
        else
            app.Deactivate(c);
    }
    // Reads the member again instead of now, because a hook may have switched this node meanwhile.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
    if (parent == parent_ || parent == this) return;
    // Such a link would close a loop, and the walks up parent_ would never end.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("[Node] cannot parent a node under its own child");
        return;
    }
    // Taken before Detach, while the old parent chain is still in place.
    Affine2 world = WorldMatrix();
    float depth = WorldDepth();
    auto owned = Detach();
    VELMO_CHECK_MSG(owned, "[Node]", name_ + ": not in its parent's children or its scene's roots", return);
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(owned));
        SetSceneRecursive(parent->scene_);
    } else {
        scene_->roots_.push_back(std::move(owned));
    }
    if (keepWorldPosition) {
        Affine2 local = parent ? parent->WorldMatrix().Inverse() * world : world;
        // Splits the matrix back into rotation and scale: sx is the length of the first column and
        // sy the determinant over sx, so mirroring shows as a negative sy. For a = 0, b = 2, c =
        // -3, d = 0 this gives sx = 2, sy = 6 / 2 = 3 and 90 degrees. Shear, which a rotated node
        // under an unevenly scaled parent can have, is lost.
        float sx = std::sqrt(local.a * local.a + local.b * local.b);
        float sy = sx > 0 ? local.Determinant() / sx : 0;
        localRotation_ = std::atan2(local.b, local.a) * kRad2Deg;
        localScale_ = {sx, sy, localScale_.z};
        localPosition_ = {local.tx, local.ty, depth - (parent ? parent->WorldDepth() : 0)};
    }
    // Comes last, so hooks see the new parent, scene and transform.
    RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

int Node::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int cur = siblingIndex();
    if (cur < 0) return;
    // Clamping is what lets SetAsLastSibling pass a huge index.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == cur) return;
    auto owned = std::move(list[cur]);
    list.erase(list.begin() + cur);
    // index is the final position. Moving A to 2 in A, B, C leaves B, C after the erase, and
    // inserting at 2 gives B, C, A.
    list.insert(list.begin() + index, std::move(owned));
}

// Each part is matched against direct children only, and the first match in sibling order wins. An
// empty path returns this node.
Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty() && n) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& ch : n->children_)
            if (ch->name_ == part && !ch->pendingDestroy()) {
                next = ch.get();
                break;
            }
        n = next;
        // For "arm/hand" the first pass looks up "arm" and leaves "hand". A trailing slash leaves
        // an empty rest, so "arm/" finds the same node as "arm".
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(n);
}

bool Node::IsChildOf(const Node* ancestor) const {
    // Starts at the node itself, so a node counts as its own child.
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

Affine2 Node::LocalMatrix() const {
    return Affine2::TRS(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
}

Affine2 Node::WorldMatrix() const {
    Affine2 m = LocalMatrix();
    // Each parent goes on the left, so the node's own transform is applied first and the root's
    // last.
    for (const Node* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

// Depth is a plain sum of z values; scale and rotation have no effect on it.
float Node::WorldDepth() const {
    float z = localPosition_.z;
    for (const Node* p = parent_; p; p = p->parent_) z += p->localPosition_.z;
    return z;
}

Vec3 Node::position() const {
    Affine2 m = WorldMatrix();
    return {m.tx, m.ty, WorldDepth()};
}

void Node::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    // Inverse of what position() reads: the world point is brought into the parent's space, and
    // depth is handled by subtraction.
    Vec2 local = parent_->WorldMatrix().Inverse().Apply(world.xy());
    localPosition_ = {local.x, local.y, world.z - parent_->WorldDepth()};
}

// Multiplies scales without regard to rotation, so it is only approximate for a rotated node under
// an unevenly scaled parent.
Vec2 Node::LossyScale() const {
    Vec2 s{localScale_.x, localScale_.y};
    for (const Node* p = parent_; p; p = p->parent_) s = s * Vec2{p->localScale_.x, p->localScale_.y};
    return s;
}

void Node::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The node link and ownership are in place before App is told, so hooks can already reach the
    // node and its other components.
    raw->node_ = this;
    components_.push_back(std::move(c));
    App& app = App::Get();
    app.Register(raw);
    app.Activate(raw);
}

Node* Node::CloneInto(const Node* source, Node* parent, CloneMap& map, std::vector<Component*>& created) {
    Node* n = Create(source->name_, parent);
    n->localPosition_ = source->localPosition_;
    n->localRotation_ = source->localRotation_;
    n->localScale_ = source->localScale_;
    // Done before any component is attached, so switching off has none to deactivate.
    if (!source->activeSelf_) n->SetActive(false);
    map.Add(source, n);
    for (auto& c : source->components_) {
        if (c->pendingDestroy()) continue;
        auto copy = c->CloneComponent();
        if (!copy) {
            Log::Warning("[Node] a component of '" + source->name_ + "' cannot be cloned and was left out");
            continue;
        }
        Component* raw = copy.get();
        map.Add(c.get(), raw);
        n->Attach(std::move(copy));
        created.push_back(raw);
    }
    for (auto& ch : source->children_)
        if (!ch->pendingDestroy()) CloneInto(ch.get(), n, map, created);
    return n;
}

Node* Node::Clone(const Node* source, Node* parent) {
    if (!source) return nullptr;
    ConstructionScope scope;
    CloneMap map;
    std::vector<Component*> created;
    Node* root = CloneInto(source, parent, map, created);
    // A second pass, because only now does the map hold every copied node and component; a
    // component may refer to one cloned after it.
    for (Component* c : created) c->OnCloned(map);
    return root;
}

}  // namespace engine
