#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace engine {

/// Lines up the active children that have a UiRect, each at its size. A row or column that is too long is squeezed.
///
///     LayoutGroup: {direction: Column, spacing: 16, padding: 32, align: Top}
class LayoutGroup final : public Component {
public:
    /// A grid has `columns` equal cells to the row, and as many rows as it needs or `rows` says.
    enum class Direction { Column, Row, Grid };

    static void Describe(Schema<LayoutGroup>& schema);

    const Insets& Padding() const { return padding; }
    void SetPadding(const Insets& value) { padding = value; }
    void SetSpacing(float value) { spacing = value; }

private:
    friend class Layout;

    void OnValidate() override;

    Direction direction = Direction::Column;
    float spacing = 0;
    Insets padding;
    Anchor align = Anchor::Center;
    bool stretch = true;  ///< children are as wide as a column, as high as a row
    int columns = 1;
    int rows = 1;
};

}  // namespace engine
