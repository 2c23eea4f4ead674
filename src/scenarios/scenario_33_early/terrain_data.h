#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/math_types.h"

namespace tarnholm::early {

/// The call sign of the black hole at the terrain centre (translated with "callsign-blackhole").
inline constexpr std::string_view kBlackHoleName = "Balor";

/// A planet or moon of the orbital terrain, as made when the terrain is built.
struct OrbitalBody {
  std::string_view key;
  /// Translated with "callsign-planet".
  std::string_view call_sign;
  double radius;
  /// From the terrain centre.
  Vec2 offset;
  std::string_view surface_texture;
  /// With the cloud and the atmosphere textures.
  bool clouds;
  double atmosphere_r;
  double atmosphere_g;
  double atmosphere_b;
  /// Seconds per turn; none for a body that does not turn.
  std::optional<double> axial_rotation;
  /// The body it circles: an index into the table, or none for the black hole.
  std::optional<int> orbits;
  /// Seconds per orbit before the scheme's factor.
  double base_period;
  /// Scaled by the inner factor; the others by the outer one.
  bool inner;
};

/// The twelve bodies in the order they are made and listed.
std::span<const OrbitalBody> orbitalBodies();
/// The 80 nebulae of the ring around the play area, absolute positions.
std::span<const Vec2> nebulaRing();

}  // namespace tarnholm::early
