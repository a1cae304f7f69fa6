#pragma once

#include <array>
#include <string>

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// What went wrong during a mission, counted by kind. The player makes the record, and the final report reads it.
class Failures final : public Tracked {
public:
    enum class Type {
        InsideExplosion,
        Shocked,
        Smoked,
        Burned,
        Heat,
        ViolentInteractions,
        NPCKnockedOut,
        CausedExplosions,
        UnhandledFires
    };

    /// In the order of the report's rows.
    static constexpr std::array Types{
        Type::InsideExplosion,     Type::Shocked,       Type::Smoked,           Type::Burned,        Type::Heat,
        Type::ViolentInteractions, Type::NPCKnockedOut, Type::CausedExplosions, Type::UnhandledFires};

    /// Empty outside a mission scene.
    static Ref<Failures> Instance();
    static void Init();
    static void Destroy();

    /// Adds one to the current record, if there is one.
    static void Count(Type type);
    static std::string GetLocaKey(Type type);

    int& operator[](Type type) { return values[static_cast<std::size_t>(type)]; }
    int operator[](Type type) const { return values[static_cast<std::size_t>(type)]; }

private:
    std::array<int, Types.size()> values{};
};

}  // namespace com::brantov::vorlune
