#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace com::brantov::vorlune {

enum class GoalState { Unknown, Active, Complete, Failed };

/// Goals by key, in the order in which they are shown. A goal's texts are "Goal.<key>" and "GoalDesc.<key>".
///
/// Adding a key twice, or naming one that was never added, is a fault: it is logged with the key and ends the caller.
class GoalList {
public:
    void Add(std::string key, GoalState goalState = GoalState::Unknown);

    const std::vector<std::string>& OrderedKeys() const { return keys; }
    int Count() const { return static_cast<int>(keys.size()); }
    bool Contains(std::string_view key) const;
    GoalState& operator[](std::string_view key) { return states[IndexOf(key)]; }
    GoalState operator[](std::string_view key) const { return states[IndexOf(key)]; }

    bool IsComplete(std::string_view key) const { return (*this)[key] == GoalState::Complete; }
    /// Opens a goal that is still unknown, without hint or sound.
    void Reveal(std::string_view key);

private:
    std::size_t IndexOf(std::string_view key) const;

    std::vector<std::string> keys;
    std::vector<GoalState> states;
};

}  // namespace com::brantov::vorlune
