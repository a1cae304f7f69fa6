#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace engine {

class Painter;
class UiRect;

/// Something drawn in its object's rectangle. SetEnabled(false) hides it and leaves the children.
class Graphic : public Component {
public:
    static void Describe(Schema<Graphic>& schema);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// The colour's own.
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    /// Keeps fingers from what lies beneath. Controls need not set it: a pointer handler is hit anyway.
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

    UiRect& GetRect() const;
    virtual void Paint(Painter& painter, const Rect& rect) const = 0;

private:
    Color color;
    bool blocksPointer = false;
};

}  // namespace engine
