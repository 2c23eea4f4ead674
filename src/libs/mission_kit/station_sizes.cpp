#include "libs/mission_kit/station_sizes.h"

#include <array>

#include "api/environment.h"

namespace tarnholm {

namespace {

constexpr std::array<std::string_view, 4> kSizes{"Small Station", "Medium Station", "Large Station", "Huge Station"};

}  // namespace

std::span<const std::string_view> stationTemplates() { return kSizes; }

std::string drawStationSize(Environment& env) {
  const double r = env.random(1, 100);
  if (r < 8) return "Huge Station";
  if (r < 24) return "Large Station";
  if (r < 50) return "Medium Station";
  return "Small Station";
}

}  // namespace tarnholm
