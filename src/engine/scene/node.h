// An object of the scene: a place in the tree, a rectangle, and the components that give it looks and behaviour.
// Later siblings are drawn over earlier ones, and children over their parent.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace vorandel {

class Node;
class Visual;

// Fills an empty node: a scene, or a template. No hook runs until it returns.
using Builder = std::function<void(Node&)>;

class Node final : public Object {
public:
    std::string name;
    std::string tag;
    Vec2 position;  // of the pivot, from the parent's pivot
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, counter-clockwise
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};  // (0, 0) is the lower left corner
    int sortingOrder = 0;    // lifts this subtree over everything of a lower order in its canvas

    // The tree

    Node& AddChild(std::string childName, Vec2 childPosition = {}, Vec2 childSize = {});
    // Builds a child and then runs its hooks.
    Node& Instantiate(std::string childName, const Builder& builder);

    // A top-level object's parent is the node of its scene.
    Node* parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    // A copy, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    // The descendant at child names joined by "/".
    Node* Find(std::string_view path) const;
    bool IsInside(const Node& ancestor) const;

    void SetParent(Node& newParent, bool keepWorldPosition = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();

    // Life

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return live_; }
    void SetActive(bool active);

    // Takes effect at the end of the step, or of the step in which the delay of game time runs out.
    void Destroy(double afterSeconds = 0);
    // This node or an ancestor goes at the end of this step.
    bool IsBeingDestroyed() const;
    // Moves the node out of its scene, so that it survives every scene change.
    void MakePersistent();

    // Place

    Rect LocalRect() const { return {-(size * pivot), size - size * pivot}; }
    Transform LocalTransform() const { return Transform::From(position, rotation, scale); }
    Transform WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 world);
    Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }
    // Some of its rectangle lies within the picture.
    bool IsOnScreen() const { return WorldTransform().Bounds(LocalRect()).Overlaps(kPictureRect); }

    // Components

    // On a node that is already running, the component's hooks run before this returns.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto owned = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& component = *owned;
        if constexpr (std::is_base_of_v<Visual, T>) visuals_.push_back(&component);
        Attach(std::move(owned));
        return component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }

    // This node's own first, then depth first. Inactive descendants are passed over unless asked for.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* component : ComponentsBelow(includeInactive)) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        const auto found = GetAllInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    const std::vector<Visual*>& visuals() const { return visuals_; }

    // Counts the changes of the tree to which the node belongs: of its shape, of what is active or enabled, and of
    // what the game's code may have moved, which the world notes as it runs. What is worked out from the tree can be
    // kept for as long as this stays the same.
    std::uint64_t TreeRevision() const { return Top().changes_; }
    void NoteChange() { ++Top().changes_; }

private:
    friend class World;

    void Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsBelow(bool includeInactive) const;
    void Collect(bool includeInactive, std::vector<Component*>& found) const;
    // Brings `live_` up to date through the subtree, and then runs the hooks that follow from it.
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    std::unique_ptr<Node> Detach();
    void DestroyNow();
    void RemoveNow(Component& component);
    Node& Top() const {
        const Node* top = this;
        while (top->parent_) top = top->parent_;
        return const_cast<Node&>(*top);
    }

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Visual*> visuals_;
    bool activeSelf_ = true;
    bool dormant_ = false;  // being built or torn down
    bool live_ = false;
    bool doomed_ = false;
    std::uint64_t changes_ = 0;  // on the top of a tree
};

}  // namespace vorandel
