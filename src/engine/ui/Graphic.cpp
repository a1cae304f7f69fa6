/*
 * Registers the colour, its alpha alone and the pointer flag as fields, and looks up the UiRect
 * anew on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Schema.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color);
    schema.Field("alpha", &Graphic::color, &Color::a);
    schema.Field("blocksPointer", &Graphic::blocksPointer);
}

UiRect& Graphic::GetRect() const {
    return UiRect::Of(Object());
}

}  // namespace engine
