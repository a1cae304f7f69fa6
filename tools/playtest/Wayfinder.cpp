/*
 * Finds the player's way by a weighted A* search over a lattice of columns 0.2 m apart, which is
 * probed as the search spreads. FindWay builds a Search, whose constructor gathers ladders and
 * hazards; Run then takes the place with the lowest estimate, weighs it as an end, and expands it
 * to its neighbours and to ladder exits. PlaceAt surveys a new place once and keeps it in its
 * column's list, so later visits reuse what was found. GroundAt and Touched share one hit buffer,
 * so the result of one must be used before the next query. If no place will do, GiveUp throws.
 */
#include "Wayfinder.h"

#include <deque>
#include <queue>
#include <unordered_map>

#include "World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/characters/NPC.h"
#include "game/player/InteractionHandler.h"
#include "game/player/Ladder.h"
#include "game/player/LadderNode.h"
#include "game/player/Player.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/fire/FlammableObjectTrigger.h"
#include "game/world/interaction/Door.h"
#include "game/world/items/Inventory.h"

namespace com::brantov::vorlune::playtest {
namespace {

// Metres.
constexpr float SPACING = 0.2f;
// Half of it, 0.9 m, is the height from which doors are looked at and the distance to hazards is
// measured.
constexpr float STANDING_HEIGHT = 1.8f;
constexpr float MAX_STEP_DOWN = 0.45f;
// Serves twice: solid things within it make walking dearer, and hazards within it count as
// touched.
constexpr float ELBOW_ROOM = 0.45f;
constexpr float FOOT_RADIUS = 0.12f;  // bridges the gaps between planks, and between a cabin and its landing
constexpr float SNAG_RADIUS = 0.3f;
// How close two heights must be for a spot without ground, or with an obstacle, to count as
// already looked at.
constexpr float SAME_HEIGHT = 0.05f;

// How many metres of open ground one metre is worth.
constexpr float COST_NEAR_WALL = 0.8f;
// These come on top of the 1 that a metre costs anyway, and they add up: a metre crouched beside a
// wall costs at least 1 + 0.8 + 8 = 9.8.
constexpr float COST_LOW = 8;
constexpr float COST_DOOR = 12;
constexpr float COST_SNAG = 15;
constexpr float COST_PERSON = 50;
constexpr float COST_HAZARD = 60;

/// Overrating what is left gives up the very shortest way for a much shorter search.
constexpr float HASTE = 1.4f;
// Bounds the search on wide ground. Once it is reached, the best end found so far is taken, or the
// search gives up if there is none.
constexpr int MAX_PLACES = 400'000;
constexpr float NEVER = std::numeric_limits<float>::max();

// One setup that names no item is enough, even if others of the same door ask for one.
bool OpensByHand(Door& door) {
    const auto setups = FieldValues<InteractionSetup>(door, "interactionSetup");
    return door.IsEnabled() && std::ranges::any_of(setups, &std::string::empty, &InteractionSetup::itemName);
}

/// A lock is something else to aim at, which covers one side of its door.
bool CanOpenFrom(Door& door, Vec3 feet) {
    // The cheap test comes first and spares the ray cast below.
    if (!IsOnUsableSide(door, feet)) return false;
    Player& player = ThePlayer();
    const Vec3 eye = feet + UP * STANDING_HEIGHT / 2.0f;
    const Ray view{eye, Normalized(BoundsOf(door.Object()).center - eye)};
    const auto mask = FieldValue<LayerMask>(player, "interactionRaycastLayer");
    // The ray goes to the middle of the door, but the nearest interactive thing on it may be
    // something else, such as a lock in front.
    const auto seen = player.GetInteractionHandler().FindNearestInteractiveObject(view, mask).object.As<Interaction>();
    // Finding nothing does not count against the door; only another kind of interaction does.
    return !seen || seen.As<Door>();
}

// One search from the player's present position. It is meant for a single Run, since places, costs
// and the queue are kept from then on.
class Search {
public:
    Search(const Destination& destination, const Detours& detours);

