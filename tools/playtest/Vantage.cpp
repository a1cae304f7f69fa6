/*
 * Finds places for the player to stand, and what to aim at from there, so that he can use, spray
 * or scan a thing. ToReach, ToSpray and ToScan each build a vantage around a judge, which returns
 * an empty string if an aim works and otherwise the reason why not. AimFrom asks it for a pair of
 * feet, and GetDestination wraps that in functions which rate places, where no value means unfit
 * and a lower one is better. GetApproach leaves the judge out, and PlaceOf and PlaceAt serve plain
 * walking. Destinations made by a vantage point back to it, so it has to outlive them.
 */
#include "Vantage.h"

#include "World.h"
#include "engine/physics/Physics.h"
#include "game/characters/NPC.h"
#include "game/player/Constants.h"
#include "game/player/InteractionHandler.h"
#include "game/player/Player.h"
#include "game/world/fire/Extinguisher.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/fire/HeatDetector.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/items/Item.h"

namespace com::brantov::vorlune::playtest {
namespace {

// Metres.
constexpr float EYE_HEIGHT = 1.66f;
// StandsIn also takes this as the height of his waist.
constexpr float CROUCHED_EYE_HEIGHT = 0.91f;
// How far outside a volume's edge he may stand, how far his eye may be off in IsForgiving, and how
// much of the end of a line of sight PlaceBeside ignores.
constexpr float STANDING_SLACK = 0.08f;
// A place this near to one that failed is not tried again.
constexpr float FAILURE_RADIUS = 0.45f;
constexpr float TALKING_DISTANCE = 2;
/// Nearer than this from the eye, he would be pressed against it.
constexpr float NEAREST = 0.45f;
constexpr float SPRAYING_DISTANCE = 3;
constexpr float NEAREST_SPRAYING = 1.5f;
// Tracing a jet goes on to twice this distance from the eye before it is given up.
constexpr float MAX_SPRAYING_DISTANCE = 10;
constexpr float SCANNING_DISTANCE = 2;
constexpr float MAX_SCANNING_DISTANCE = 6;
/// As far as the thermal camera sees.
constexpr float THERMAL_RANGE = 10;
// The farthest that feet may be, measured level, from what he stands beside. Doors use it as the
// clearance from their leaf.
constexpr float BESIDE = 1.2f;
constexpr float MAX_ABOVE_FLOOR = 2.2f;
constexpr float MAX_BELOW_FLOOR = 0.5f;
/// About where the jet of a raised nozzle begins, seen from the eye: within his body, a hand's breadth in front of
/// his face, and not at the muzzle, which is some 45 cm further on.
constexpr Vec3 NOZZLE_OFFSET{0.12f, -0.16f, 0.15f};

/// Of his reach, what a person uses without stretching: he steps closer rather than try at its edge.
constexpr float NATURAL_REACH = 0.8f;
/// Of the reach, where he likes to stand.
constexpr float NATURAL_STANCE = 0.6f;
/// How far a person's cross-hair strays from where he means it to be. A target must forgive that.
constexpr float AIM_SLACK = 1.5f;  // degrees
/// The upward part of the steepest view.
constexpr float MAX_SLOPE = 0.975f;

// In metres of walking.
constexpr float DRAWBACK_PER_METRE = 2;
// Charged for any change of stance, standing up included. It weighs as much as 1.5 m of distance.
constexpr float DRAWBACK_CROUCHED = 3;
constexpr float DRAWBACK_HIDDEN = 15;

Ray RayTo(Vec3 from, Vec3 to) {
    return {from, Normalized(to - from)};
}

/// Nothing solid lies between the two, but for what is right at the point or belongs to `object`.
bool IsInView(Vec3 eye, Vec3 point, Ref<SceneObject> object, float margin) {
    Physics::Hits hits;
    // The ray ends short of the point by the margin, and has no length if the eye is nearer than
    // that.
    const float distance = std::max(glm::distance(eye, point) - margin, 0.0f);
    const int count = Physics::RaycastAll(RayTo(eye, point), distance, hits, LayerMask::Of({"Default", "Interactive"}));
    return std::ranges::all_of(std::span(hits).first(count), [&](const RaycastHit& hit) {
        return hit.collider->IsTrigger() || (object && hit.collider->GetTransform().IsWithin(object->GetTransform()));
    });
}

bool StandsIn(const SceneObject& volume, Vec3 feet) {
    const Vec3 waist = feet + UP * CROUCHED_EYE_HEIGHT;
    return std::ranges::any_of(volume.GetComponents<Collider>(), [&](const Ref<Collider>& collider) {
        const Vec3 offset = collider->ClosestPoint(waist) - waist;
        return glm::length(Flattened(offset)) < STANDING_SLACK && std::abs(offset.y) < CROUCHED_EYE_HEIGHT - 0.2f;
    });
}

// The chest is halfway between the two eye heights, at 1.285 m, so the distance is the same
// whether he stands or crouches.
float DistanceFromChest(const Bounds& bounds, Vec3 feet) {
    const Vec3 chest = feet + UP * (EYE_HEIGHT + CROUCHED_EYE_HEIGHT) / 2.0f;
    return glm::distance(chest, bounds.ClosestPoint(chest));
}

/// How far a floor is from being the one over which those bounds are.
float HeightOff(const Bounds& bounds, Vec3 feet) {
    // For a thing between 3 and 4 m up, feet at 0 are 0.8 m off and feet at 5 are 0.5 m off.
    // Anything from 0.8 to 4.5 gives 0.
    return std::max({bounds.Min().y - MAX_ABOVE_FLOOR - feet.y, feet.y - MAX_BELOW_FLOOR - bounds.Max().y, 0.0f});
}

// The distance is 0 anywhere within `bestDistance` on the right floor. Beyond that a place still
// does up to BESIDE, but at a rising cost, and only if a standing person sees the nearest point of
// the bounds.
Destination PlaceBeside(Bounds bounds, Ref<SceneObject> object, std::string description, float bestDistance) {
    const auto across = [=](Vec3 feet) { return glm::length(Flattened(bounds.ClosestPoint(feet) - feet)); };
    const auto distance = [=](Vec3 feet) {
        return std::max(across(feet) - bestDistance, 0.0f) + HeightOff(bounds, feet);
    };
    const auto drawback = [=](Vec3 feet) -> std::optional<float> {
        if (across(feet) > BESIDE || HeightOff(bounds, feet) > 0) return std::nullopt;
        const Vec3 eye = feet + UP * EYE_HEIGHT;
        if (!IsInView(eye, bounds.ClosestPoint(eye), object, STANDING_SLACK)) return std::nullopt;
        // With a best distance of 0.9 m, feet 1.1 m away cost 0.2 * 4 * 2 = 1.6.
        return distance(feet) * 4 * DRAWBACK_PER_METRE;
    };
    return {std::move(description), distance, drawback};
}

/// Within reach and comfortably so, or why not.
std::string JudgeDistance(float distance, float reach) {
    // An empty answer means good. For a reach of 2 m, that is from 0.45 to 1.6 m.
    if (distance < NEAREST) return fmt::format("at {:.2f} m he would be pressed against it", distance);
    if (distance <= NATURAL_REACH * reach) return "";
    return fmt::format("it is {:.2f} m away, {} its reach of {:.2f} m", distance,
                       distance > reach ? "beyond" : "at the edge of", reach);
}

}  // namespace

Vantage::Vantage(SceneObject& object, Sight::Shows shows, std::string description, float bestDistance,
                 float maxDistance, bool byMeshes)
    : object(object),
      sight(object, std::move(shows), byMeshes),
      description(std::move(description)),
      bestDistance(bestDistance),
      maxDistance(maxDistance) {}

// The player's own interaction handler decides what the cross-hair names, with the mask he uses,
// so a thing in front of the target counts against a place. A target with no distance of its own
// gets the general one.
Vantage Vantage::ToReach(Component& component) {
    const Ref<IInteractiveObject> target = Ref(component).As<IInteractiveObject>();
    const Ref<PointOfInterest> point = target.As<PointOfInterest>();
    const float reach =
        target->InteractDistance() > 0 ? target->InteractDistance() : Constants::INTERACT_RAYCAST_DISTANCE;
    const auto mask = FieldValue<LayerMask>(ThePlayer(), "interactionRaycastLayer");
    // Without a mesh of its own, it shows itself where the cross-hair names it.
    Sight::Shows named = [target, mask](const Ray& ray) -> std::optional<float> {
        const auto [seen, distance] = ThePlayer().GetInteractionHandler().FindNearestInteractiveObject(ray, mask);
        return seen && seen == target ? std::optional(distance) : std::nullopt;
    };
    // He likes to stand at 0.6 of the reach, but no farther than 2 m: a reach of 3 m gives 1.8,
    // and one of 4 m gives 2. The outer limit is twice the reach because the judge below stretches
    // it by up to that much on a steep view.
    Vantage vantage(component.Object(), std::move(named),
                    fmt::format("a place from which the cross-hair reaches {}", component),
                    std::min(NATURAL_STANCE * reach, TALKING_DISTANCE), point ? reach : 2 * reach);

    vantage.judge = [=, isFixedReach = static_cast<bool>(point)](Vec3 eye, Vec3 aim) -> std::string {
        const Ray view = RayTo(eye, aim);
        const auto [seen, distance] = ThePlayer().GetInteractionHandler().FindNearestInteractiveObject(view, mask);
        if (!seen) return fmt::format("the cross-hair names nothing there: it meets {}", DescribeFirstHit(view, mask));
        if (seen != target) return fmt::format("the cross-hair names {} in front of it", seen.As<Component>());
        // Except for a point of interest, the reach grows with the slope of the view: looking 30
        // degrees down, the direction's y is -0.5 and 2 m become 3.
        return JudgeDistance(distance, isFixedReach ? reach : reach * (1 + std::abs(view.direction.y)));
    };
    if (const Ref<Door> door = target.As<Door>()) {
        vantage.allowsStanding = [door](Vec3 feet) { return IsOnUsableSide(*door, feet); };
        // Clear of the leaf as it swings, where there is room.
        vantage.drawback = [door](Vec3 feet) {
            // Feet 0.7 m from the middle of the leaf cost 4 * 0.5 = 2, and from 1.2 m on nothing.
            return 4 * std::max(BESIDE - glm::length(Flattened(BoundsOf(door->Object()).center - feet)), 0.0f);
        };
    }
    for (const Ref<LevelTrigger>& inside : FieldValues<Ref<LevelTrigger>>(component, "requiredInside")) {
        if (!inside) continue;
        vantage.allowsStanding = [inside](Vec3 feet) { return StandsIn(inside->Object(), feet); };
        vantage.description += fmt::format(", inside {}", inside);
    }
    return vantage;
}

Vantage Vantage::ToSpray(FlammableObject& fire, Extinguisher& extinguisher) {
    // A fire is its flames, whatever burns beneath them.
    Vantage vantage(fire.Object(), ShowsByColliders(fire.Object()),
                    fmt::format("a place from which the jet gets to {}", fire), SPRAYING_DISTANCE,
                    MAX_SPRAYING_DISTANCE, false);
    // Speed, gravity and mask are read from the extinguisher itself, so that the traced jet
    // follows its settings.
    const auto mask = FieldValue<LayerMask>(extinguisher, "layerMask");
    const auto speed = FieldValue<float>(extinguisher, "speed");
    const Vec3 gravity = GRAVITY * FieldValue<float>(extinguisher, "gravityModifier");

    // Follows the jet from the nozzle in short steps until it meets something that stops water,
    // and accepts the aim only if that belongs to this fire.
    vantage.judge = [=, fire = Ref(fire), extinguisher = Ref(extinguisher)](Vec3 eye, Vec3 aim) -> std::string {
        constexpr float STEP_TIME = Constants::EXTINGUISHER_WATER_HIT_TEST_DELTA_TIME;
        const float distance = glm::distance(eye, aim);
        if (distance < NEAREST_SPRAYING) return fmt::format("at {:.2f} m he would stand in the fire", distance);
        if (distance > MAX_SPRAYING_DISTANCE) return fmt::format("at {:.2f} m the fire is too far away", distance);
        // The offset turns with the view, so the nozzle moves when he looks up or down. The jet
        // has to start there and not at the eye.
        Vec3 position = eye + LookRotation(aim - eye) * NOZZLE_OFFSET;
        const std::optional<Vec3> direction = JetDirection(*extinguisher, position, aim);
        if (!direction) return "the jet does not carry that far";
        // Without this, a nozzle beyond a thin wall would spray from its far side.
        if (!IsInView(eye, position, {}, 0)) return "the nozzle would be in the wall";
        for (Vec3 velocity = *direction * speed; glm::distance(eye, position) < 2 * MAX_SPRAYING_DISTANCE;) {
            // Gravity is added before the move. JetDirection reckons with this order, so the two
            // have to change together.
            velocity += gravity * STEP_TIME;
            Physics::Hits hits;
            const auto found = std::span(hits).first(Physics::SphereCastAll(
                {position, Normalized(velocity)}, Constants::EXTINGUISHER_INTERSECTION_TEST_RADIUS,
                glm::length(velocity) * STEP_TIME, hits, mask));
            // Hits that let water through are skipped, and don't end the jet.
            const auto stops = std::ranges::find_if(
                found, [](const RaycastHit& hit) { return Extinguisher::StopsWater(*hit.collider); });
            if (stops != found.end()) {
                const RaycastHit& hit = *stops;
                // The collider is traced to its fire, so any collider that leads to the same one
                // will do.
                if (FlammableObject::Get(*hit.collider) == fire) return "";
                return fmt::format("the jet meets {} ({}) first", hit.collider,
                                   hit.collider->Object().Source().ToString());
            }
            position += velocity * STEP_TIME;
        }
        return "the jet falls short";
    };
    return vantage;
}

Vantage Vantage::ToScan(SceneObject& object, Item& held) {
    Vantage vantage(object, ShowsByColliders(object), fmt::format("a place from which {} sees {}", held, object),
                    SCANNING_DISTANCE, MAX_SCANNING_DISTANCE);
    const Ref<HeatDetector> detector = held.GetComponent<HeatDetector>();
    // Something held without a detector is tried against all layers.
    const LayerMask mask = detector ? FieldValue<LayerMask>(*detector, "layerMask") : LayerMask::All();
    // The camera's ray sees through everything, and tells all that it passes.
    vantage.judge = [=, object = Ref(object)](Vec3 eye, Vec3 aim) -> std::string {
        const float distance = glm::distance(eye, aim);
        if (distance < NEAREST) return fmt::format("at {:.2f} m he would be pressed against it", distance);
        if (distance > MAX_SCANNING_DISTANCE) return fmt::format("at {:.2f} m it is too far away", distance);
        Physics::Hits hits;
        const int count = Physics::RaycastAll(RayTo(eye, aim), THERMAL_RANGE, hits, mask);
        // It is enough that the object is among the hits; it needn't be the first.
        const bool sees = std::ranges::any_of(std::span(hits).first(count), [&](const RaycastHit& hit) {
            return object && hit.collider->GetTransform().IsWithin(object->GetTransform());
        });
        return sees ? "" : fmt::format("the ray of {} misses its colliders", object);
    };
    // A wall doesn't rule a place out, as the ray passes through it, but costs 15, as much as 7.5
    // m of distance. So he scans through walls only where no open view is cheaper.
    vantage.drawback = [object = Ref(object)](Vec3 feet) {
        const Vec3 eye = feet + UP * EYE_HEIGHT;
        const Bounds bounds = BoundsOf(*object);
        return IsInView(eye, bounds.ClosestPoint(eye), object, FAILURE_RADIUS) ? 0 : DRAWBACK_HIDDEN;
    };
    return vantage;
}

// With `slack`, the aim must also survive the small errors of IsForgiving. Without it, one working
// line is enough.
std::optional<Vantage::Aim> Vantage::AimFrom(Vec3 feet, bool slack) const {
    if (!allowsStanding(feet)) return std::nullopt;
    const bool isCrouchedNow = ThePlayer().IsCrouching();
    // The present stance comes first, so he changes it only if that one fails.
    for (const bool isCrouched : {isCrouchedNow, !isCrouchedNow}) {
        const Vec3 eye = feet + UP * (isCrouched ? CROUCHED_EYE_HEIGHT : EYE_HEIGHT);
        const std::optional<Vec3> point = sight.MiddleSeenFrom(eye);
        if (!point) continue;
        const Vec3 view = Normalized(*point - eye);
        // The limit is a view about 77 degrees up or down. It also keeps the view from running
        // along UP, where the cross product in IsForgiving would have no direction.
        if (std::abs(view.y) > MAX_SLOPE || !judge(eye, *point).empty()) continue;
        if (!slack || IsForgiving(eye, *point)) return Aim{*point, isCrouched};
    }
    return std::nullopt;
}

// Judges six variations: the eye moved 8 cm to either side, and the point moved left, right, up
// and down. The point moves by 1.5 degrees as seen from the eye, which is about 5 cm at 2 m.
bool Vantage::IsForgiving(Vec3 eye, Vec3 point) const {
    const Vec3 view = point - eye;
    const Vec3 right = Normalized(glm::cross(UP, view));
    const float wobble = Tan(AIM_SLACK * DEG_TO_RAD) * glm::length(view);
    return std::ranges::all_of(std::array{right, -right}, [&](Vec3 side) {
        // Side and view are perpendicular, so their cross product is up for one side and down for
        // the other.
        return judge(eye + side * STANDING_SLACK, point).empty() && judge(eye, point + side * wobble).empty() &&
               judge(eye, point + glm::cross(side, Normalized(view)) * wobble).empty();
    });
}

// The bounds are taken now. If the object moves, a new destination has to be asked for.
Destination Vantage::GetDestination() const {
    const auto distance = [this, bounds = BoundsOf(*object)](Vec3 feet) {
        return std::max(DistanceFromChest(bounds, feet) - bestDistance, 0.0f);
    };
    const auto rate = [this, distance](Vec3 feet) -> std::optional<float> {
        // Both sides are measured beyond the best distance, so this refuses what is farther than
        // `maxDistance`. The cheap tests come first, as AimFrom casts many rays.
        if (distance(feet) > maxDistance - bestDistance) return std::nullopt;
        const auto isNear = [feet](Vec3 failure) { return glm::distance(failure, feet) < FAILURE_RADIUS; };
        const std::optional<Aim> aim = std::ranges::any_of(failures, isNear) ? std::nullopt : AimFrom(feet, true);
        if (!aim) return std::nullopt;
        const float stance = aim->isCrouched != ThePlayer().IsCrouching() ? DRAWBACK_CROUCHED : 0;
        // Half a metre beyond the best distance with a change of stance costs 0.5 * 2 + 3 = 4,
        // plus the vantage's own drawback.
        return distance(feet) * DRAWBACK_PER_METRE + stance + drawback(feet);
    };
    return {description, distance, rate};
}

// Asks only that some of the object is seen in his present stance, and neither judges an aim nor
// looks at earlier failures. Here being too near counts as much as being too far, so he ends up
// about at the best distance.
Destination Vantage::GetApproach() const {
    const auto distance = [this, bounds = BoundsOf(*object)](Vec3 feet) {
        return std::abs(DistanceFromChest(bounds, feet) - bestDistance);
    };
    const auto rate = [this, distance](Vec3 feet) -> std::optional<float> {
        if (distance(feet) > maxDistance - bestDistance || !allowsStanding(feet)) return std::nullopt;
        if (!sight.MiddleSeenFrom(feet + UP * (ThePlayer().IsCrouching() ? CROUCHED_EYE_HEIGHT : EYE_HEIGHT)))
            return std::nullopt;
        return distance(feet) * DRAWBACK_PER_METRE + drawback(feet);
    };
    return {fmt::format("a place in front of {}", *object), distance, rate};
}

// A trigger on the layer "Trigger" is something to walk into, and its middle is the goal. Anything
// else is solid or a mere mark, and he stops beside it.
Destination PlaceOf(SceneObject& object) {
    const Bounds bounds = BoundsOf(object);
    const std::vector<Ref<Collider>> colliders = LiveColliders(object);
    const bool isVolume =
        !colliders.empty() && colliders.front()->IsTrigger() && object.GetLayer() == Layer::Named("Trigger");
    // Something without size is walked up to as closely as possible; otherwise 0.9 m is near
    // enough.
    if (!isVolume) return PlaceBeside(bounds, object, object.Name(), bounds.extents == Vec3(0) ? 0 : BESIDE * 0.75f);

    const auto distance = [bounds](Vec3 feet) {
        return glm::length(Flattened(bounds.center - feet)) + HeightOff(bounds, feet);
    };
    const auto drawback = [distance, volume = Ref(object)](Vec3 feet) -> std::optional<float> {
        if (volume && !StandsIn(*volume, feet)) return std::nullopt;
        return distance(feet) * DRAWBACK_PER_METRE;
    };
    return {fmt::format("the inside of {}", object), distance, drawback};
}

// There is no object to exempt, so whatever solid thing hides the point from a standing person
// rules the place out.
Destination PlaceAt(Vec3 point) {
    return PlaceBeside({point}, {}, ToText(point), 0);
}

// Raising the aim lengthens the flight, which deepens the fall, so the two are refined in turn
// until the aim moves by less than 5 cm. No value if six rounds don't settle it, which ToSpray
// takes as out of range.
std::optional<Vec3> JetDirection(Extinguisher& extinguisher, Vec3 nozzle, Vec3 point) {
    constexpr int REFINEMENTS = 6;
    constexpr float TOLERANCE = 0.05f;
    const auto speed = FieldValue<float>(extinguisher, "speed");
    const Vec3 gravity = GRAVITY * FieldValue<float>(extinguisher, "gravityModifier");
    // Aim as far above the point as the jet falls on its way. It is traced in steps, which makes it fall a little more.
    Vec3 raised = point;
    for (int i = 0; i < REFINEMENTS; ++i) {
        const float time = glm::distance(nozzle, raised) / speed;
        // Falling in steps adds one step to the time: with steps of 0.1 s, a flight of 1 s falls 1
        // * 1.1 / 2 = 0.55 times gravity, not 0.5.
        const Vec3 next = point - gravity * time * (time + Constants::EXTINGUISHER_WATER_HIT_TEST_DELTA_TIME) / 2.0f;
        // Compares the old aim with the new one and keeps the new. At speed 10 and gravity 10, a
        // level target 5 m away is raised by about 1.25, 1.33 and 1.34 m, leaving the extra step
        // aside, and the third round returns.
        if (glm::distance(std::exchange(raised, next), next) < TOLERANCE) return Normalized(raised - nozzle);
    }
    return std::nullopt;
}

}  // namespace com::brantov::vorlune::playtest
