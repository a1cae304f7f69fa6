#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

/// Calls its listeners in the order in which they subscribed.
///
/// Every listener has an owner and goes when the owner is destroyed, so unsubscribing is only needed to stop earlier.
/// Listeners may subscribe and unsubscribe while being called; a new one first hears the next raise. A fault in one
/// is logged and does not reach the others.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Subscribe(const Tracked* owner, std::function<void(Args...)> callback) {
        Sweep();
        listeners.push_back(std::make_unique<Listener>(Listener{owner->GetHandle(), std::move(callback)}));
    }

    template <class Owner, class Base, class... Params>
    void Subscribe(Owner* owner, void (Base::*method)(Params...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
    }

    /// Removes every listener of that owner.
    void Unsubscribe(const Tracked* owner) {
        for (auto& listener : listeners) {
            if (listener->owner == owner->GetHandle()) listener->owner = {};
        }
        Sweep();
    }

    void Raise(Args... args) {
        ++raising;
        for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
            if (listeners[i]->owner.IsAlive()) Guarded([&] { listeners[i]->callback(args...); });
        }
        --raising;
    }

private:
    struct Listener {
        Handle owner;
        std::function<void(Args...)> callback;
    };

    void Sweep() {
        if (raising == 0) std::erase_if(listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
    }

    std::vector<std::unique_ptr<Listener>> listeners;  // boxed, as the list may grow under a running callback
    int raising = 0;
};

}  // namespace engine
