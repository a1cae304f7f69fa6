/*
 * Plays a level with random input drawn from a seed, to see whether anything breaks. Until its
 * time is up, PlayAtRandom has a Monkey fumble with raw gestures or try a Firefighter's step, or
 * it looks for the way out; then it checks poses and bounds, records the state and begins anew if
 * the mission is over. A step that can't be done is only noted, while a StepFailure from the menus
 * or the checks ends the play.
 */
#include "Monkey.h"

#include "Playthrough.h"
#include "World.h"
#include "engine/navigation/NavMeshVolumes.h"
#include "game/characters/NPC.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "game/shell/SceneLoader.h"
#include "game/world/fire/Extinguisher.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/items/Inventory.h"

namespace com::brantov::vorlune::playtest {
namespace {

using Action = PadFingers::Action;

// Seconds.
constexpr float PATIENCE = 3;
constexpr float LONGEST_GESTURE = 1.5f;
constexpr float LONGEST_SPRAY = 8;

constexpr int GESTURES_IN_A_BURST = 8;
/// Metres beyond the walkable area that still count as the level.
constexpr float BOUNDS_MARGIN = 5;

bool IsFinite(Vec4 value) {
    return !glm::any(glm::isnan(value)) && !glm::any(glm::isinf(value));
}

void CheckPoses() {
    ForEachObject([](const SceneObject& object) {
        const Mat4& pose = object.GetTransform().LocalToWorld();
        // Adding the four columns lets one test cover all sixteen numbers, as a NaN or an infinity
        // in any of them carries over into the sum.
        if (!IsFinite(pose[0] + pose[1] + pose[2] + pose[3]))
            throw StepFailure("the pose of {} is not a number", object);
    });
}

void CheckBounds() {
    std::optional<Bounds> level;
    for (const Ref<NavMeshBounds>& area : FindAllOfType<NavMeshBounds>()) {
        if (!level) level = area->WorldBounds();
        level->Encapsulate(area->WorldBounds());
    }
    if (!level || !Mission::Active()) return;
    level->extents += BOUNDS_MARGIN;
    const auto check = [&](const Component& somebody) {
        const Vec3 position = somebody.GetTransform().Position();
        if (!level->Contains(position)) throw StepFailure("{} is out of bounds, at {}", somebody, ToText(position));
    };
    check(ThePlayer());
    for (const Ref<NPC>& npc : FindAllOfType<NPC>()) check(*npc);
}

class Monkey {
public:
    Monkey(Playthrough& run, std::uint64_t seed) : run(run), random(seed) {}

    /// With all fingers at once.
    void Fumble();
    /// Its failure is no fault: most things can't be done at most times.
    void TakeAStep();

private:
    void MakeGesture();
    void DoSomething();
    // The braces fix the order of the two draws from left to right, so a seed gives the same
    // direction with any compiler. The directions fill a square, so the length can reach about
    // 1.41.
    Vec2 AnyDirection() { return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)}; }
    // Shifts -1 to 1 into 0 to 1 and scales it: (0, 0.5) on a screen of 1920 by 1080 becomes (960,
    // 810).
    Vec2 AnyPixel() { return (AnyDirection() + 1.0f) / 2.0f * Vec2(Global<Device>().screenSize); }

    template <class T, class Filter>
    T& Any(Filter isFit) {
        std::vector<Ref<T>> all = FindAllOfType<T>();
        std::erase_if(all, [&](const Ref<T>& one) { return !isFit(*one); });
        if (all.empty()) throw StepFailure("there is no {} for it", TypeName<T>());
        return *random.Pick(all);
    }

    // The order matters: members are initialised from top to bottom, session reads run, and
    // firefighter takes session.
    Playthrough& run;
    Session& session = run.session;
    Firefighter firefighter{session, PATIENCE};
    Random random;
};

void Monkey::Fumble() {
    // The main menu is left alone, as it has a button that ends the program.
    for (int i = 0; i < GESTURES_IN_A_BURST && Player::Instance() && !SceneLoader::IsLoading(); ++i) {
        MakeGesture();
        // Cubing favours short waits: a draw of 0.5 gives 0.125 of 1.5 seconds, about 0.19.
        // Nothing is lifted in between, so gestures can overlap.
        session.WaitUntil(&SceneLoader::IsLoading, LONGEST_GESTURE * std::pow(random.Value(), 3.0f));
        session.Step();
    }
    session.Fingers().ReleaseAll();
    session.Step(3);
}

