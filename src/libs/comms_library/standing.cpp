// Standing towards a station, the prices it asks, and the bearing conversions.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "api/environment.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/record_lookup.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

struct MissileDiscount {
  std::string_view type;
  std::optional<std::vector<Entity>> PlayerShipFields::*stations;
  int price;
};

constexpr MissileDiscount kDiscounts[] = {
    {"Homing", &PlayerShipFields::homing_discount, 1}, {"Nuke", &PlayerShipFields::nuke_discount, 5},
    {"EMP", &PlayerShipFields::emp_discount, 5},       {"Mine", &PlayerShipFields::mine_discount, 1},
    {"HVLI", &PlayerShipFields::hvli_discount, 1},
};

constexpr double kDegrees = 180.0 / std::numbers::pi;

}  // namespace

double bearingOfPoint(double p1x, double p1y, double p2x, double p2y) {
  double theta = std::atan2(p2x - p1x, p2y - p1y);
  if (theta < 0) theta += 2 * std::numbers::pi;
  return std::fmod(360.0 - theta * kDegrees, 360.0);
}

Vec2 offsetAlongBearing(double angle, double distance) {
  double rotation = std::fmod(angle + 270.0, 360.0);
  if (rotation < 0) rotation += 360.0;
  return vectorFromAngle(rotation, distance);
}

bool CommsLibrary::isAllowedTo(std::optional<std::string_view> state) const {
  if (state == "friend") return ship().isFriendly(station());
  if (state == "neutral") return !ship().isEnemy(station());
  return false;
}

std::string CommsLibrary::getFriendStatus() const { return ship().isFriendly(station()) ? "friend" : "neutral"; }

std::optional<std::string> CommsLibrary::serviceStanding(std::string_view service) const {
  const CommsData* data = stationData();
  return data ? entryOf(data->services, service) : std::nullopt;
}

bool CommsLibrary::offersService(std::string_view service) const {
  const CommsData* data = stationData();
  return data && entryOr(data->service_available, service, false);
}

int CommsLibrary::getServiceCost(std::string_view service) const {
  const CommsData* data = stationData();
  return data ? static_cast<int>(std::ceil(entryOr(data->service_cost, service, 0.0))) : 0;
}

int CommsLibrary::getWeaponCost(std::string_view weapon) const {
  for (const MissileDiscount& discount : kDiscounts) {
    if (discount.type != weapon) continue;
    const PlayerShipFields* fields = ship().get<PlayerShipFields>();
    if (!fields || !(fields->*discount.stations)) break;
    const std::vector<Entity>& stations = *(fields->*discount.stations);
    if (std::ranges::find(stations, station()) != stations.end()) return discount.price;
  }
  const CommsData* data = stationData();
  if (!data) return 0;
  const double base = entryOr(data->weapon_cost, weapon, 0.0);
  const double multiplier = entryOr(data->reputation_cost_multipliers, getFriendStatus(), 1.0);
  return static_cast<int>(std::ceil(base * multiplier));
}

}  // namespace tarnholm
