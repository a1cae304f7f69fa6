#include "Outcome.h"

#include "World.h"
#include "game/mission/Failures.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "game/ui/hud/FinalReport.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/smoke/SmokeRoom.h"

namespace com::brantov::vorlune::playtest {
namespace {

/// FNV-1a.
template <class Value>
void Mix(std::uint64_t& hash, const Value& value) {
    for (const std::byte byte : std::as_bytes(std::span(&value, 1))) {
        hash = (hash ^ std::to_integer<std::uint64_t>(byte)) * 0x100000001b3;
    }
}

}  // namespace

void Outcome::Record() {
    Mix(stateHash, Time::Frame());
    Mix(stateHash, Random(GameRandom()).Next());
    ForEachObject([this](const SceneObject& object) {
        Mix(stateHash, object.IsActive());
        Mix(stateHash, object.GetTransform().LocalPosition());
        Mix(stateHash, object.GetTransform().LocalRotation());
    });
    for (const FlammableObject& fire : FlammableObject::List()) Mix(stateHash, fire.Heat());
    for (const Ref<SmokeRoom>& room : FindAllOfType<SmokeRoom>()) Mix(stateHash, room->GetSmoke());
    if (const Ref<Player> player = Player::Instance()) Mix(stateHash, Vec2(player->Stamina(), player->Air()));

    const Ref<Mission> mission = FindFirstOfType<Mission>();
    if (!mission || !Failures::Instance()) return;
    score = ReportedScore();
    goals.clear();
    for (const GoalList* list : {&mission->RequiredGoals(), &mission->OptionalGoals()}) {
        for (const std::string& key : list->OrderedKeys()) {
            goals[key] = EnumName((*list)[key]);
            Mix(stateHash, (*list)[key]);
        }
    }
    failures.clear();
    for (const Failures::Type type : Failures::Types) {
        if (const int count = (*Failures::Instance())[type]) failures[std::string(EnumName(type))] = count;
    }
}

std::optional<int> ReportedScore() {
    const Ref<FinalReport> report = FindFirstOfType<FinalReport>();
    if (!report || report->CurrentState() != FinalReport::State::Done) return std::nullopt;
    return RoundToInt(report->TotalScore() * 100);
}

}  // namespace com::brantov::vorlune::playtest
