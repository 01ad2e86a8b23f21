// A list of listeners. Controls report through signals, and so does a lower layer that must reach a higher one.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace vorandel {

using Action = std::function<void()>;

template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    // For a listener that lives as long as the signal.
    void Connect(Listener listener) { slots_.push_back(std::make_shared<Slot>(Slot{std::move(listener), {}, false})); }

    // The listener is dropped once its owner is gone.
    void Connect(const Object& owner, Listener listener) {
        DropOrphans();
        slots_.push_back(std::make_shared<Slot>(Slot{std::move(listener), owner.Lifetime(), true}));
    }

    // Connects a member function: `button->onClick.Connect(this, &Screen::OnClickClose)`.
    template <class Owner, class Base, class Result, class... Parameters>
    void Connect(Owner* owner, Result (Base::*method)(Parameters...)) {
        Connect(*owner, [owner, method](Arguments... arguments) { (owner->*method)(arguments...); });
    }

    void DisconnectAll() { slots_.clear(); }

    bool HasListeners() const {
        for (const auto& slot : slots_) {
            if (slot->IsAlive()) return true;
        }
        return false;
    }

    // Calls the listeners in the order of connection. A listener may change the signal or destroy it.
    void Emit(Arguments... arguments) const {
        const auto slots = slots_;
        for (const auto& slot : slots) {
            if (slot->IsAlive()) slot->listener(arguments...);
        }
    }

private:
    struct Slot {
        Listener listener;
        std::weak_ptr<const void> owner;
        bool owned;

        bool IsAlive() const { return !owned || !owner.expired(); }
    };

    void DropOrphans() {
        std::erase_if(slots_, [](const auto& slot) { return !slot->IsAlive(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace vorandel
