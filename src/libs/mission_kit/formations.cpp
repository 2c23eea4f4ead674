// The two formation tables, ring after ring; the mirror images of a point follow each other.
#include "libs/mission_kit/formations.h"

#include <array>
#include <cmath>

#include "libs/utils.h"

namespace tarnholm {

namespace {

constexpr FormationSlot kSquare[] = {
    // ring 0 and 1: slots 1 to 9
    {0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1},
    // ring 2: slots 10 to 25
    {2, 0}, {0, 2}, {-2, 0}, {0, -2}, {2, 2}, {-2, -2}, {2, -2}, {-2, 2},
    {2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {-1, 2}, {1, -2}, {-1, -2},
    // ring 3: slots 26 to 49
    {0, 3}, {0, -3}, {3, 0}, {-3, 0}, {1, 3}, {1, -3}, {3, 1}, {-3, 1}, {-1, 3}, {-1, -3}, {3, -1}, {-3, -1},
    {2, 3}, {2, -3}, {3, 2}, {-3, 2}, {-2, 3}, {-2, -3}, {3, -2}, {-3, -2}, {3, 3}, {3, -3}, {-3, 3}, {-3, -3},
    // ring 4: slots 50 to 81
    {4, 0}, {0, 4}, {-4, 0}, {0, -4}, {4, 4}, {-4, -4}, {4, -4}, {-4, 4},
    {-4, 1}, {-4, -1}, {-4, 2}, {-4, -2}, {-4, 3}, {-4, -3}, {4, 1}, {4, -1}, {4, 2}, {4, -2}, {4, 3}, {4, -3},
    {1, -4}, {-1, -4}, {2, -4}, {-2, -4}, {3, -4}, {-3, -4}, {1, 4}, {-1, 4}, {2, 4}, {-2, 4}, {3, 4}, {-3, 4},
    // ring 5: slots 82 to 121
    {5, 0}, {-5, 0}, {0, 5}, {0, -5}, {5, 5}, {5, -5}, {-5, 5}, {-5, -5},
    {-5, 1}, {-5, -1}, {-5, 2}, {-5, -2}, {-5, 3}, {-5, -3}, {-5, 4}, {-5, -4},
    {5, 1}, {5, -1}, {5, 2}, {5, -2}, {5, 3}, {5, -3}, {5, 4}, {5, -4},
    {1, -5}, {-1, -5}, {2, -5}, {-2, -5}, {3, -5}, {-3, -5}, {4, -5}, {-4, -5},
    {1, 5}, {-1, 5}, {2, 5}, {-2, 5}, {3, 5}, {-3, 5}, {4, 5}, {-4, 5},
};
static_assert(std::size(kSquare) == 121);

constexpr FormationSlot kHexagonal[] = {
    // ring 0 and 1: slots 1 to 7
    {0, 0}, {2, 0}, {-2, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1},
    // ring 2: slots 8 to 19
    {4, 0}, {-4, 0}, {0, 2}, {0, -2}, {2, 2}, {-2, -2}, {-2, 2}, {2, -2}, {3, 1}, {-3, -1}, {3, -1}, {-3, 1},
    // ring 3: slots 20 to 37
    {6, 0}, {-6, 0}, {1, 3}, {-1, 3}, {1, -3}, {-1, -3}, {3, 3}, {-3, -3}, {3, -3}, {-3, 3},
    {4, 2}, {-4, -2}, {4, -2}, {-4, 2}, {5, 1}, {-5, -1}, {5, -1}, {-5, 1},
    // ring 4: slots 38 to 61
    {8, 0}, {-8, 0}, {4, 4}, {-4, -4}, {4, -4}, {-4, 4}, {5, 3}, {5, -3}, {-5, 3}, {-5, -3}, {2, 4}, {2, -4},
    {-2, 4}, {-2, -4}, {0, 4}, {0, -4}, {6, 2}, {6, -2}, {-6, 2}, {-6, -2}, {7, 1}, {7, -1}, {-7, 1}, {-7, -1},
    // ring 5: slots 62 to 91
    {10, 0}, {-10, 0}, {5, 5}, {5, -5}, {-5, 5}, {-5, -5}, {6, 4}, {6, -4}, {-6, 4}, {-6, -4},
    {7, 3}, {7, -3}, {-7, 3}, {-7, -3}, {8, 2}, {8, -2}, {-8, 2}, {-8, -2}, {9, 1}, {9, -1},
    {-9, 1}, {-9, -1}, {3, 5}, {3, -5}, {-3, 5}, {-3, -5}, {1, 5}, {1, -5}, {-1, 5}, {-1, -5},
    // ring 6: slots 92 to 127
    {12, 0}, {-12, 0}, {6, 6}, {-6, 6}, {6, -6}, {-6, -6}, {7, 5}, {-7, 5}, {7, -5}, {-7, -5},
    {8, 4}, {-8, 4}, {8, -4}, {-8, -4}, {9, 3}, {-9, 3}, {9, -3}, {-9, -3}, {10, 2}, {-10, 2},
    {10, -2}, {-10, -2}, {11, 1}, {-11, 1}, {11, -1}, {-11, -1}, {4, 6}, {-4, 6}, {4, -6}, {-4, -6},
    {2, 6}, {-2, 6}, {2, -6}, {-2, -6}, {0, 6}, {0, -6},
};
static_assert(std::size(kHexagonal) == 127);

constexpr double kPyramidSpread = 1.5;
constexpr double kPyramidStep = 800;

constexpr std::array<PyramidPlace, kMaxPyramidTier> pyramidPlaces() {
  std::array<PyramidPlace, kMaxPyramidTier> places{};
  std::size_t place = 0;
  for (std::size_t r = 0; place < kMaxPyramidTier; ++r) {
    for (std::size_t j = 0; j <= r && place < kMaxPyramidTier; ++j) {
      places[place++] = {(static_cast<double>(j) - static_cast<double>(r) / 2) * kPyramidSpread, static_cast<double>(r)};
    }
  }
  return places;
}

constexpr std::array<PyramidPlace, kMaxPyramidTier> kPyramid = pyramidPlaces();

}  // namespace

std::span<const FormationSlot> squareFormation() { return kSquare; }
std::span<const FormationSlot> hexagonalFormation() { return kHexagonal; }

Vec2 formationOffset(std::span<const FormationSlot> slots, std::size_t index, double spacing, double lap_step) {
  if (slots.empty()) return {};
  const FormationSlot& slot = slots[index % slots.size()];
  const double lap = static_cast<double>(index / slots.size());
  return {(slot.x + lap * lap_step) * spacing, slot.y * spacing};
}

std::span<const PyramidPlace> pyramidFormation(std::size_t ships) {
  return std::span<const PyramidPlace>(kPyramid).first(ships < kMaxPyramidTier ? ships : kMaxPyramidTier);
}

void standInPyramid(std::span<const Entity> ships, Vec2 centre, double angle, double radius) {
  const std::span<const PyramidPlace> tier = pyramidFormation(ships.size());
  const Vec2 apex = centre + vectorFromAngle(angle, radius);
  for (std::size_t i = 0; i < ships.size(); ++i) {
    Vec2 at = apex;
    if (i < tier.size()) {
      const double bearing = std::fmod(angle + tier[i].angle + 360, 360);
      at = centre + vectorFromAngle(bearing, radius + tier[i].distance * kPyramidStep);
    }
    ships[i].setPosition(at.x, at.y);
    ships[i].setHeading(std::fmod(angle + 270, 360));
    ships[i].orderFlyTowards(centre.x, centre.y);
  }
}

}  // namespace tarnholm
