/*
 * Maintains the tree of nodes, which own their children and components, and keeps activity
 * consistent across it. Changes of parent, active flag or dormancy pass through RefreshActivity,
 * which updates live_ down the tree before any hook runs. Destroy only queues a node with the
 * world; DestroyNow does the actual teardown, and Detach hands over ownership for both moving and
 * deleting.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/scene/visual.h"
#include "engine/scene/world.h"

namespace vorandel {
namespace {

// Holds the delayed call of `Node::Destroy`.
class Expiry final : public Component {};

}  // namespace

Node& Node::AddChild(std::string childName, Vec2 childPosition, Vec2 childSize) {
    NoteChange();
    Node& child = *children_.emplace_back(std::make_unique<Node>());
    child.name = std::move(childName);
    child.position = childPosition;
    child.size = childSize;
    child.parent_ = this;
    // A new node has no components to notify, so it can take its parent's state without a refresh.
    child.live_ = live_;
    return child;
}

Node& Node::Instantiate(std::string childName, const Builder& builder) {
    Node& child = AddChild(std::move(childName));
    // While dormant, the child and what is built below it count as inactive, so attaching
    // components runs no hooks until the builder is done.
    child.dormant_ = true;
    // AddChild copied the parent's state. Without this reset the refresh below would see no change
    // and skip the hooks.
    child.live_ = false;
    builder(child);
    child.dormant_ = false;
    child.RefreshActivity();
    return child;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        // The search commits to the first child of a matching name: for "row/icon" with two
        // children "row", the second isn't looked into.
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
    // A node counts as inside itself, which also makes SetParent refuse a node as its own parent.
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

std::unique_ptr<Node> Node::Detach() {
    NoteChange();
    const auto place = parent_->children_.begin() + SiblingIndex();
    // Ownership is taken out before the erase, which would otherwise delete this node. Whoever
    // calls must keep the result, or the node is gone.
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

void Node::SetParent(Node& newParent, bool keepWorldPosition) {
    if (newParent.IsInside(*this)) throw std::logic_error(name + " can't become its own descendant");
    // Read while the old parent is still there. Only the position can be kept; rotation and scale
    // stay local and follow the new parent.
    const Vec2 world = WorldPosition();
    std::unique_ptr<Node> self = Detach();
    newParent.children_.push_back(std::move(self));
    parent_ = &newParent;
    NoteChange();
    if (keepWorldPosition) SetWorldPosition(world);
    // Done last, so that the hooks find the node in its final place.
    RefreshActivity();
}

int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node& owner = *parent_;
    std::unique_ptr<Node> self = Detach();
    // The count is taken after detaching: of four siblings three remain, so an index of 9 is
    // limited to 3, the end.
    owner.children_.insert(owner.children_.begin() + std::clamp(index, 0, owner.ChildCount()), std::move(self));
    parent_ = &owner;
    NoteChange();
}

void Node::BringToFront() { SetSiblingIndex(parent_->ChildCount()); }

void Node::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    NoteChange();
    RefreshActivity();
}

void Node::RefreshActivity() {
    // Flags first, hooks second: a hook sees the whole subtree in its new state, and may alter the
    // tree without upsetting the walk.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->Synchronize();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool live = activeSelf_ && !dormant_ && (!parent_ || parent_->live_);
    // Descendants depend on what is above them through live_ alone, so an unchanged node ends the
    // descent.
    if (std::exchange(live_, live) == live) return;
    for (const auto& component : components_) {
        // Only routines end with the activity; delayed calls go on.
        if (!live) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->SpreadActivity(affected);
}

void Node::Destroy(double afterSeconds) {
    if (afterSeconds > 0) {
        // The delay is a call on a component of this node, so it goes on while the node is
        // inactive and ends if the node goes earlier.
        GetOrAdd<Expiry>().Invoke("Destroy", afterSeconds, [this] { Destroy(); });
    } else if (!std::exchange(doomed_, true)) {
        World::Current().doomedNodes_.emplace_back(this);
    }
}

bool Node::IsBeingDestroyed() const { return doomed_ || (parent_ && parent_->IsBeingDestroyed()); }

void Node::DestroyNow() {
    // Dormancy overrides the node's own active flag, so the refresh disables the whole subtree
    // before the first OnDestroy.
    doomed_ = dormant_ = true;
    RefreshActivity();
    for (Component* component : ComponentsBelow(true)) component->Retire();
    // A last hook may have set a delayed call on a component that was already retired.
    for (Component* component : ComponentsBelow(true)) component->CancelInvoke();
    // The returned pointer is dropped, which deletes the node with its children and components.
    Detach();
}

void Node::RemoveNow(Component& component) {
    NoteChange();
    component.Retire();
    // visuals_ holds plain pointers, so its entry goes before the component is deleted.
    std::erase(visuals_, &component);
    std::erase_if(components_, [&](const auto& owned) { return owned.get() == &component; });
}

void Node::MakePersistent() {
    Node& home = World::Current().PersistentRoot();
    // A node already below the root stays put; moving it would tear it from its persistent parent.
    if (!IsInside(home)) SetParent(home);
}

Transform Node::WorldTransform() const {
    // Worked out up to the root on each call, with the parent on the left so that the local
    // transform applies first.
    return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 world) { position = parent_ ? parent_->ToLocal(world) : world; }

void Node::Attach(std::unique_ptr<Component> component) {
    NoteChange();
    Component& attached = *components_.emplace_back(std::move(component));
    // Must precede Synchronize, which asks the node whether it is active.
    attached.node_ = this;
    attached.Synchronize();
}

std::vector<Component*> Node::ComponentsBelow(bool includeInactive) const {
    std::vector<Component*> found;
    Collect(includeInactive, found);
    return found;
}

void Node::Collect(bool includeInactive, std::vector<Component*>& found) const {
    for (const auto& component : components_) found.push_back(component.get());
    for (const auto& child : children_) {
        // The starting node's own flag isn't checked, and an inactive child hides its whole branch
        // unless inactive ones are wanted.
        if (includeInactive || child->activeSelf_) child->Collect(includeInactive, found);
    }
}

}  // namespace vorandel
