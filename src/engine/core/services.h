// What the running application owns, looked up by type. The game has no mutable statics: whatever would be one lives
// here, so destroying the application leaves nothing behind and another can start in the same process.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace vorandel {

// The class's name without namespaces, as templates and logs use it.
std::string SimpleTypeName(const std::type_info& type);

class Services {
public:
    // The newest set is the current one. A test of plain rules needs nothing more than a local `Services`.
    Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    // Destroys what it owns, newest first.
    ~Services();

    static Services& Current();
    // Lets two applications take turns in one process.
    void MakeCurrent();

    // Makes and owns an `Implementation`, from now on found as `Interface`.
    template <class Interface, class Implementation = Interface, class... Arguments>
    Implementation& Emplace(Arguments&&... arguments) {
        auto object = std::make_unique<Implementation>(std::forward<Arguments>(arguments)...);
        Implementation& result = *object;
        Adopt<Interface>(std::move(object));
        return result;
    }

    template <class Interface>
    Interface& Adopt(std::unique_ptr<Interface> object) {
        Interface& result = Lend(*object);
        owned_.push_back({IndexOf<Interface>(), std::move(object)});
        return result;
    }

    // Offers an object that somebody else owns and that outlives this set.
    template <class Interface>
    Interface& Lend(Interface& object) {
        const std::size_t index = IndexOf<Interface>();
        if (index >= slots_.size()) slots_.resize(index + 1);
        slots_[index] = &object;
        return object;
    }

    template <class T>
    T* Find() const {
        const std::size_t index = IndexOf<T>();
        return index < slots_.size() ? static_cast<T*>(slots_[index]) : nullptr;
    }

    [[noreturn]] static void ThrowMissing(const std::type_info& type);

private:
    struct Owned {
        std::size_t index;
        std::shared_ptr<void> object;
    };

    static std::size_t NextIndex();

    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }

    std::vector<void*> slots_;
    std::vector<Owned> owned_;
};

// A service that the application has set up; it is a programming error to ask for one that it hasn't.
template <class T>
T& Service() {
    T* service = Services::Current().Find<T>();
    if (!service) Services::ThrowMissing(typeid(T));
    return *service;
}

// The application's one `T`, default-constructed on first use.
template <class T>
T& AppState() {
    Services& services = Services::Current();
    T* state = services.Find<T>();
    return state ? *state : services.Emplace<T>();
}

}  // namespace vorandel
