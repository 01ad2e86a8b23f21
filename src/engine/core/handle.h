// Weak references: once an object is destroyed, every handle to it reads as none.
#pragma once

#include <memory>
#include <utility>

namespace vorandel {

// The base of whatever handles can point to and callbacks can be tied to.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

    // Wraps a callback that may arrive late: it is dropped once this object is gone.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [lifetime = Lifetime(), callback = std::move(callback)](auto&&... arguments) {
            if (!lifetime.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object_(object) {
        if (object) lifetime_ = object->Lifetime();
    }
    Handle(T& object) : Handle(&object) {}

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }

    // True when the handle was given an object and that object is gone.
    bool IsDestroyed() const { return object_ && lifetime_.expired(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

}  // namespace vorandel
