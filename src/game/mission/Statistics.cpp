#include "game/mission/Statistics.h"

namespace com::brantov::vorlune {

using Current = std::unique_ptr<Statistics>;

Ref<Statistics> Statistics::Instance() {
    return Global<Current>().get();
}

void Statistics::Init() {
    Global<Current>() = std::make_unique<Statistics>();
}

void Statistics::Destroy() {
    Global<Current>().reset();
}

int Statistics::CalcHitRatio() const {
    // Nobody hits all the time: ten steps in eleven are full marks.
    constexpr float LENIENCE = 1.1f;
    const float ratio = static_cast<float>(HitFireTicks) / static_cast<float>(ExtinguishTicks) * LENIENCE;
    return RoundToInt(Clamp01(ratio) * 100);
}

}  // namespace com::brantov::vorlune
