#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Scene;

/// A spot that its scene names, so that other scenes can put things there: an object written with `place: Name` stands
/// at the place of that name, in any running scene or its own file, and its `at` and `rotate` count from there. There
/// must be exactly one place of a name. Routes walk to a place by its name like to any object.
class Place final : public Component {
public:
    /// The one place of that name among the running scenes and the one being built; throws ContentError at `name`
    /// otherwise.
    static Place& Named(const DataNode& name, const Scene& building);
};

}  // namespace engine
