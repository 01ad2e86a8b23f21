// A piece of behaviour on a node, with its hooks, its routines and its delayed calls.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace vorandel {

class Node;

class Component : public Object {
public:
    // Not yet set in the constructor: begin in `OnCreate`.
    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    // A disabled component gets no frames, but its routines go on.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Removes this component alone, at the end of the step.
    void DestroyComponent();

    // Runs the routine's first step at once. It ends with this component or when the node is deactivated, and doesn't
    // start at all on a node that is inactive or still being built.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    // Stops every routine of that name.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Delayed calls count game time and wait a step at least. Unlike routines they go on while the node is inactive.
    RoutineHandle Invoke(std::string name, double seconds, Action action);
    RoutineHandle InvokeRepeating(std::string name, double firstAfter, double period, Action action);
    // Cancels every call of that name.
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

protected:
    // Once, when the node is first active; by then its builder has wired every field.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // The first frame: once, before the first `OnUpdate`.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only after `OnCreate`, and not when the whole application goes.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class World;

    // Each frame. A component that doesn't override it drops out of the frame loop here.
    virtual void OnUpdate() { wantsUpdates_ = false; }

    // Runs the hooks that a change of the node's activity, or of `enabled`, calls for.
    void Synchronize();
    // Runs the last hooks and ends whatever is still waiting.
    void Retire();
    RoutineHandle Launch(std::shared_ptr<Task> task, Routine routine);
    template <class Predicate>
    void StopWhere(Predicate matches);

    Node* node_ = nullptr;
    std::vector<std::weak_ptr<Task>> tasks_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;  // between OnEnable and OnDisable
    bool started_ = false;
    bool inFrameLoop_ = false;
    bool wantsUpdates_ = true;
};

}  // namespace vorandel
