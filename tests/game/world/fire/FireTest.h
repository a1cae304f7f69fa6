/*
 * Starts a level under a mission that turns what fires, explosives, smoke rooms and heat detectors
 * report into lines of text, so that tests can compare the order of events with plain strings.
 * Start has to come before Hooks, which reads the log of the mission that Start has stored.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/support/RigTest.h"
#include "game/world/fire/ExplosiveObject.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/smoke/SmokeRoom.h"

namespace com::brantov::vorlune {

/// A level with the real player, and a mission that notes what fire and smoke tell it.
class FireTest : public RigTest {
protected:
    void Start(std::string_view level) { mission = Begin<FireLog>(level); }
    FlammableObject& Fire(std::string_view name) { return Get<FlammableObject>(name); }
    // Reading doesn't empty the list, so it goes back to the start of the level and the newest
    // event is at the end.
    const std::vector<std::string>& Hooks() const { return mission->hooks; }

private:
    class FireLog final : public Mission {
    public:
        void OnStartBurning(FlammableObject& fire) override { hooks.push_back("start " + fire.Name()); }
        void OnStoppedBurning(FlammableObject& fire, bool burnedOut) override {
            hooks.push_back((burnedOut ? "burned out " : "out ") + fire.Name());
        }
        void OnExtinguisherEffect(FlammableObject& fire, DamageEffect effect) override {
            hooks.push_back(fmt::format("hit {} {}", fire, EnumName(effect)));
        }
        void OnExplode(ExplosiveObject& explosive) override { hooks.push_back("explode " + explosive.Name()); }
        void OnSmokeChanged(SmokeRoom& room) override { hooks.push_back("smoke " + room.Name()); }
        void OnDetectHeat(std::span<const Ref<IHeatObject>> heatObjects) override {
            // The reference stays valid because nothing else is added to hooks until the line is
            // done. Two objects give a line such as "heat 0.75 0.5".
            std::string& line = hooks.emplace_back("heat");
            for (const Ref<IHeatObject>& object : heatObjects) line += fmt::format(" {}", object->Heat());
        }

        std::vector<std::string> hooks;
    };

    Ref<FireLog> mission;
};

}  // namespace com::brantov::vorlune
