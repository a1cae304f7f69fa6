#pragma once

#include <array>
#include <vector>

#include "engine/render/Frustum.h"
#include "engine/scene/Component.h"

namespace engine {

class Renderer;

/// A space walled in all round but for its mouths, such as a tunnel's tube. While the eye is within it, what lies
/// wholly outside is drawn only where a mouth that is in view shows it. Builders fill it in; all is in its object's
/// space.
class Enclosure final : public Component {
public:
    /// An opening in the walls, seen from outside as the rectangle `center ± right ± up`; it faces `right × up`.
    struct Mouth {
        Vec3 center{0};
        Vec3 right{0};
        Vec3 up{0};
        /// A leaf of the door that fills it, and where it stands while shut, in this space.
        struct Cover {
            Ref<Renderer> leaf;
            Mat4 shut{1};
        };

        /// While every one of them is drawn, solid all through and shut, the mouth shows nothing.
        std::vector<Cover> covers;

        bool IsShut(const Mat4& toWorld) const;
    };

    /// Each takes the cube from -1 to 1 to a part of the space, walls and all; together they hold it.
    std::vector<Mat4> spaces;
    std::vector<Mouth> mouths;
    /// Within this of a mouth, in metres, the eye may look out through it at any angle, so nothing is left out there.
    float mouthReach = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// What the eye may see of the world from where it is, for the enclosure that holds it. Where a mouth opens into
/// another enclosure, such as the room next door, what lies beyond that one is seen only through its own mouths in
/// turn.
class EnclosedSight {
public:
    /// Walks the enclosures that are switched on.
    EnclosedSight(Vec3 eye, const Frustum& frustum);

    /// False where the box lies wholly outside the enclosure round the eye and is seen through none of its mouths.
    bool MayShow(const Bounds& box) const;

private:
    /// What lines of sight through one or more mouths reach: the side of each mouth's edge planes and its own plane
    /// that lies beyond, and the enclosure that they end in, if any.
    struct View {
        std::vector<Vec4> planes;
        /// World to the cube of each part of that enclosure's space; empty for the open world.
        std::vector<Mat4> within;
    };

    bool Holds(const Enclosure& enclosure, Vec3 eye, const Frustum& frustum);
    /// Adds the views through the open mouths of `enclosure` that lie within `through`, and on beyond them.
    void LookThrough(const Enclosure& enclosure, const std::vector<Vec4>& through, Vec3 eye, const Frustum& frustum,
                     int depth);

    /// World to the cube of each part of the space round the eye; empty where the eye is in none, or where it stands in
    /// a mouth and could see anything.
    std::vector<Mat4> around;
    std::vector<View> views;
};

}  // namespace engine
