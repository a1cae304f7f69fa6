#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// A mission's checklist of level objects. T is PointOfInterest, Interaction or Door.
template <class T>
class LevelObjectCollection {
public:
    struct Handled {
        bool isMember = false;
        bool allDone = false;

        explicit operator bool() const { return isMember; }
    };

    LevelObjectCollection() = default;
    /// A name that the level lacks is logged, and its slot stays empty and is never done.
    explicit LevelObjectCollection(const std::vector<std::string>& names);

    int Length() const { return static_cast<int>(slots.size()); }
    Ref<T> operator[](int index) const { return slots.at(index).object; }
    /// Empty if none has that name.
    Ref<T> operator[](std::string_view name) const;

    /// Ticks the object off.
    Handled OnHandled(const T& object);
    /// -1 if it isn't listed.
    int IndexOf(const T& object) const;
    bool Contains(const T& object) const { return IndexOf(object) != -1; }
    /// False outside the list.
    bool IsDone(int index) const { return index >= 0 && index < Length() && slots[index].isDone; }

private:
    struct Slot {
        Ref<T> object;
        bool isDone = false;
    };

    std::vector<Slot> slots;
};

}  // namespace com::brantov::vorlune
