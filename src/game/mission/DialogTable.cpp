/*
 * Keeps dialogs in a vector searched from the front by id; Add relies on Find to keep ids unique.
 */
#include "game/mission/DialogTable.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace com::brantov::vorlune {

void DialogTable::Add(Entry entry) {
    if (Find(entry.id)) return engine::Log::Error("Dialog '{0}' was added twice", entry.id);
    entries.push_back(std::move(entry));
}

void DialogTable::Remove(std::string_view id) {
    std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
}

// The pointer leads into the vector, so a later Add or Remove can leave it dangling.
const DialogTable::Entry* DialogTable::Find(std::string_view id) const {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace com::brantov::vorlune
