#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// The live instances of a class, in the order in which they joined; usually reached as Global<Registry<T>>().
///
/// Members leave by themselves when destroyed. A walk skips those that leave and reaches those that join meanwhile.
template <class T>
class Registry {
public:
    class Walker {
    public:
        explicit Walker(const Registry& registry) : registry(registry) {
            ++registry.walkers;
            SkipGone();
        }
        Walker(const Walker& other) : registry(other.registry), index(other.index) { ++registry.walkers; }
        ~Walker() { --registry.walkers; }

        T& operator*() const { return *registry.members[index]; }
        void operator++() {
            ++index;
            SkipGone();
        }
        bool operator==(std::default_sentinel_t) const { return index >= registry.members.size(); }

    private:
        void SkipGone() {
            while (index < registry.members.size() && !registry.members[index]) ++index;
        }

        const Registry& registry;
        std::size_t index = 0;
    };

    void Add(T& member) {
        if (walkers == 0 && members.size() == members.capacity()) std::erase(members, nullptr);
        members.emplace_back(member);
    }

    void Remove(T& member) {
        const auto found = std::find(members.begin(), members.end(), &member);
        if (found == members.end()) return;
        if (walkers == 0) {
            members.erase(found);
        } else {
            *found = nullptr;
        }
    }

    bool Contains(const T& member) const { return std::find(members.begin(), members.end(), &member) != members.end(); }
    int Count() const { return static_cast<int>(members.size() - std::count(members.begin(), members.end(), nullptr)); }

    template <class Predicate>
    Ref<T> FindIf(Predicate matches) const {
        for (T& member : *this) {
            if (matches(member)) return member;
        }
        return {};
    }

    /// The first member whose object has exactly this name.
    Ref<T> Find(std::string_view name) const {
        return FindIf([name](const T& member) { return member.Name() == name; });
    }

    Walker begin() const { return Walker(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::vector<Ref<T>> members;
    mutable int walkers = 0;
};

}  // namespace engine
