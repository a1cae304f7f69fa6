/*
 * Looks up a mission's objects by name once, keeps them in the order of the names, and then ticks
 * them off by identity.
 */
#include "game/world/interaction/LevelObjectCollection.h"

#include <algorithm>

#include "game/mission/Mission.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/PointOfInterest.h"

namespace com::brantov::vorlune {

template <class T>
LevelObjectCollection<T>::LevelObjectCollection(const std::vector<std::string>& names) {
    for (const std::string& name : names) slots.push_back({Mission::FindLevelObject<T>(name, true)});
}

template <class T>
Ref<T> LevelObjectCollection<T>::operator[](std::string_view name) const {
    for (const Slot& slot : slots) {
        if (slot.object && slot.object->Name() == name) return slot.object;
    }
    return {};
}

template <class T>
LevelObjectCollection<T>::Handled LevelObjectCollection<T>::OnHandled(const T& object) {
    for (Slot& slot : slots) {
        // The loop goes on after a match, since an object listed twice has two slots, and one left
        // unticked would keep allDone false.
        if (slot.object == &object) slot.isDone = true;
    }
    // An empty list gives allDone as true, so only isMember tells whether the object belongs here.
    return {.isMember = Contains(object), .allDone = std::ranges::all_of(slots, &Slot::isDone)};
}

template <class T>
int LevelObjectCollection<T>::IndexOf(const T& object) const {
    for (int index = 0; index < Length(); ++index) {
        if (slots[index].object == &object) return index;
    }
    return -1;
}

// The member templates are defined in this file, so another T needs its own line here to link.
template class LevelObjectCollection<PointOfInterest>;
template class LevelObjectCollection<Interaction>;
template class LevelObjectCollection<Door>;

}  // namespace com::brantov::vorlune
