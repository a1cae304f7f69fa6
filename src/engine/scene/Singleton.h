#pragma once

#include "engine/core/Global.h"
#include "engine/core/Ref.h"

namespace engine {

/// Gives a component class an Instance(): the one that last called BecomeInstance, empty once that is destroyed.
template <class T>
class Singleton {
public:
    static Ref<T> Instance() { return Global<Slot>().instance; }

protected:
    void BecomeInstance() { Global<Slot>().instance = static_cast<T*>(this); }
    /// For an OnDestroy after which others, going down with the same scene, must not find it any more.
    void ResignInstance() {
        if (Instance() == static_cast<T*>(this)) Global<Slot>().instance = nullptr;
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};

}  // namespace engine
