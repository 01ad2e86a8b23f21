#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/scene/catalog.h"
#include "engine/scene/scheduler.h"

namespace vorandel {

World::World() : scheduler_(std::make_unique<Scheduler>()) {
    root_.RefreshActivity();
    persistent_ = &root_.AddChild("(persistent)");
}

World::~World() = default;

// The game's code may move anything without the tree's knowing, so the tree counts as changed wherever some of it ran:
// first frames, each-frame hooks and routines (and pointer handlers, which the input notes). A step in which none ran
// leaves it as it was. Listeners of `onStepBegin` and `onStepEnd` bring answers from outside and save, and what they
// change in the tree they change through it.
void World::Step() {
    AppState<Time>().Advance();
    // Before the input as well, so that a control is wired by the time it can be pressed.
    RunFirstFrames();
    onStepBegin.Emit();
    RunFirstFrames();
    RunUpdates();
    if (scheduler_->WaitingCount() > 0) root_.NoteChange();
    scheduler_->ResumeDue();
    // And again, so that nothing made during this step is drawn before its first frame.
    RunFirstFrames();
    scheduler_->ResumeEndOfFrame();
    DestroyDoomed();
    ChangeScenes();
    onStepEnd.Emit();
}

void World::Enlist(Component& component) {
    if (!component.started_) starting_.emplace_back(component);
    if (component.wantsUpdates_ && !std::exchange(component.inFrameLoop_, true)) updating_.emplace_back(component);
}

void World::RunFirstFrames() {
    if (!starting_.empty()) root_.NoteChange();
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].get();
        if (component && component->running_ && !std::exchange(component->started_, true)) component->OnStart();
    }
    starting_.clear();
}

void World::RunUpdates() {
    if (!updating_.empty()) root_.NoteChange();
    for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
        Component* component = updating_[i].get();
        if (component && component->running_ && component->started_) component->OnUpdate();
    }
    std::erase_if(updating_, [](const Handle<Component>& component) {
        if (!component) return true;
        component->inFrameLoop_ = component->running_ && component->wantsUpdates_;
        return !component->inFrameLoop_;
    });
}

void World::DestroyDoomed() {
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        for (const auto& component : std::exchange(doomedComponents_, {})) {
            if (component) component->node().RemoveNow(*component);
        }
        for (const auto& node : std::exchange(doomedNodes_, {})) {
            if (node) node->DestroyNow();
        }
    }
}

std::shared_ptr<SceneOperation> World::Request(SceneRequest::Kind kind, std::string_view name, int stepsAhead) {
    const int index = AppState<Catalog>().SceneIndex(name);
    if (index < 0) throw std::invalid_argument("there is no scene called " + std::string(name));
    requests_.push_back({kind, index, Time::StepCount() + stepsAhead, std::make_shared<SceneOperation>()});
    return requests_.back().operation;
}

std::shared_ptr<SceneOperation> World::LoadScene(std::string_view name, LoadMode mode) {
    return Request(mode == LoadMode::Single ? SceneRequest::Kind::Replace : SceneRequest::Kind::Add, name, 0);
}

std::shared_ptr<SceneOperation> World::LoadScene(int buildIndex) {
    return LoadScene(AppState<Catalog>().scenes().at(buildIndex).name);
}

std::shared_ptr<SceneOperation> World::LoadSceneAsync(std::string_view name, LoadMode mode) {
    return Request(mode == LoadMode::Single ? SceneRequest::Kind::Replace : SceneRequest::Kind::Add, name, 1);
}

std::shared_ptr<SceneOperation> World::UnloadScene(std::string_view name) {
    return Request(SceneRequest::Kind::Remove, name, 0);
}

bool World::IsSceneLoaded(std::string_view name) const {
    const Catalog& catalog = AppState<Catalog>();
    const int index = catalog.SceneIndex(name);
    return index >= 0 && root_.Find(catalog.scenes()[index].name);
}

void World::ChangeScenes() {
    for (SceneRequest& request : std::exchange(requests_, {})) {
        if (request.earliestStep > Time::StepCount() || !request.operation->allowActivation) {
            requests_.push_back(std::move(request));
            continue;
        }
        // A scene that replaces the others also replaces those that were asked for before it and are still to come.
        if (request.kind == SceneRequest::Kind::Replace) {
            for (SceneRequest& earlier : std::exchange(requests_, {})) {
                if (earlier.kind == SceneRequest::Kind::Remove) {
                    requests_.push_back(std::move(earlier));
                } else {
                    earlier.operation->isDone = true;
                    earlier.operation->onCompleted.Emit();
                }
            }
        }
        Carry(request);
        request.operation->isDone = true;
        request.operation->onCompleted.Emit();
        DestroyDoomed();
    }
}

void World::Carry(const SceneRequest& request) {
    const Catalog::Scene scene = AppState<Catalog>().scenes()[request.index];
    if (request.kind == SceneRequest::Kind::Remove) {
        if (Node* loaded = root_.Find(scene.name)) Unload(*loaded);
        return;
    }
    const bool replaces = request.kind == SceneRequest::Kind::Replace;
    if (replaces) {
        while (root_.ChildCount() > 1) Unload(root_.Child(root_.ChildCount() - 1));
        activeName_ = scene.name;
        activeIndex_ = request.index;
    }
    root_.Instantiate(scene.name, [&](Node& node) {
        if (replaces) activeScene_ = node;
        scene.builder(node);
    });
    onSceneLoaded.Emit(scene.name, replaces ? LoadMode::Single : LoadMode::Additive);
}

void World::Unload(Node& scene) {
    const std::string name = scene.name;
    scene.DestroyNow();
    onSceneUnloaded.Emit(name);
}

Node& World::Instantiate(std::string_view templatePath, Node* parent) {
    const Builder* builder = AppState<Catalog>().FindTemplate(templatePath);
    if (!builder) throw std::invalid_argument("there is no template " + std::string(templatePath));
    const std::string name(templatePath.substr(templatePath.rfind('/') + 1));
    return (parent ? *parent : ActiveScene()).Instantiate(name, *builder);
}

std::size_t World::ComponentCount() const { return root_.ComponentsBelow(true).size(); }

std::size_t World::RoutineCount() const { return scheduler_->WaitingCount(); }

}  // namespace vorandel
