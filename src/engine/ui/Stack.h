#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/ui/Placement.h"

namespace engine {

class Canvas;
class SceneObject;

/// The objects of all enabled canvases as they lie on the screen, back to front. It is a snapshot: take a new one
/// after any handler has run.
class Stack {
public:
    struct Sheet {
        SceneObject* object = nullptr;
        Placement placement;
        Vec4 tint{1};  ///< of the groups and controls that it is in
        bool letsFingersThrough = false;
        int order = 0;
        int sequence = 0;
    };

    /// The `hovered` control, if any, looks lighter.
    void Take(const Registry<Canvas>& canvases, const SceneObject* hovered = nullptr);

    std::span<const Sheet> Sheets() const { return sheets; }
    const Sheet* Find(const SceneObject& object) const;
    SceneObject* HitTest(Vec2 pixel) const;
    std::optional<Vec2> FindPressPoint(const Sheet& sheet) const;

private:
    void Add(Sheet sheet, const SceneObject* hovered);

    std::vector<Sheet> sheets;
};

}  // namespace engine
