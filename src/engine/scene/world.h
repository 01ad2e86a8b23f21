// The loaded scenes and the fixed step that drives them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace vorandel {

class Scheduler;

enum class LoadMode { Single, Additive };

// A scene load or unload that has been asked for.
struct SceneOperation {
    bool isDone = false;
    bool allowActivation = true;  // a background load is held back while this is false
    Signal<> onCompleted;
};

class World {
public:
    World();
    ~World();

    static World& Current() { return AppState<World>(); }

    // One sixtieth of a second: `onStepBegin` (input, answers from outside), first frames, each-frame hooks, routines
    // and delayed calls, the end of the frame, then destruction and scene changes, and last `onStepEnd`.
    void Step();

    // At the end of this step. Throws for a name that the catalog lacks. A single load also completes, without carrying
    // them out, the loads that were asked for before it and are still to come.
    std::shared_ptr<SceneOperation> LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneOperation> LoadScene(int buildIndex);
    // At the end of the next step.
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    // Completes at the end of this step, also when that scene isn't loaded.
    std::shared_ptr<SceneOperation> UnloadScene(std::string_view name);

    // The scene last loaded singly: empty and -1 before the first.
    const std::string& ActiveSceneName() const { return activeName_; }
    int ActiveSceneIndex() const { return activeIndex_; }
    bool IsSceneLoaded(std::string_view name) const;

    // Where new top-level objects go.
    Node& ActiveScene() { return activeScene_ ? *activeScene_ : *persistent_; }
    Node& PersistentRoot() { return *persistent_; }
    // Above every scene and the persistent objects.
    Node& Root() { return root_; }

    // A copy of a template of the catalog, in the active scene unless a parent is given. Throws when there is none.
    Node& Instantiate(std::string_view templatePath, Node* parent = nullptr);

    // Components on active objects that aren't about to be destroyed. This walks the whole tree.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found = root_.GetAllInChildren<T>();
        std::erase_if(found, [](T* component) {
            return !component->node().activeInHierarchy() || component->node().IsBeingDestroyed();
        });
        return found;
    }

    template <class T>
    T* Find() const {
        const auto found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    // Asks the application to end after this step.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // For finding leaks.
    std::size_t ComponentCount() const;
    std::size_t RoutineCount() const;

    Signal<> onStepBegin;
    Signal<> onStepEnd;
    // Once a picture of the world is painted, before it is shown: what it shows must be kept by then.
    Signal<> onPicture;
    // After the scene's objects were created, before their first frame.
    Signal<const std::string&, LoadMode> onSceneLoaded;
    Signal<const std::string&> onSceneUnloaded;
    // True when the game goes to the background, false when it comes back.
    Signal<bool> onPause;

private:
    friend class Component;
    friend class Node;

    struct SceneRequest {
        enum class Kind { Replace, Add, Remove };

        Kind kind;
        int index;
        std::int64_t earliestStep;
        std::shared_ptr<SceneOperation> operation;
    };

    void Enlist(Component& component);
    void RunFirstFrames();
    void RunUpdates();
    void DestroyDoomed();
    std::shared_ptr<SceneOperation> Request(SceneRequest::Kind kind, std::string_view name, int stepsAhead);
    void ChangeScenes();
    void Carry(const SceneRequest& request);
    void Unload(Node& scene);

    Node root_;
    Node* persistent_;
    Handle<Node> activeScene_;
    std::string activeName_;
    int activeIndex_ = -1;

    std::vector<Handle<Component>> starting_;
    std::vector<Handle<Component>> updating_;
    std::vector<Handle<Node>> doomedNodes_;
    std::vector<Handle<Component>> doomedComponents_;
    std::vector<SceneRequest> requests_;
    bool quitRequested_ = false;

    // Last, so that routines are destroyed before the components that they refer to.
    std::unique_ptr<Scheduler> scheduler_;
};

}  // namespace vorandel
