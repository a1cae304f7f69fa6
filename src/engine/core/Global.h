#pragma once

namespace engine {

namespace detail {
template <class T>
inline T* globalInstance = nullptr;
void AtEndOfRun(void (*destroy)());
}  // namespace detail

/// The one T of this run: made at first use and destroyed with the Engine, the youngest first.
///
/// Services and whatever else would be a mutable static live here, so that every test and every playthrough starts
/// afresh. A T whose destructor needs another global must use that global in its constructor too.
template <class T>
T& Global() {
    if (!detail::globalInstance<T>) [[unlikely]] {
        detail::globalInstance<T> = new T();
        detail::AtEndOfRun([] {
            delete detail::globalInstance<T>;
            detail::globalInstance<T> = nullptr;
        });
    }
    return *detail::globalInstance<T>;
}

/// The Engine calls this, after the last scene has gone.
void DestroyGlobals();

}  // namespace engine
