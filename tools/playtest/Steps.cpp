// The steps of a route that do something. docs/playtest.md is their manual.
#include "Playthrough.h"
#include "World.h"
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/player/Player.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/items/Inventory.h"

namespace com::brantov::vorlune::playtest {
namespace {

using Action = Body::Action;

// Seconds.
constexpr float SCAN_TIME = 2;
// The limit for a try that has no "for" of its own, and for a turn to finish.
constexpr float LONGEST_TRY = 60;
// Bounds a whole run of dialogs in AwaitSilence, not each dialog, and the walk that AwaitArrival
// waits for.
constexpr float LONGEST_TALK = 300;
/// Scripts leave short gaps between dialogs that belong together.
constexpr float SILENCE = 1;

// The mission's name is taken in a statement of its own, because the order in which captures are
// initialised is unspecified and the name has to come off the words before the optional "intro".
// Try, Spray, Scan and Press do the same ahead of their "for".
Step Start(Words& words) {
    const std::string mission = words.Take();
    return [mission, stopsAtIntro = words.Accept("intro")](Playthrough& run) {
        // Noted before the menus open, so that what the opening logs comes after it.
        run.firstLogLine = run.session.LineCount();
        run.menus.Open(mission);
        stopsAtIntro ? run.menus.AwaitIntro() : run.menus.AwaitMission();
    };
}

// A point is fixed when the step is parsed. An object is only looked up when the step runs, so it
// needn't exist before then.
Step Go(Words& words, bool sprint) {
    if (const std::optional<Vec3> point = words.AcceptPoint()) {
        return [=](Playthrough& run) { run.firefighter.Walk(PlaceAt(*point), sprint); };
    }
    return [name = words.Take(), sprint](Playthrough& run) {
        run.firefighter.Walk(PlaceOf(run.firefighter.AwaitObject(name)), sprint);
    };
}

Step Avoid(Words& words) {
    return [name = words.Take()](Playthrough& run) {
        for (const Ref<SceneObject>& object : RequireNamed(name)) run.firefighter.Avoid(*object);
    };
}

Step Move(Words& words) {
    // Braces evaluate their calls from left to right, so x comes off the words before y.
    // Parentheses wouldn't promise that order.
    const Vec2 stick{words.TakeNumber(), words.TakeNumber()};
    const float seconds = words.TakeNumber();
    return [=, sprint = words.Accept("sprint")](Playthrough& run) {
        run.session.Fingers().Move(stick, sprint);
        run.session.Wait(seconds);
        // After the fingers are lifted, the session steps once more, so that the next step of the
        // route doesn't begin with the stick still held.
        run.session.Fingers().ReleaseAll();
        run.session.Step();
    };
}

Step Turn(Words& words) {
    // The second angle may be left out: "turn 90" gives {90, 0}.
    const Vec2 degrees{words.TakeNumber(), words.IsEmpty() ? 0 : words.TakeNumber()};
    return [degrees](Playthrough& run) {
        PadFingers& fingers = run.session.Fingers();
        fingers.Turn(degrees);
        // The turn is spread over time. Waiting until nothing of it is pending keeps the next step
        // from starting in mid-turn.
        run.session.WaitUntil([&] { return fingers.PendingTurn() == Vec2(0); }, LONGEST_TRY);
    };
}

Step Look(Words& words) {
    const std::optional<Vec3> point = words.AcceptPoint();
    return [point, name = point ? "" : words.Take()](Playthrough& run) {
        Body& body = run.firefighter.GetBody();
        body.AwaitControl();
        body.LookAt(point ? *point : BoundsOf(run.firefighter.AwaitObject(name)).center);
    };
}

// The deed is a template argument, so each instance is a plain function that fits into the table
// of ParseStep like the others.
template <void (Firefighter::*deed)(Component&)>
Step OnTarget(Words& words) {
    return [name = words.Take()](Playthrough& run) { (run.firefighter.*deed)(run.firefighter.AwaitTarget(name)); };
}

Step Try(Words& words) {
    const std::string name = words.Take();
    return [name, seconds = words.AcceptNumberAfter("for").value_or(LONGEST_TRY)](Playthrough& run) {
        run.firefighter.Try(run.firefighter.AwaitTarget(name), seconds);
    };
}

Step Take(Words& words) {
    return [name = words.Take()](Playthrough& run) { run.firefighter.Take(run.firefighter.AwaitItem(name)); };
}

// The item in his hand is asked first: if he carries two of the same name, the one that he already
// holds wins, and Hold doesn't swap it for the other. Throws if neither the hand nor a slot has
// the name.
Ref<Item> CarriedItem(std::string_view name) {
    const Inventory& inventory = ThePlayer().GetInventory();
    if (const Ref<Item> held = inventory.ActiveItem(); held && held->Name() == name) return held;
    for (int slot = 0; slot < Inventory::SLOT_COUNT; ++slot) {
        if (const Ref<Item> item = inventory.ItemInSlot(slot); item && item->Name() == name) return item;
    }
    throw StepFailure("he does not carry {}", name);
}

Step Hold(Words& words) {
    return [name = words.Take()](Playthrough& run) {
        // "nothing" is a reserved word here, and empties his hands instead of naming an item.
        run.firefighter.GetBody().Hold(name == "nothing" ? nullptr : CarriedItem(name));
    };
}

// Null if none of them burns, which is what ends the loop in Spray. Entries that are null, are out
// or have no live collider to aim at are passed over. Distances are measured from where he stands
// now, so the answer changes as he walks.
Ref<FlammableObject> NearestBurning(const std::vector<Ref<FlammableObject>>& fires) {
    const auto distance = [](const Ref<FlammableObject>& fire) {
        return glm::distance(fire->GetTransform().Position(), ThePlayer().Position());
    };
    Ref<FlammableObject> nearest;
    for (const Ref<FlammableObject>& fire : fires) {
        if (!fire || !fire->IsBurning() || LiveColliders(fire->Object()).empty()) continue;
        if (!nearest || distance(fire) < distance(nearest)) nearest = fire;
    }
    return nearest;
}

// Without "for", puts out the fires one after another, choosing the nearest anew each time. With
// it, sprays only the first choice for that long and leaves the rest.
Step Spray(Words& words) {
    constexpr int MAX_ROUNDS = 5;
    const std::string name = words.Take();
    return [name, seconds = words.AcceptNumberAfter("for")](Playthrough& run) {
        std::vector<Ref<FlammableObject>> fires;
        if (name == "all") {
            // Inactive fires are gathered too, since the list is made only once: one that is lit
            // while he sprays another still gets its turn.
            fires = FindAllOfType<FlammableObject>(Inactive::Include);
        } else {
            for (const Ref<SceneObject>& object : RequireNamed(name)) object->Collect(fires, Inactive::Include);
        }
        // An empty list means a wrong name. Fires that merely don't burn are no failure: the loop
        // then ends at once.
        if (fires.empty()) throw StepFailure("{} is no fire, and holds none", name);
        for (std::size_t count = 0; const Ref<FlammableObject> fire = NearestBurning(fires); ++count) {
            // Bounds the loop if fires flare up again. With 3 fires he may spray 15 times; if one
            // still burns after that, the step fails.
            if (count == MAX_ROUNDS * fires.size()) throw StepFailure("the fires keep coming back");
            run.firefighter.Spray(*fire, seconds);
            if (seconds) return;
            if (ThePlayer().IsGameOver()) throw StepFailure("the mission is over");
        }
    };
}

Step Scan(Words& words) {
    const std::string name = words.Take();
    return [name, seconds = words.AcceptNumberAfter("for").value_or(SCAN_TIME)](Playthrough& run) {
        run.firefighter.Scan(run.firefighter.AwaitObject(name), seconds);
    };
}

Step Cool(Words& words) {
    return [seconds = words.TakeNumber()](Playthrough& run) { run.firefighter.Cool(seconds); };
}

Step Press(Words& words) {
    const std::string name = words.Take();
    const std::optional<Action> action = EnumFromName<Action>(name);
    // Checked while parsing, so a misspelt action fails before the step can run. Count is refused
    // as well, being a name in the enum but no action.
    if (!action || action == Action::Count) throw StepFailure("there is no action '{}'", name);
    return [action, seconds = words.AcceptNumberAfter("for").value_or(0)](Playthrough& run) {
        Body& body = run.firefighter.GetBody();
        body.Press(*action);
        run.session.Wait(seconds);
        body.Release(*action);
    };
}

Step Tap(Words& words) {
    return [widget = words.Take()](Playthrough& run) { run.menus.Tap(widget); };
}

Step Wait(Words& words) {
    return [seconds = words.TakeNumber()](Playthrough& run) { run.session.Wait(seconds); };
}

// Returns once a whole second has passed without a dialog. A gap of 0.6 seconds therefore doesn't
// end the wait, and even in complete silence the step takes that second.
void AwaitSilence(Playthrough& run) {
    const auto isTalking = [] { return Dialog::IsLoaded() && Dialog::IsActive(); };
    // The wait succeeds when talk is heard within the second, and the loop goes round again. The
    // deadline is made once, so it covers all the dialogs together.
    for (const Deadline deadline(run.session, LONGEST_TALK); run.session.WaitUntil(isTalking, SILENCE);
         run.session.Step()) {
        if (deadline.HasPassed()) throw StepFailure("the dialog does not end");
    }
}

// Anyone who isn't following a path counts as arrived, so this belongs after whatever sets him
// walking. The character has to exist when the step begins, as he is looked up only once.
Step AwaitArrival(Words& words) {
    return [name = words.Take()](Playthrough& run) {
        const Ref<NPC> npc = NPC::Table().Find(name);
        if (!npc) throw StepFailure("there is no character '{}'", name);
        if (!run.session.WaitUntil([&] { return !npc->IsFollowingPath(); }, LONGEST_TALK))
            throw StepFailure("{} does not arrive", name);
    };
}

Step Shot(Words& words) {
    return [name = words.Take()](Playthrough& run) { run.session.Shot(name); };
}

Step AllowWarning(Words& words) {
    return [text = words.Take()](Playthrough& run) { run.allowedWarnings.push_back(text); };
}

// Does nothing when it runs. Its word still has to be taken, or RequireEnd in ParseStep would
// reject the line.
Step Mark(Words& words) {
    words.Take();
    return [](Playthrough&) {};
}

using Parser = std::function<Step(Words&)>;

/// For a step that takes no further words.
Parser Just(Step step) {
    return [step = std::move(step)](Words&) { return step; };
}

}  // namespace

// Parsing and playing are separate: a parser takes its words now and returns a step to run later.
// The words are a local copy that is gone by then, so a step must capture what it needs by value
// and never refer to them.
Step ParseStep(Words words) {
    const std::pair<std::string_view, Parser> parsers[] = {
        {"start", Start},
        {"leave", Just([](Playthrough& run) { run.menus.LeaveMission(); })},
        {"walk", [](Words& rest) { return Go(rest, false); }},
        {"run", [](Words& rest) { return Go(rest, true); }},
        {"avoid", Avoid},
        {"move", Move},
        {"turn", Turn},
        {"look", Look},
        {"aim", OnTarget<&Firefighter::Aim>},
        {"use", OnTarget<&Firefighter::Use>},
        {"try", Try},
        {"take", Take},
        {"hold", Hold},
        {"drop", Just([](Playthrough& run) { run.firefighter.GetBody().Drop(); })},
        {"crouch", Just([](Playthrough& run) { run.firefighter.GetBody().SetCrouched(true); })},
        {"stand", Just([](Playthrough& run) { run.firefighter.GetBody().SetCrouched(false); })},
        {"spray", Spray},
        {"scan", Scan},
        {"cool", Cool},
        {"press", Press},
        {"tap", Tap},
        {"wait", Wait},
        {"await silence", Just(AwaitSilence)},
        {"await control", Just([](Playthrough& run) { run.firefighter.GetBody().AwaitControl(); })},
        {"await intro", Just([](Playthrough& run) { run.menus.AwaitIntro(); })},
        {"await mission", Just([](Playthrough& run) { run.menus.AwaitMission(); })},
        {"await menu", Just([](Playthrough& run) { run.menus.AwaitMainMenu(); })},
        {"await arrival", AwaitArrival},
        {"expect", ParseExpectation},
        {"allow warning", AllowWarning},
        {"shot", Shot},
        {"mark", Mark},
    };
    // The first phrase that fits wins, so a phrase that begins another one would have to stand
    // after it.
    for (const auto& [phrase, parse] : parsers) {
        if (!words.Accept(phrase)) continue;
        Step step = parse(words);
        // Words left over are an error, so a misspelt option can't be dropped silently.
        words.RequireEnd();
        return step;
    }
    throw StepFailure("there is no such step");
}

}  // namespace com::brantov::vorlune::playtest