    std::vector<Waypoint> Run();

private:
    // A node of the search. The Waypoint part is what the caller gets; the rest is bookkeeping,
    // with `previous` leading back to the start and `nextInColumn` to other heights above the same
    // lattice point.
    struct Place : Waypoint {
        glm::ivec2 column{0};
        bool isGround = false;  // otherwise this only records that none was found from that height
        Ref<Collider> obstacle;
        float extraCost = 0;
        float cost = NEVER;
        Place* previous = nullptr;
        Place* nextInColumn = nullptr;
        bool isSettled = false;
    };
    // One direction of a ladder; the constructor adds two for a ladder that can be used.
    struct Climb {
        Ref<LadderNode> from;
        Ref<LadderNode> to;
    };
    struct Hazard {
        Ref<Collider> volume;
        // The volume's box, widened so that feet outside it can't be near enough to matter. It
        // spares most places the closest-point query.
        Bounds reach;
    };
    struct Candidate {
        float estimate;
        int serial;
        Place* place;

        bool operator<(const Candidate& other) const {
            // Turned round on purpose: std::priority_queue yields the greatest element, and the
            // lowest estimate is wanted. Among equals the older one goes first, which keeps the
            // order definite.
            return std::tie(estimate, serial) > std::tie(other.estimate, other.serial);
        }
    };

    void AddHazard(Collider& volume);
    void Expand(Place& place);
    void Reach(Place& from, Place& to, Ref<LadderNode> ladder = {});
    Place& PlaceAt(glm::ivec2 column, float fromHeight);
    std::optional<float> GroundAt(Vec3 near);
    void Survey(Place& place);
    /// The solid things that an upright capsule would touch above the height of a step.
    std::span<RaycastHit> Touched(Vec3 feet, float bodyRadius, float height);
    std::span<RaycastHit> SolidsAmong(int hitCount);
    /// Notes doors and people in the place, and returns the first thing that can't be got past.
    Ref<Collider> FindObstacle(Place& place, float height);
    [[noreturn]] void GiveUp(Place& nearest);

    static glm::ivec2 ColumnOf(Vec3 point) { return {RoundToInt(point.x / SPACING), RoundToInt(point.z / SPACING)}; }

