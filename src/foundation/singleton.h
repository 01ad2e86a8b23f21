// Components of which one exists at a time, found or made on first use. `T` is always the deriving class.
#pragma once

#include <stdexcept>

#include "engine/scene/catalog.h"
#include "engine/scene/world.h"

namespace vorandel {

// "Managers/" and the class's name.
template <class T>
std::string TemplatePath() {
    return "Managers/" + SimpleTypeName(typeid(T));
}

// Loads a template at once and logs the time taken; none when it is missing.
const Builder* LoadManagerTemplate(const std::string& className);

// The weak registration that all the bases share.
template <class T, class Base = Component>
class Registered : public Base {
public:
    // Never searches and never creates.
    static bool HasInstance() { return Existing() != nullptr; }

    // The registered instance, if any. One that is about to be destroyed already counts as none.
    static T* Existing() {
        Component* registered = AppState<Slot>().instance.get();
        return registered && !registered->node().IsBeingDestroyed() ? static_cast<T*>(registered) : nullptr;
    }

protected:
    static T* Register(T* instance) {
        AppState<Slot>().instance = instance;
        return instance;
    }

    static T* ExistingOrInScene() {
        T* existing = Existing();
        return existing ? existing : Register(World::Current().Find<T>());
    }

    static T& CreateBare(Node& parent) {
        return *Register(&parent.AddChild(SimpleTypeName(typeid(T))).template Add<T>());
    }

    // Registers this component; when another one is registered, destroys this one's node and returns false.
    bool Claim() {
        T* self = static_cast<T*>(this);
        if (Existing() && Existing() != self) {
            this->node().Destroy();
            return false;
        }
        return Register(self);
    }

private:
    struct Slot {
        Handle<Component> instance;
    };
};

// Lives with its scene: found there, or else made from its template.
template <class T, class Base = Component>
class Singleton : public Registered<T, Base> {
public:
    // None when neither a scene nor a template has one.
    static T* TryInstance() {
        T* found = Singleton::ExistingOrInScene();
        return found ? found : LoadFromTemplate();
    }

    static T& instance() {
        if (T* found = TryInstance()) return *found;
        throw std::logic_error("no scene or template has a " + SimpleTypeName(typeid(T)));
    }

    static T* LoadFromTemplate() {
        const std::string name = SimpleTypeName(typeid(T));
        const Builder* builder = LoadManagerTemplate(name);
        if (!builder) return nullptr;
        return Singleton::Register(World::Current().ActiveScene().Instantiate(name, *builder).template Get<T>());
    }
};

// The first one survives every scene change; later copies remove themselves.
template <class T>
class SingletonPersistance : public Singleton<T> {
protected:
    void OnCreate() override {
        if (this->Claim()) this->node().MakePersistent();
    }
};

// The same, but it needs no template: it makes itself on a bare node.
template <class T>
class SingletonPersistanceAuto : public Registered<T> {
public:
    static T& instance() {
        T* found = SingletonPersistanceAuto::ExistingOrInScene();
        // Not by way of the active scene, in which no hook runs while it is being built or torn down.
        return found ? *found : SingletonPersistanceAuto::CreateBare(World::Current().PersistentRoot());
    }

protected:
    void OnCreate() override {
        if (this->Claim()) this->node().MakePersistent();
    }
};

// Makes itself on a bare node of the active scene, and goes with that scene.
template <class T>
class SingletonAuto : public Registered<T> {
public:
    static T& instance() {
        T* existing = SingletonAuto::Existing();
        return existing ? *existing : SingletonAuto::CreateBare(World::Current().ActiveScene());
    }
};

}  // namespace vorandel
