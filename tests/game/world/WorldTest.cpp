/*
 * Gives the tests of the game world their common tools: start a level, drive interactions and
 * items, and ask what happened. The level runs with a mission that does nothing but write down the
 * hooks it receives, and TakeHooks hands that record over. Interactions can be queried with Ask or
 * carried through with Complete, while routines such as a pickup run on the player until they end.
 */
#include "game/world/WorldTest.h"

#include "game/shell/LocaMgr.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/interaction/PointOfInterest.h"
#include "game/world/items/ItemDeposit.h"
#include "game/world/items/MovingItem.h"

namespace com::brantov::vorlune {

namespace {

// Notes each hook as one line, in the order of the calls, so that a test can compare a whole
// course of events at once.
class WitnessMission final : public Mission {
public:
    std::vector<std::string> heard;

private:
    void OnBegin(Interaction& what, std::string_view item, float duration) override {
        Note("Begin", what, item, duration);
    }
    void OnUpdate(Interaction& what, float progress) override { Note("Update", what, progress); }
    void OnInterrupt(Interaction& what) override { Note("Interrupt", what); }
    void OnFinished(Interaction& what, std::string_view item) override { Note("Finished", what, item); }
    void OnDoorChanged(Door& door, std::string_view item) override { Note("DoorChanged", door, item); }
    void OnExamined(PointOfInterest& point) override { Note("Examined", point); }
    void OnEntered(LevelTrigger& trigger) override { Note("Entered", trigger); }
    void OnLeave(LevelTrigger& trigger) override { Note("Leave", trigger); }
    void OnPickup(Item& item) override { Note("Pickup", item); }
    void OnDrop(Item& item) override { Note("Drop", item); }
    void OnCombined(Item& item) override { Note("Combined", item); }
    void OnItemPathNodeReached(MovingItem& item, MotionPath& path, int node) override {
        Note("Node", item, path, node);
    }
    void OnCraneMovingUp() override { Note("CraneMovingUp"); }
    void OnCraneReachedTop() override { Note("CraneReachedTop"); }
    void OnCraneMovingDown() override { Note("CraneMovingDown"); }
    void OnCraneReachedGround() override { Note("CraneReachedGround"); }

    bool OnDropAtPOI(PointOfInterest& point, Item& item) override {
        Note("DropAtPOI", point, item);
        return false;
    }

    // Joins the name of the hook and its details with spaces and leaves out empty ones. Details
    // that format as "Door", "" and 1.5 turn "Begin" into "Begin Door 1.5", without a gap for the
    // missing item.
    template <class... Details>
    void Note(std::string line, const Details&... details) {
        for (const std::string& detail : std::vector<std::string>{fmt::format("{}", details)...}) {
            if (!detail.empty()) line += " " + detail;
        }
        heard.push_back(std::move(line));
    }
};

}  // namespace

void WorldTest::BeginLevel(std::string_view yaml) {
    Begin<WitnessMission>(yaml);
}

// Empties the record as it returns it, so the next call reports only what came later. Needs a
// level started with BeginLevel, as the mission is looked up by its type.
std::vector<std::string> WorldTest::TakeHooks() {
    return std::exchange(FindFirstOfType<WitnessMission>()->heard, {});
}

WorldTest::Answer WorldTest::Ask(std::string_view interaction, std::string_view item) {
    // Filled beforehand, so that a query that does not set the reason shows up in the answer. An
    // empty item name asks with empty hands.
    std::string reason = "left over from the last frame";
    const Ref<Item> held = item.empty() ? nullptr : Object(item).GetComponent<Item>();
    const InteractionQueryResult result = Get<Interaction>(interaction).IsInteractionPossible(held, reason);
    return {result, reason};
}

// Calls the steps in their fixed order without asking first whether the interaction is possible.
// The progress has to reach 1 through the updates before the end is called.
void WorldTest::Complete(std::string_view interaction, Ref<Item> item) {
    auto& target = Get<Interaction>(interaction);
    target.BeginInteraction(item);
    target.PostBeginInteraction();
    while (target.Progress() < 1) target.UpdateInteraction(1);
    target.FinishInteraction();
}

Ref<Item> WorldTest::PickUp(std::string_view item) {
    Item& taken = Get<Item>(item);
    // A refusal is recorded, but the pickup goes on: an assertion that ends the test cannot stand
    // in a function that returns a value.
    EXPECT_EQ(GetInventory().CanPickup(taken), InteractionQueryResult::Ok) << item;
    Await(GetInventory().Pickup(taken));
    return taken;
}

// Runs frames until the routine has ended; one that does not end in the time RunUntil allows fails
// the test.
void WorldTest::Await(Routine routine) {
    const RoutineHandle running = GetPlayer().StartRoutine(std::move(routine));
    EXPECT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
}

void WorldTest::PlacePlayer(Vec3 position) {
    GetPlayer().Place(position);
    // Lets a few frames pass at the new place before the test looks at the effects.
    Run(0.1f);
}

AudioSource& WorldTest::GiveSound(std::string_view name) {
    auto& source = Get<AudioSource>(name);
    // Five seconds of silence are enough for the source to count as playing while a test checks
    // it.
    source.SetClip(AudioClip::Silence("hum", 5));
    return source;
}

std::string WorldTest::Text(std::string_view key) {
    // For an unknown key value() throws, so the test fails here instead of comparing with an empty
    // text.
    return std::string(LocaMgr::GetValidLocaText(key).value());
}

bool WorldTest::IsInDeposit(std::string_view item) {
    // Both are needed: an item that is merely inactive may be elsewhere, and one under the deposit
    // must also be out of sight.
    return !IsActive(item) && Object(item).GetTransform().IsWithin(ItemDeposit::Instance()->GetTransform());
}

}  // namespace com::brantov::vorlune
