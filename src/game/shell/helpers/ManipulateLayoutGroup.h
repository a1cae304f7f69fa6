#pragma once

#include "game/Prelude.h"

namespace engine {
class LayoutGroup;
struct Insets;
}  // namespace engine

namespace com::brantov::vorlune {

/// Lets buttons and animation events change a layout group's padding.
class ManipulateLayoutGroup final : public Component {
public:
    static void Describe(Schema<ManipulateLayoutGroup>& schema);

    void SetPadding(int leftPadding, int rightPadding, int topPadding, int bottomPadding);
    void SetLeftPadding(int padding);
    void SetRightPadding(int padding);
    void SetTopPadding(int padding);
    void SetBottomPadding(int padding);

private:
    void SetSide(float Insets::* side, int padding);

    Ref<LayoutGroup> layoutGroup;
};

}  // namespace com::brantov::vorlune
