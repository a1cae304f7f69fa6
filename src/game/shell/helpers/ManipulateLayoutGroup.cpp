/*
 * Rewrites one side of a layout group's padding at a time and leaves the other sides as they are.
 * The setters all pass through SetSide, which reads the current padding from the group, so no copy
 * is kept here that could go stale.
 */
#include "game/shell/helpers/ManipulateLayoutGroup.h"

#include "engine/ui/LayoutGroup.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(ManipulateLayoutGroup);

void ManipulateLayoutGroup::Describe(Schema<ManipulateLayoutGroup>& schema) {
    // Required because SetSide uses the group without a null check.
    schema.Field("layoutGroup", &ManipulateLayoutGroup::layoutGroup).Required();
    schema.Method("SetLeftPadding", &ManipulateLayoutGroup::SetLeftPadding);
    schema.Method("SetRightPadding", &ManipulateLayoutGroup::SetRightPadding);
    schema.Method("SetTopPadding", &ManipulateLayoutGroup::SetTopPadding);
    schema.Method("SetBottomPadding", &ManipulateLayoutGroup::SetBottomPadding);
}

void ManipulateLayoutGroup::SetPadding(int leftPadding, int rightPadding, int topPadding, int bottomPadding) {
    SetLeftPadding(leftPadding);
    SetRightPadding(rightPadding);
    SetTopPadding(topPadding);
    SetBottomPadding(bottomPadding);
}

void ManipulateLayoutGroup::SetLeftPadding(int padding) {
    SetSide(&Insets::left, padding);
}

void ManipulateLayoutGroup::SetRightPadding(int padding) {
    SetSide(&Insets::right, padding);
}

void ManipulateLayoutGroup::SetTopPadding(int padding) {
    SetSide(&Insets::top, padding);
}

void ManipulateLayoutGroup::SetBottomPadding(int padding) {
    SetSide(&Insets::bottom, padding);
}

// The member pointer picks the side. With a left padding of 4 and a top of 8, SetTopPadding(20)
// writes back 4 and 20.
void ManipulateLayoutGroup::SetSide(float Insets::* side, int padding) {
    Insets insets = layoutGroup->Padding();
    insets.*side = static_cast<float>(padding);
    layoutGroup->SetPadding(insets);
}

}  // namespace com::brantov::vorlune