void Monkey::MakeGesture() {
    PadFingers& fingers = session.Fingers();
    const auto action = static_cast<Action>(random.Range(0, static_cast<int>(Action::Count)));
    switch (random.Range(0, 8)) {
        case 0: return fingers.Move(AnyDirection(), random.Value() < 0.3f);
        case 1: return fingers.Turn(AnyDirection() * Vec2(180, 60));
        case 2: return void(fingers.Press(action));
        case 3: return void(fingers.Tap(action));
        case 4: return fingers.PressAt(AnyPixel());
        case 5: return fingers.DragTo(AnyPixel());
        case 6: return fingers.Lift();
        default: return fingers.ReleaseAll();
    }
}

// Only StepFailure is caught here. The fingers are lifted after the catch, so a step that broke
// off halfway leaves none down for the next.
void Monkey::TakeAStep() {
    try {
        DoSomething();
    } catch (const StepFailure& failure) {
        session.Note(fmt::format("gave up: {}", failure.what()));
    }
    session.Fingers().ReleaseAll();
    session.Step();
}

void Monkey::DoSomething() {
    const auto isOffered = [](const auto& target) {
        return target.IsEnabled() && !LiveColliders(target.Object()).empty();
    };
    // Notes the target before the step begins and hands it on, so the notes name it even if the
    // step then fails.
    const auto announce = [this](std::string_view step, auto& target) -> auto& {
        session.Note(fmt::format("{} {}", step, target));
        return target;
    };
    const Ref<Item> held = ThePlayer().ActiveItem();
    switch (random.Range(0, 8)) {
        case 0:
            return firefighter.Walk(PlaceOf(announce("walk", Any<LevelTrigger>([](auto&) { return true; })).Object()));
        case 1:
        case 2: return firefighter.Take(announce("take", Any<Item>(isOffered)));
        case 3:
            return firefighter.GetBody().Hold(
                ThePlayer().GetInventory().ItemInSlot(random.Range(0, Inventory::SLOT_COUNT)));
        case 4:
            // Without an extinguisher in hand this case turns into a drop, so burning objects are
            // only looked for when he has something to spray with.
            if (!held || !held->GetComponent<Extinguisher>()) return firefighter.GetBody().Drop();
            return firefighter.Spray(announce("spray", Any<FlammableObject>(std::mem_fn(&FlammableObject::IsBurning))),
                                     LONGEST_SPRAY * random.Value());
        case 5: return firefighter.Try(announce("try", Any<LevelObject>(isOffered)), PATIENCE * random.Value());
        default: return firefighter.Use(announce("use", Any<LevelObject>(isOffered)));
    }
}

}  // namespace

Outcome PlayAtRandom(Session& session, const std::string& missionClass, std::uint64_t seed, float seconds) {
    Playthrough run(session);
    run.Conduct([&](std::string& doing) {
        Monkey monkey(run, seed);
        const auto begin = [&] {
            run.menus.Open(missionClass);
            run.menus.AwaitMission();
        };
        begin();
        // Seeded with the complement, as the same seed would give the dice the very numbers that
        // the monkey draws.
        Random dice(~seed);
        for (const Deadline deadline(session, seconds); !deadline.HasPassed();) {
            doing = fmt::format("{} after {:.1f} seconds", missionClass, session.Now());
            // Each test draws anew: 40 % of the rounds fumble, 15 % of the other 60, so 9 %, look
            // for the way out, and 51 % take a step.
            if (dice.Value() < 0.4f) {
                monkey.Fumble();
                if (dice.Value() < 0.3f) monkey.Fumble();  // also in whatever panel that has opened
                run.menus.ClosePanels();
            } else if (dice.Value() < 0.15f) {
                run.menus.FindWayOut();
            } else {
                monkey.TakeAStep();
            }
            CheckPoses();
            CheckBounds();
            // Comes before the mission is left, as score, goals and failures are read from what is
            // in the scene.
            run.outcome.Record();
            if (Mission::Active() && !Mission::IsBusy() && !ThePlayer().IsGameOver() && !SceneLoader::IsLoading())
                continue;
            run.menus.LeaveMission();
            begin();
        }
        doing = fmt::format("leaving {}", missionClass);
        run.menus.LeaveMission();
        run.menus.AwaitMainMenu();
    });
    return run.outcome;
}

}  // namespace com::brantov::vorlune::playtest
