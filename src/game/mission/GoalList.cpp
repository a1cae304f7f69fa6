/*
 * Keeps keys and states in two parallel vectors, where a key's position in one is the index of its
 * state in the other. States are reached by key through IndexOf, which throws if the key is
 * missing.
 */
#include "game/mission/GoalList.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace com::brantov::vorlune {

void GoalList::Add(std::string key, GoalState goalState) {
    if (Contains(key)) throw std::logic_error(fmt::format("Goal '{0}' was added twice", key));
    keys.push_back(std::move(key));
    states.push_back(goalState);
}

bool GoalList::Contains(std::string_view key) const {
    return std::ranges::find(keys, key) != keys.end();
}

// Only Unknown changes, so a goal that is already Complete or Failed is not reopened.
void GoalList::Reveal(std::string_view key) {
    GoalState& state = (*this)[key];
    if (state == GoalState::Unknown) state = GoalState::Active;
}

std::size_t GoalList::IndexOf(std::string_view key) const {
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) throw std::logic_error(fmt::format("Goal '{0}' was never added", key));
    return static_cast<std::size_t>(found - keys.begin());
}

}  // namespace com::brantov::vorlune
