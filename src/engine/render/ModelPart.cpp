/*
 * Turns a part read from a file into triangles in a MeshBuilder. FromData fills the part and has
 * Fault check it, and the rest of the code leans on those checks. AddTo settles the style, lists
 * the places where the part appears and calls AddShape for each, which calls AddTo for the parts
 * of a group, so transforms and styles run down the tree. A point meets the axis turn first, then
 * scale, rotation and position, then repeats, mirrors and the parent.
 */
#include "engine/render/ModelPart.h"

#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

constexpr int MAX_REPEATS = 2000;
constexpr int MAX_SIDES = 96;
/// Boxes of at least this thickness get this bevel unless they name their own.
constexpr float BEVELLED_FROM = 0.04f;
constexpr float USUAL_BEVEL = 0.008f;

/// From one number or N.
template <int N>
glm::vec<N, float> Spread(const std::vector<float>& numbers) {
    // No numbers give 1 in every place, one number fills them all, and further ones replace the
    // rest: {2} becomes (2, 2, 2). The list may hold at most N, which Fault ensures for scale,
    // taper and sphere.
    glm::vec<N, float> result(numbers.empty() ? 1 : numbers.front());
    for (int i = 1; i < std::ssize(numbers); ++i) result[i] = numbers[i];
    return result;
}

/// Enough for a circle of that size to look round.
int SidesFor(float radius) {
    // A limit belongs to the next step up, so a radius of exactly 0.2 gets 16 sides.
    return radius < 0.015f ? 6 : radius < 0.05f ? 8 : radius < 0.2f ? 12 : radius < 1 ? 16 : 20;
}

float UsualBevel(Vec3 size) {
    // `between` may name its corners in either order, which makes sizes negative.
    size = glm::abs(size);
    return std::min({size.x, size.y, size.z}) >= BEVELLED_FROM ? USUAL_BEVEL : 0;
}

