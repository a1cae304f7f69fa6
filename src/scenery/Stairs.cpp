/*
 * Builds straight stairs, or two flights that turn back at a landing, with steps to look at and
 * plain ramps to walk on. OnBuild places the flights, the landing and its railings, and AddFlight
 * makes a flight in either direction. ReturnOffset says how far the second flight lies to the
 * side; Hole uses it too, so that the opening in the floor above matches the stairs.
 */
#include "scenery/Stairs.h"

#include "engine/scene/ComponentType.h"
#include "scenery/Fence.h"

namespace scenery {
namespace {

constexpr float USUAL_RISER = 0.18f;
constexpr float TREAD_THICKNESS = 0.035f;
constexpr float NOSING = 0.025f;
/// Measured straight down from the ramp.
constexpr float WAIST = 0.26f;
constexpr float GAP_BETWEEN_FLIGHTS = 0.2f;
constexpr float THICKEST_SLAB = 0.6f;
constexpr float RAILING_INSET = 0.03f;

/// A side view, with x for z, as a body that is `width` wide.
void AddProfile(Shapes& shapes, Vec3 foot, float heading, std::span<const Vec2> profile, float width) {
    shapes.Place(foot, AngleAxis(-90 * heading, UP)).Extrusion(profile, width);
}

}  // namespace

REGISTER_COMPONENT(Stairs);

void Stairs::Describe(Schema<Stairs>& schema) {
    schema.Field("rise", &Stairs::rise);
    schema.Field("run", &Stairs::run);
    schema.Field("width", &Stairs::width);
    schema.Field("turn", &Stairs::turn);
    schema.Field("railing", &Stairs::railing);
    schema.Field("solid", &Stairs::solid);
    schema.Field("well", &Stairs::well);
    schema.Field("treads", &Stairs::treads);
    schema.Field("body", &Stairs::body);
    schema.Field("rails", &Stairs::rails);
}

void Stairs::OnBuild() {
    // With a turn, each flight climbs half the rise but keeps the full run.
    const float flightRise = turn == Side::None ? rise : rise / 2;
    if (rise <= 0 || width <= 0 || turn == Side::Both) Refuse("Stairs have a rise and a width, and turn to one side");
    if (run <= flightRise) Refuse("Nobody can walk stairs of 45 degrees or more: give them a longer run");

    Piece piece;
    AddFlight(piece, Vec3(0), 1, flightRise);
    if (turn != Side::None) {
        const float offset = ReturnOffset();
        // Spans both flights and the gap between them. With a width of 1 and a turn to the right,
        // the offset is 1.2 and the landing reaches from -0.5 to 1.7.
        const Area landing{
            {{std::min(offset, 0.0f) - width / 2, run}, {std::max(offset, 0.0f) + width / 2, run + width}}};
        const Bounds plate = landing.Between(flightRise - WAIST, flightRise);
        piece.looks.Paint(body).BoxBetween(plate.Min(), plate.Max() - UP * TREAD_THICKNESS);
        piece.looks.Paint(treads).BoxBetween(AtHeight(landing.min, flightRise - TREAD_THICKNESS), plate.Max());
        piece.solidBoxes.push_back(plate);
        // Starts where the first flight ended, moved to the side, and heads back towards z 0.
        AddFlight(piece, {offset, flightRise, run}, -1, flightRise);

        // The line of the railing next to the gap; its sign follows the turn. Negated, it gives
        // the outer side of the first flight.
        const float inner = std::copysign(width / 2 - RAILING_INSET, offset);
        // Left and right are seen by someone climbing, so the side of the turn is the inner one on
        // both flights. A short piece across the gap joins their railings.
        if (railing == turn || railing == Side::Both) {
            AddRailing(piece, {inner, flightRise, run}, {offset - inner, flightRise, run});
        }
        // The outer railing goes round the landing's three open sides, from the first flight to
        // the second.
        if (railing != turn && railing != Side::None) {
            const float back = run + width - RAILING_INSET;
            AddRailing(piece, {-inner, flightRise, run}, {-inner, flightRise, back});
            AddRailing(piece, {-inner, flightRise, back}, {offset + inner, flightRise, back});
            AddRailing(piece, {offset + inner, flightRise, back}, {offset + inner, flightRise, run});
        }
    }
    piece.AttachTo(*this, "Steps");
}

// Starts deep enough below the upper floor to cut through a slab of up to THICKEST_SLAB. Solid
// stairs get no hole, even with `well` set.
std::optional<Bounds> Stairs::Hole() const {
    if (!well || solid) return std::nullopt;
    const float offset = ReturnOffset();
    return Bounds::FromMinMax({std::min(offset, 0.0f) - width / 2, rise - THICKEST_SLAB, 0},
                              {std::max(offset, 0.0f) + width / 2, rise, turn == Side::None ? run : run + width});
}

float Stairs::ReturnOffset() const {
    return turn == Side::None ? 0 : (turn == Side::Left ? -1 : 1) * (width + GAP_BETWEEN_FLIGHTS);
}

void Stairs::AddFlight(Piece& piece, Vec3 foot, float heading, float flightRise) const {
    const int count = Divisions(flightRise, USUAL_RISER);
    const float riser = flightRise / count;
    const float going = run / count;
    // Solid flights reach down to the same depth below the stairs' own origin, wherever they
    // start. Others have an underside parallel to the ramp.
    const float base = solid ? -foot.y - WAIST : -WAIST;
    // Runs from the far end back to the near one, so that it closes an outline whose upper edge
    // runs forwards.
    const std::array underside{Vec2(run, solid ? base : base + flightRise), Vec2(0, base)};

    // The first and the last tread are halves, level with the floors.
    std::vector<Vec2> steps;
    piece.looks.Paint(treads).Place(foot, AngleAxis(heading > 0 ? 0 : 180, UP));
    for (int i = 0; i <= count; ++i) {
        // There is one tread more than risers. With 10 risers over a run of 3, the first goes from
        // 0 to 0.15, the second to 0.45, and the last from 2.85 to 3.
        const float front = std::max(0.0f, (i - 0.5f) * going);
        const float back = std::min(run, (i + 0.5f) * going);
        // The first tread lies 4 mm lower, out of the plane of the floor it starts from.
        const float top = i * riser - (i == 0 ? 0.004f : 0);
        piece.looks.BoxBetween({-width / 2, top - TREAD_THICKNESS, std::max(0.0f, front - NOSING)},
                               {width / 2, top, back});
        steps.insert(steps.end(), {{front, top - TREAD_THICKNESS}, {back, top - TREAD_THICKNESS}});
    }
    steps.insert(steps.end(), underside.begin(), underside.end());
    // Slightly narrower than the treads, so that their ends stand out from its sides.
    AddProfile(piece.looks.Paint(body), foot, heading, steps, width - 0.01f);

    // The ramp passes through the middle of each whole tread and meets the floors at both ends, so
    // there is no step to climb in collisions.
    std::vector<Vec2> ramp{{0, 0}, {run, flightRise}};
    ramp.insert(ramp.end(), underside.begin(), underside.end());
    AddProfile(piece.solid, foot, heading, ramp, width);
    piece.looks.transform = Mat4(1);

    for (const Side side : {Side::Left, Side::Right}) {
        if (railing != side && railing != Side::Both) continue;
        const Vec3 start = foot + RIGHT * heading * (side == Side::Left ? -1.0f : 1.0f) * (width / 2 - RAILING_INSET);
        AddRailing(piece, start, start + Vec3(0, flightRise, run * heading));
    }
}

void Stairs::AddRailing(Piece& piece, Vec3 from, Vec3 to) const {
    Fence::AddStretch(piece, from, to, {.style = FenceStyle::Railing, .finish = rails});
}

}  // namespace scenery
