/*
 * Holds one global record of failures that exists from Init to Destroy; without one, Count does
 * nothing.
 */
#include "game/mission/Failures.h"

namespace com::brantov::vorlune {

using Current = std::unique_ptr<Failures>;

Ref<Failures> Failures::Instance() {
    return Global<Current>().get();
}

// A second call replaces the record, so its counts start again at zero.
void Failures::Init() {
    Global<Current>() = std::make_unique<Failures>();
}

void Failures::Destroy() {
    Global<Current>().reset();
}

void Failures::Count(Type type) {
    if (const Ref<Failures> failures = Instance()) ++(*failures)[type];
}

std::string Failures::GetLocaKey(Type type) {
    return fmt::format("Failure.{0}", EnumName(type));
}

}  // namespace com::brantov::vorlune
