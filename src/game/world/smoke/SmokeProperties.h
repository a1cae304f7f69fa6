#pragma once

#include <string_view>

/// The properties that the smoke shaders read.
namespace com::brantov::vorlune::SmokeProperties {

inline constexpr std::string_view OPACITY = "_Opacity";
inline constexpr std::string_view COLOR = "_Color";
/// How far the layer has come down: 0 at the ceiling, 1 at the floor.
inline constexpr std::string_view FILL_AMOUNT = "_FillAmount";
/// Shifts the pattern, in x and y.
inline constexpr std::string_view OFFSET = "_Offset";
/// The world heights of the room's floor and ceiling, in x and y.
inline constexpr std::string_view ROOM_MIN_MAX = "_RoomMinMax";

}  // namespace com::brantov::vorlune::SmokeProperties
