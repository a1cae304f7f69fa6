#pragma once

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// The air and water that a mission took. The player makes the record, and the final report reads it.
class Statistics final : public Tracked {
public:
    /// Empty outside a mission scene.
    static Ref<Statistics> Instance();
    static void Init();
    static void Destroy();

    bool HasUsedExtinguisher() const { return ExtinguishTicks > 0; }
    /// In per cent.
    int HitRatio() const { return HasUsedExtinguisher() ? CalcHitRatio() : 0; }

    int UsedAir = 0;
    int ExtinguishTicks = 0;  ///< fixed steps in which the extinguisher sprayed
    int HitFireTicks = 0;     ///< those in which the jet hit a fire

private:
    int CalcHitRatio() const;
};

}  // namespace com::brantov::vorlune