    // Both are only referred to, so they must outlive the search.
    const Destination& destination;
    const Detours& detours;
    // Must stay declared above the members that are initialised from it.
    Player& player = ThePlayer();
    // A centimetre less than the real body, so that a wall he merely brushes against does not
    // block him.
    float radius = player.GetController().Radius() - 0.01f;
    float stepHeight = player.GetController().StepOffset();
    float crouchHeight = FieldValue<float>(player, "crouchHeight");
    // The upward part of the normal of the steepest ground he can stand on: a limit of 45 degrees
    // gives about 0.71.
    float leastNormalY = std::cos(player.GetController().SlopeLimit() * DEG_TO_RAD);
    LayerMask solidLayers{player.Object().GetLayer().CollidesWith().bits & ~LayerMask::Of({"Trigger", "Player"}).bits};
    std::vector<Climb> climbs;
    std::vector<Hazard> hazards;
    // A deque, because appending leaves its elements where they are, and the queue, the columns
    // and `previous` all hold pointers to them.
    std::deque<Place> places;
    std::unordered_map<std::uint64_t, Place*> columns;
    std::priority_queue<Candidate> open;
    int serial = 0;
    Physics::Hits hits;
};

// Ladder ends are made costly to walk through even when a heavy load rules out climbing; in that
// case just the climbs are left out.
Search::Search(const Destination& destination, const Detours& detours) : destination(destination), detours(detours) {
    for (const Ref<Ladder>& ladder : FindAllOfType<Ladder>()) {
        for (const LadderNode* end : {&ladder->BottomNode(), &ladder->TopNode()}) {
            for (const Ref<Collider>& volume : LiveColliders(end->Object())) AddHazard(*volume);
        }
        if (player.GetInventory().IsHeavy()) continue;
        climbs.push_back({ladder->BottomNode(), ladder->TopNode()});
        climbs.push_back({ladder->TopNode(), ladder->BottomNode()});
    }
    for (const Ref<FlammableObjectTrigger>& area : FindAllOfType<FlammableObjectTrigger>()) {
        const auto fire = FieldValue<Ref<FlammableObject>>(*area, "flammableObject");
        if (!fire || !fire->IsBurning()) continue;
        for (const Ref<Collider>& volume : LiveColliders(area->Object())) AddHazard(*volume);
    }
    for (const Ref<Collider>& volume : detours.volumes) {
        if (volume && volume->IsActiveAndEnabled()) AddHazard(*volume);
    }
}

void Search::AddHazard(Collider& volume) {
    Bounds reach = volume.WorldBounds();
    // Feet may be up to a body's height below the volume and still have it beside the body, hence
    // the large vertical margin.
    reach.extents += Vec3(ELBOW_ROOM, STANDING_HEIGHT, ELBOW_ROOM);
    hazards.push_back({volume, reach});
}

// Returns the way from the start to the cheapest end found, both included.
std::vector<Waypoint> Search::Run() {
    Place& start = places.emplace_back();
    start.feet = player.Position();
    start.column = ColumnOf(start.feet);
    Survey(start);
    // Where he already stands, a door must not forbid ending the walk, nor let him into its other
    // places without the test of CanOpenFrom.
    start.door = nullptr;
    start.cost = 0;
    open.push({0, serial++, &start});

    Place* best = nullptr;
    Place* nearest = &start;
    float bestCost = NEVER;
    float nearestDistance = NEVER;
    // An end that was found is not final at once: the search goes on while some estimate is still
    // lower than its cost.
    while (!open.empty() && open.top().estimate < bestCost && std::ssize(places) < MAX_PLACES) {
        Place& place = *open.top().place;
        open.pop();
        // Reach pushes a place again when it finds a cheaper way to it, so older entries turn up
        // here later and are dropped.
        if (std::exchange(place.isSettled, true)) continue;

        const float distance = destination.distance(place.feet);
        if (distance < nearestDistance) std::tie(nearest, nearestDistance) = std::pair(&place, distance);
        // The walk may pass through a shut door's place or a low one, but not end there.
        const bool canStay = !place.door && !place.isLow;
        if (const std::optional<float> drawback = canStay ? destination.drawback(place.feet) : std::nullopt) {
            // The surcharge of the last place counts once more, as for a whole metre, so that
            // ending beside a wall is 0.8 dearer than ending in the open.
            const float cost = place.cost + place.extraCost + *drawback;
            if (cost < bestCost) std::tie(best, bestCost) = std::pair(&place, cost);
        }
        Expand(place);
    }
    if (!best) GiveUp(*nearest);

    std::vector<Waypoint> way;
    for (const Place* place = best; place; place = place->previous) way.push_back(*place);
    std::ranges::reverse(way);
    return way;
}

void Search::Expand(Place& place) {
    for (int x = -1; x <= 1; ++x) {
        // For the start, which is in no column, the middle cell is a separate place and links it
        // to the lattice; otherwise it is normally the settled place itself, which Reach ignores.
        for (int z = -1; z <= 1; ++z) Reach(place, PlaceAt(place.column + glm::ivec2(x, z), place.feet.y));
    }
    for (const auto& [from, to] : climbs) {
        const Vec3 offset = from->Exit().Position() - place.feet;
        if (glm::length(Flattened(offset)) > SPACING || std::abs(offset.y) > MAX_STEP_DOWN) continue;
        const Vec3 exit = to->Exit().Position();
        Reach(place, PlaceAt(ColumnOf(exit), exit.y), from);
    }
}

void Search::Reach(Place& from, Place& to, Ref<LadderNode> ladder) {
    if (to.isSettled || !to.isGround || to.obstacle) return;
    // The side matters on entering the door's space. Between two places of the same door it has
    // been dealt with already.
    if (to.door && to.door != from.door && !CanOpenFrom(*to.door, from.feet)) return;
    // The place stepped into sets the price: 0.2 m to a spot beside a wall costs 0.2 * 1.8 = 0.36.
    const float cost = from.cost + glm::distance(from.feet, to.feet) * (1 + to.extraCost);
    if (cost >= to.cost) return;
    to.cost = cost;
    to.previous = &from;
    // Also clears the ladder of an earlier, dearer way when this one comes on foot.
    to.ladder = ladder;
    open.push({cost + HASTE * destination.distance(to.feet), serial++, &to});
}

// Finds or creates the place that somebody at `fromHeight` would step onto in that column. One
// column can hold several, such as the floors of a building.
Search::Place& Search::PlaceAt(glm::ivec2 column, float fromHeight) {
    Place*& first = columns[std::bit_cast<std::uint64_t>(column)];
    for (Place* known = first; known; known = known->nextInColumn) {
        const float rise = known->feet.y - fromHeight;
        const bool isWithinStep = rise <= stepHeight && rise >= -MAX_STEP_DOWN;
        // Usable ground serves whoever can step up or down to it. A failure holds only for the
        // height it was tried from, as another height may find other ground.
        if (known->isGround && !known->obstacle ? isWithinStep : std::abs(rise) < SAME_HEIGHT) return *known;
    }
    Place& place = places.emplace_back();
    place.nextInColumn = std::exchange(first, &place);
    place.column = column;
    place.feet = {static_cast<float>(column.x) * SPACING, fromHeight, static_cast<float>(column.y) * SPACING};
    if (const std::optional<float> ground = GroundAt(place.feet)) {
        place.isGround = true;
        place.feet.y = *ground;
        Survey(place);
        // Puts the height back to the one asked for, or the next look from there would miss this
        // entry and survey the spot again.
        if (place.obstacle) place.feet.y = fromHeight;
    }
    return place;
}

// Looks from a step above `near` down to 0.45 m below it. Ground that is too steep yields none,
// and no bridging is tried then.
std::optional<float> Search::GroundAt(Vec3 near) {
    const float depth = stepHeight + MAX_STEP_DOWN;
    const Ray down{near + UP * stepHeight, -UP};
    if (const auto solids = SolidsAmong(Physics::RaycastAll(down, depth, hits, solidLayers)); !solids.empty()) {
        return solids.front().normal.y >= leastNormalY ? std::optional(solids.front().point.y) : std::nullopt;
    }
    // A gap is only bridged from both sides, or he would be led along the very edge of every drop.
    for (const Vec3 across : {RIGHT * FOOT_RADIUS, FORWARD * FOOT_RADIUS}) {
        const auto one = Physics::Raycast({down.origin + across, -UP}, depth, solidLayers);
        const auto other = one ? Physics::Raycast({down.origin - across, -UP}, depth, solidLayers) : std::nullopt;
        if (other && !one->collider->IsTrigger() && !other->collider->IsTrigger()) {
            // The higher side counts, as the foot rests on it.
            return std::max(one->point.y, other->point.y);
        }
    }
    return std::nullopt;
}

// The wide capsule goes first: if it touches nothing, the narrower tests for obstacles are
// skipped.
void Search::Survey(Place& place) {
    if (!Touched(place.feet, ELBOW_ROOM, STANDING_HEIGHT).empty()) {
        place.extraCost += COST_NEAR_WALL;
        if (FindObstacle(place, STANDING_HEIGHT)) {
            // What blocks him upright may leave room when crouched. If this finds an obstacle too,
            // the place stays impassable.
            place.obstacle = FindObstacle(place, crouchHeight);
            place.isLow = true;
            place.extraCost += COST_LOW;
        }
    }
    for (const auto& [volume, reach] : hazards) {
        if (!reach.Contains(place.feet)) continue;
        const Vec3 offset = volume->ClosestPoint(place.feet + UP * STANDING_HEIGHT / 2.0f) - place.feet;
        // The nearest point must lie between his soles and the top of his head; flames on the
        // floor above or below do not count.
        const bool isLevel = offset.y > 0 && offset.y < STANDING_HEIGHT;
        if (isLevel && glm::length(Flattened(offset)) < ELBOW_ROOM) place.extraCost += COST_HAZARD;
    }
    for (const Vec3 snag : detours.snags) {
        if (glm::distance(snag, place.feet) < SNAG_RADIUS) place.extraCost += COST_SNAG;
    }
}

// The sphere starts with its lowest point at step height and ends with its highest at `height`.
// The result lies in `hits` and lasts until the next query.
std::span<RaycastHit> Search::Touched(Vec3 feet, float bodyRadius, float height) {
    const Ray axis{feet + UP * (stepHeight + bodyRadius), UP};
    return SolidsAmong(
        Physics::SphereCastAll(axis, bodyRadius, height - stepHeight - 2 * bodyRadius, hits, solidLayers));
}

// Moves the solid hits to the front of the buffer in their old order, so that front() is still the
// earliest of them. Triggers and the player's own colliders drop out.
std::span<RaycastHit> Search::SolidsAmong(int hitCount) {
    const auto isAir = [this](const RaycastHit& hit) {
        return hit.collider->IsTrigger() || hit.collider->GetTransform().IsWithin(player.GetTransform());
    };
    return {hits.begin(), std::remove_if(hits.begin(), hits.begin() + hitCount, isAir)};
}

Ref<Collider> Search::FindObstacle(Place& place, float height) {
    for (const RaycastHit& hit : Touched(place.feet, radius, height)) {
        const SceneObject& object = hit.collider->Object();
        if (object.IsStatic()) return hit.collider;
        if (object.GetComponentInParent<NPC>()) {
            place.extraCost += COST_PERSON;  // who may yet step aside
            continue;
        }
        const Ref<Door> door = object.GetComponentInParent<Door>();
        const bool isShut = door && (!door->IsOpen() || door->IsMoving());
        // A leaf standing open is an obstacle like any other. A shut or moving one can be passed
        // if it opens by hand and is not listed as locked.
        if (!isShut || !OpensByHand(*door) || std::ranges::count(detours.lockedDoors, door) > 0) return hit.collider;
        place.door = door;
        place.extraCost += COST_DOOR;
    }
    return {};
}

// Puts what the search has learnt into the failure's text: the nearest place reached, what is
// beside it, and the doors that were met but not passed.
void Search::GiveUp(Place& nearest) {
    std::vector<std::string> doors;
    for (const Place& place : places) {
        const Ref<Door> door = place.obstacle ? place.obstacle->Object().GetComponentInParent<Door>() : place.door;
        // A settled place was reached, so its door did not stop him. An open door is named only
        // where its leaf is the obstacle.
        if (!door || place.isSettled || (door->IsOpen() && !place.obstacle)) continue;
        const std::string text = fmt::format("{} ({})", door, door->IsOpen() ? "open" : "shut");
        if (std::ranges::count(doors, text) == 0) doors.push_back(text);
    }
    std::string text = fmt::format("there is no way to {}. The nearest that he gets is {}", destination.description,
                                   ToText(nearest.feet));
    if (const auto beside = Touched(nearest.feet, ELBOW_ROOM + SPACING / 2, STANDING_HEIGHT); !beside.empty()) {
        const SceneObject& object = beside.front().collider->Object();
        text += fmt::format(", beside {} ({})", object, object.Source().ToString());
    }
    if (!doors.empty()) text += fmt::format(". Doors that stop him: {}", fmt::join(doors, ", "));
    throw StepFailure("{}", text);
}

}  // namespace

std::vector<Waypoint> FindWay(const Destination& destination, const Detours& detours) {
    return Search(destination, detours).Run();
}

// The sign of useDirection picks the side: positive is the one the door's forward axis points to,
// negative the other, and 0 allows both. Within 0.1 m of the door's plane neither side counts, so
// with 1 a distance of 0.05 fails.
bool IsOnUsableSide(Door& door, Vec3 feet) {
    constexpr float MARGIN = 0.1f;
    const int useDirection = FieldValue<int>(door, "useDirection");
    const float side = glm::dot(feet - door.GetTransform().Position(), door.GetTransform().Forward());
    return useDirection == 0 || (useDirection > 0 ? side : -side) > MARGIN;
}

}  // namespace com::brantov::vorlune::playtest
