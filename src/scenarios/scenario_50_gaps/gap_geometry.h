#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/math_types.h"
#include "scenarios/scenario_50_gaps/fields.h"

namespace tarnholm::gaps {

/// Where a gap lies and how its coordinates run: the centre on the ring, and whether its
/// tangential coordinate t (0 at the centre) runs along x (north and south gaps, positive to the
/// east) or along y (east and west gaps, positive to the south).
struct GapGeometry {
  Gap gap;
  Vec2 centre;
  bool t_along_x;
  /// The offset from the centre along the tangent, and across it toward the ring's outside.
  double t(Vec2 at) const { return t_along_x ? at.x - centre.x : at.y - centre.y; }
  double radial(Vec2 at) const { return t_along_x ? at.y - centre.y : at.x - centre.x; }
};

/// The four gaps in the order of `Gap`.
std::span<const GapGeometry> gapGeometry();
inline const GapGeometry& geometryOf(Gap gap) { return gapGeometry()[static_cast<std::size_t>(gap)]; }

/// Mines counted within this reach of a gap centre, and on Hard within half the band's width of
/// the ring's line, with sections split at `kSectionSplit` along it.
inline constexpr double kCountRadius = 1500;
inline constexpr double kBandHalfWidth = 375;
inline constexpr double kSectionSplit = 750;

/// The Murphy level of a difficulty: below 1 is Easy, above 1 Hard, anything else Normal.
enum class Murphy { easy, normal, hard };
inline Murphy murphyOf(double difficulty) {
  if (difficulty < 1) return Murphy::easy;
  if (difficulty > 1) return Murphy::hard;
  return Murphy::normal;
}

}  // namespace tarnholm::gaps
