#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Names.h"

namespace engine {
namespace {

// Slot 0 is a generation ahead of every empty handle, so testing one needs no special case.
constexpr std::uint32_t NOBODY = 1;

struct Slots {
    std::vector<std::uint32_t> generations{NOBODY};
    std::vector<std::uint32_t> unused;
};

Slots& TheSlots() {
    static auto* const slots = new Slots;  // never destroyed: statics may hold Refs
    return *slots;
}

}  // namespace

const std::uint32_t* Handle::generations = &NOBODY;

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        Handle::generations = slots.generations.data();
    }
    handle = {slots.unused.back(), slots.generations[slots.unused.back()]};
    slots.unused.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    if (!handle.IsAlive()) return;
    ++TheSlots().generations[handle.slot];
    TheSlots().unused.push_back(handle.slot);
}

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error("Used an empty reference to " + name);
}

}  // namespace engine
