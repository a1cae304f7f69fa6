/*
 * Condenses the state of the game into a running hash and reads score, goals and failures off the
 * mission. Each Record mixes onto the hash of the one before, so a difference at one moment also
 * shows in later ones; score, goals and failures are replaced instead.
 */
#include "Outcome.h"

#include "World.h"
#include "game/mission/Failures.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "game/ui/hud/FinalReport.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/smoke/SmokeRoom.h"

namespace com::brantov::vorlune::playtest {

void Outcome::Mix(std::span<const std::byte> bytes) {
    constexpr std::uint64_t FNV_PRIME = 0x100000001b3;
    for (const std::byte byte : bytes) stateHash = (stateHash ^ std::to_integer<std::uint64_t>(byte)) * FNV_PRIME;
}

void Outcome::Record() {
    // Hashes raw bytes, so a type with padding or pointers could give equal states different
    // hashes.
    const auto mix = [this](const auto& value) { Mix(std::as_bytes(std::span(&value, 1))); };
    mix(Time::Frame());
    // Draws from a copy, so that recording does not move the game's own random numbers on.
    mix(Random(GameRandom()).Next());
    ForEachObject([&](const SceneObject& object) {
        mix(object.IsActive());
        mix(object.GetTransform().LocalPosition());
        mix(object.GetTransform().LocalRotation());
    });
    for (const FlammableObject& fire : FlammableObject::List()) mix(fire.Heat());
    for (const Ref<SmokeRoom>& room : FindAllOfType<SmokeRoom>()) mix(room->GetSmoke());
    if (const Ref<Player> player = Player::Instance()) mix(Vec2(player->Stamina(), player->Air()));

    const Ref<Mission> mission = FindFirstOfType<Mission>();
    // Without a mission the results of the last one stay in place.
    if (!mission || !Failures::Instance()) return;
    score = ReportedScore();
    goals.clear();
    for (const GoalList* list : {&mission->RequiredGoals(), &mission->OptionalGoals()}) {
        for (const std::string& key : list->OrderedKeys()) {
            goals[key] = EnumName((*list)[key]);
            mix((*list)[key]);
        }
    }
    failures.clear();
    for (const Failures::Type type : Failures::Types) {
        if (const int count = (*Failures::Instance())[type]) failures[std::string(EnumName(type))] = count;
    }
}

// Any state but Done gives no score; a total of 0.873 gives 87.
std::optional<int> ReportedScore() {
    const Ref<FinalReport> report = FindFirstOfType<FinalReport>();
    if (!report || report->CurrentState() != FinalReport::State::Done) return std::nullopt;
    return RoundToInt(report->TotalScore() * 100);
}

}  // namespace com::brantov::vorlune::playtest
