/*
 * Copies pictures, line by line, into one sheet. There must be at least one, as the first gives
 * the size.
 */
#include "ContactSheet.h"

namespace viewer {

engine::Texture ContactSheet(const std::vector<engine::Texture>& pictures, int columns) {
    const int count = static_cast<int>(pictures.size());
    // For 5 pictures and 0 columns, the root 2.24 rounds up to 3 columns, and (5 + 2) / 3 makes 2
    // rows.
    columns = std::min(count, columns > 0 ? columns : static_cast<int>(std::ceil(std::sqrt(count))));
    const int rows = (count + columns - 1) / columns;
    const int width = pictures.front().Width();
    const int height = pictures.front().Height();
    const std::size_t lineBytes = width * 4;

    engine::Texture sheet(columns * width, rows * height);
    const std::span<std::uint8_t> texels = sheet.EditTexels();
    for (int i = 0; i < count; ++i) {
        // Rows count from the top but texel lines from the bottom.
        const int bottom = (rows - 1 - i / columns) * height;
        for (int y = 0; y < height; ++y) {
            std::ranges::copy(pictures[i].Texels().subspan(y * lineBytes, lineBytes),
                              texels.subspan(((bottom + y) * columns + i % columns) * lineBytes).begin());
        }
    }
    return sheet;
}

}  // namespace viewer
