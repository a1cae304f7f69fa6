/*
 * Ties the group's settings to the names that files use, and refuses a column or row count below
 * one whatever the direction, so even a Column group with rows 0 is turned down.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(LayoutGroup);

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("direction", &LayoutGroup::direction);
    schema.Field("spacing", &LayoutGroup::spacing);
    schema.Field("padding", &LayoutGroup::padding);
    schema.Field("align", &LayoutGroup::align);
    schema.Field("stretch", &LayoutGroup::stretch);
    schema.Field("columns", &LayoutGroup::columns);
    schema.Field("rows", &LayoutGroup::rows);
}

void LayoutGroup::OnValidate() {
    if (columns < 1 || rows < 1) Refuse("a grid needs at least one column and one row");
}

}  // namespace engine