/// The line with each corner cut by a curve that starts up to `reach` before it.
template <class Point>
std::vector<Point> Rounded(const std::vector<Point>& points, float reach, bool isClosed) {
    constexpr int STEPS = 3;
    if (reach <= 0) return points;
    const std::size_t count = points.size();
    std::vector<Point> rounded;
    for (std::size_t i = 0; i < count; ++i) {
        const Point corner = points[i];
        if (!isClosed && (i == 0 || i + 1 == count)) {
            rounded.push_back(corner);
            continue;
        }
        const auto towards = [&](Point other) {
            // Stopping at 0.48 of the side keeps the cuts at its two ends apart: on a side 0.1
            // long, a reach of 0.1 becomes 0.048.
            return corner + Normalized(other - corner) * std::min(reach, glm::distance(corner, other) * 0.48f);
        };
        const Point from = towards(points[(i + count - 1) % count]);
        const Point to = towards(points[(i + 1) % count]);
        for (int step = 0; step <= STEPS; ++step) {
            const float t = static_cast<float>(step) / STEPS;
            // A quadratic curve from `from` to `to`, pulled towards the corner. Each corner
            // becomes four points.
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return rounded;
}

std::vector<Vec2> Circle(float distance, float radius) {
    constexpr int STEPS = 10;
    std::vector<Vec2> circle;
    for (int i = 0; i <= STEPS; ++i) {
        // The modulo makes the last point equal the first exactly, so the ring closes without a
        // gap. The outer side runs upwards, as Lathe wants it.
        const float angle = 2 * PI * (i % STEPS) / STEPS;
        circle.emplace_back(distance + radius * std::cos(angle), radius * std::sin(angle));
    }
    return circle;
}

}  // namespace

void ModelPart::Repeat::Describe(Schema<Repeat>& schema) {
    schema.Field("count", &Repeat::count).Required();
    schema.Field("step", &Repeat::step);
    schema.Field("turn", &Repeat::turn);
}

void ModelPart::Describe(Schema<ModelPart>& schema) {
    schema.Field("parts", &ModelPart::parts);
    schema.Field("box", &ModelPart::box);
    schema.Field("between", &ModelPart::between);
    schema.Field("cylinder", &ModelPart::cylinder);
    schema.Field("cone", &ModelPart::cone);
    schema.Field("capsule", &ModelPart::capsule);
    schema.Field("torus", &ModelPart::torus);
    schema.Field("quad", &ModelPart::quad);
    schema.Field("sphere", &ModelPart::sphere);
    schema.Field("lathe", &ModelPart::lathe);
    schema.Field("extrude", &ModelPart::extrude);
    schema.Field("tube", &ModelPart::tube);
    schema.Field("polygon", &ModelPart::polygon);
    schema.Field("depth", &ModelPart::depth);
    schema.Field("radius", &ModelPart::radius);
    schema.Field("bend", &ModelPart::bend);
    schema.Field("arc", &ModelPart::arc);
    schema.Field("rough", &ModelPart::rough);
    schema.Field("seed", &ModelPart::seed);
    schema.Field("taper", &ModelPart::taper);
    schema.Field("shear", &ModelPart::shear);
    schema.Field("axis", &ModelPart::axis);
    schema.Field("turnPattern", &ModelPart::turnPattern);
    schema.Field("at", &ModelPart::at);
    schema.Field("on", &ModelPart::on);
    schema.Field("rotate", &ModelPart::rotate);
    schema.Field("scale", &ModelPart::scale);
    schema.Field("mirror", &ModelPart::mirror);
    schema.Field("repeat", &ModelPart::repeat);
    schema.Field("copies", &ModelPart::copies);
    schema.Field("color", &ModelPart::color);
    schema.Field("surface", &ModelPart::surface);
    schema.Field("bevel", &ModelPart::bevel);
    schema.Field("sides", &ModelPart::sides);
    schema.Field("faceted", &ModelPart::faceted);
    schema.Field("tint", &ModelPart::tint);
}

ModelPart ModelPart::FromData(const DataNode& node, const ReadContext& context) {
    ModelPart part;
    ReadRecord(part, node, context);
    if (const char* fault = part.Fault()) node.Refuse(fault);
    // `at` has a default, so only the node can tell whether it was written.
    if (part.on && node.Find("at")) node.Refuse("A part is placed by `at` or by `on`, not by both");
    return part;
}

// The messages spell out MAX_REPEATS and MAX_SIDES, so they must change together. A part without a
// shape passes and adds nothing.
const char* ModelPart::Fault() const {
    const int shapes = !parts.empty() + box.has_value() + between.has_value() + cylinder.has_value() +
                       cone.has_value() + capsule.has_value() + torus.has_value() + quad.has_value() + !sphere.empty() +
                       !lathe.empty() + !extrude.empty() + !tube.empty() + !polygon.empty();
    if (shapes > 1) return "A part is one shape, or a group of `parts`";
    if (sphere.size() == 2 || sphere.size() > 3) return "A sphere takes one radius or three";
    if (scale.size() == 2 || scale.size() > 3) return "A scale is one number or three";
    if (std::ranges::count(scale, 0.0f) > 0) return "A scale can't be 0";
    if (taper.size() > 2) return "A taper is one number or two";
    if (depth < 0) return "A depth can't be negative";
    if (lathe.size() == 1 || tube.size() == 1) return "A lathe or tube needs at least two points";
    for (const std::size_t corners : {extrude.size(), polygon.size()}) {
        if (corners == 1 || corners == 2) return "An outline needs at least three points";
    }
    if (axis.size() > 1 || axis.find_first_not_of("xyz") != std::string::npos) return "An axis is x, y or z";
    // AddTo turns each letter into a matrix column, so any other letter would index outside the
    // matrix.
    if (mirror.size() > 3 || mirror.find_first_not_of("xyz") != std::string::npos) {
        return "A mirror names axes, such as x or xz";
    }
    if (repeat.count < 0 || repeat.count > MAX_REPEATS) return "A repeat's count lies between 0 and 2000";
    if (sides && (*sides < 1 || *sides > MAX_SIDES)) return "A shape has between 1 and 96 sides";
    return nullptr;
}

// Model asks this of its root. Once any part sets `tint`, parts that neither set nor inherit it go
// untinted; if none does, tint is the default throughout.
bool ModelPart::AsksForTint() const {
    return tint.value_or(false) || std::ranges::any_of(parts, &ModelPart::AsksForTint);
}

void ModelPart::AddTo(MeshBuilder& builder, const Mat4& parent, Style style) const {
    // Bevel and sides stay unset if neither the part nor its group names them, since their
    // defaults depend on the size that AddShape sees.
    style = {color.value_or(style.color), surface.value_or(style.surface), bevel ? bevel : style.bevel,
             sides ? sides : style.sides, faceted.value_or(style.faceted), tint.value_or(style.tint)};
    // This hides a whole group, even parts with colours of their own.
    if (style.color.a == 0) return;

    const Mat4 placement = Placement(style);
    std::vector<Mat4> places;
    for (const Vec3 offset : copies.empty() ? std::vector{Vec3(0)} : copies) {
        Quat turn = NO_ROTATION;
        // The turn acts on the part once it is placed, so a part at (1, 0, 0) with a quarter turn
        // about y and a count of 4 forms a ring. The steps themselves aren't turned.
        for (int i = 0; i < repeat.count; ++i, turn = repeat.turn * turn) {
            places.push_back(Compose(offset + repeat.step * static_cast<float>(i), turn) * placement);
        }
    }
    for (const char letter : mirror) {
        Mat4 flip(1);
        flip[letter - 'x'] *= -1;
        // Each letter doubles what is there, so `xz` makes 12 places out of 3. The count is fixed
        // first, or the loop would mirror its own images without end.
        for (std::size_t i = 0, count = places.size(); i < count; ++i) places.push_back(flip * places[i]);
    }
    for (const Mat4& place : places) AddShape(builder, parent * place, style);
}

Mat4 ModelPart::Placement(const Style& style) const {
    Mat4 placement = Compose(on.value_or(at), rotate, Spread<3>(scale));
    if (on) {
        // Measures the part turned and scaled but not yet moved, then sets its lowest point at the
        // height of `on`: a box 2 high reaches down to -1, so it rises by 1. The trial's tolerance
        // is 0, so coarse meshes sit as high as the full one.
        MeshBuilder trial;
        AddShape(trial, Compose(Vec3(0), rotate, Spread<3>(scale)), style);
        placement[3].y -= trial.Build()->GetBounds().Min().y;
    }
    return placement;
}

// The columns say where the shape's own x, y and z go. Quads face along z and extrusions are thick
// along it, so `z` leaves them as they are; the rest, groups included, stand along y.
Mat4 ModelPart::AxisTurn() const {
    const auto basis = [](Vec3 x, Vec3 y, Vec3 z) { return Mat4(Mat3(x, y, z)); };
    if (quad) return axis == "x" ? basis(FORWARD, UP, -RIGHT) : axis == "y" ? basis(RIGHT, FORWARD, -UP) : Mat4(1);
    if (!extrude.empty()) {
        return axis == "x" ? basis(FORWARD, UP, RIGHT) : axis == "y" ? basis(RIGHT, FORWARD, UP) : Mat4(1);
    }
    return axis == "x" ? basis(FORWARD, RIGHT, UP) : axis == "z" ? basis(-RIGHT, FORWARD, UP) : Mat4(1);
}

void ModelPart::AddShape(MeshBuilder& builder, const Mat4& place, const Style& style) const {
    // All parts share the builder, so each sets its place and paint afresh.
    builder.transform = place * AxisTurn();
    builder.Paint(style.color, style.surface);
    builder.takesTint = style.tint;
    builder.isFaceted = style.faceted;
    builder.turnsPattern = turnPattern;
    // Sizes are taken before `scale`: a cylinder of radius 0.1 scaled by 10 still asks for 12
    // sides.
    const auto sidesFor = [&](float size) { return style.sides.value_or(SidesFor(size)); };
    const Vec2 narrowing = Spread<2>(taper);

    if (box) {
        builder.Box(*box, style.bevel.value_or(UsualBevel(*box)), narrowing, shear);
    } else if (between) {
        const auto [from, to] = *between;
        // From (0, 0, 0) to (2, 1, 4) the centre is (1, 0.5, 2), measured along the turned axes.
        builder.transform *= Compose((from + to) * 0.5f, NO_ROTATION);
        builder.Box(to - from, style.bevel.value_or(UsualBevel(to - from)), narrowing, shear);
    } else if (cylinder) {
        builder.Cylinder(cylinder->x, cylinder->x * narrowing.x, cylinder->y, sidesFor(cylinder->x),
                         style.bevel.value_or(0));
    } else if (cone) {
        builder.Cylinder(cone->x, 0, cone->y, sidesFor(cone->x));
    } else if (capsule) {
        builder.Capsule(capsule->x, capsule->y, sidesFor(capsule->x));
    } else if (torus) {
        // The doubled radius earns the ring more sides: 0.15 counts as 0.3 and gets 16, not 12.
        builder.Lathe(Circle(torus->x, torus->y), sidesFor(torus->x * 2), arc);
    } else if (quad) {
        builder.Quad(*quad);
    } else if (!sphere.empty()) {
        // The cap of 14 holds for the default alone; `sides` may exceed it.
        builder.Sphere(Spread<3>(sphere), style.sides.value_or(std::min(SidesFor(std::ranges::max(sphere)), 14)), rough,
                       seed);
    } else if (!lathe.empty()) {
        const float widest = std::ranges::max(lathe, {}, [](Vec2 p) { return p.x; }).x;
        builder.Lathe(Rounded(lathe, bend, false), sidesFor(widest), arc);
    } else if (!extrude.empty()) {
        builder.Extrusion(Rounded(extrude, bend, true), depth, style.bevel.value_or(0), narrowing.x);
    } else if (!tube.empty()) {
        // Tubes make do with fewer sides: a radius of 0.02 counts as 0.012 and gets 6, not 8.
        builder.Tube(Rounded(tube, bend, false), radius, style.sides.value_or(SidesFor(radius * 0.6f)));
    } else if (!polygon.empty()) {
        builder.Polygon(polygon);
    }
    for (const ModelPart& part : parts) part.AddTo(builder, place * AxisTurn(), style);
}

}  // namespace engine
