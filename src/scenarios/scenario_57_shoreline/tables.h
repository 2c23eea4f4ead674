#pragma once

#include <span>
#include <string_view>

#include "libs/mission_kit/scored_fleet.h"

namespace tarnholm::shoreline {

/// The enemy ship table: template name and strength score; the first `kVariantRows` rows are the
/// mission's own variants, built by their constructors, the others stock templates.
std::span<const ScoredTemplate> enemyTemplates();
inline constexpr std::size_t kVariantRows = 4;

/// The 28 trade goods, the 19 components among them and the 6 minerals, in the mission's order.
std::span<const std::string_view> commonGoods();
std::span<const std::string_view> componentGoods();
std::span<const std::string_view> mineralGoods();

/// The keep-out radius of an ordinary station by template, and the wider one of stations that are
/// defended; 0 for a name that is no station template.
double stationDist(std::string_view size);
double stationDefendDist(std::string_view size);

}  // namespace tarnholm::shoreline
