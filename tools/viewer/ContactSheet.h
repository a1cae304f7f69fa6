#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace viewer {

/// Pictures of one size in rows from the top left. With 0 columns the sheet comes out about square.
engine::Texture ContactSheet(const std::vector<engine::Texture>& pictures, int columns);

}  // namespace viewer
