// Standing towards a station and the prices it asks.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/record_lookup.h"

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

}  // namespace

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
