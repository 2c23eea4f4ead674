#pragma once

#include <string>
#include <string_view>

#include "api/entity.h"
#include "api/script.h"

namespace tarnholm {

/// The dialogue of a station that a scenario gives no dialogue of its own: docked ships restock
/// missiles, ships in flight order a supply drop or a reinforcement ship to one of their
/// waypoints, all paid for with the reputation of the player ship's faction.
class CommsStation : public CommsScript {
 public:
  static constexpr std::string_view kName = "comms_station";
  using CommsScript::CommsScript;
  void run() override;

  /// Fills the station's record, then opens the docked or undocked menu; false when the hail is
  /// refused (no message set).
  bool commsStationMainMenu(Entity ship, Entity station);
  /// The greeting and one restock reply per missile type the ship can carry.
  void commsStationDocked(Entity ship, Entity station);
  /// Fills the ship's stock of `weapon` as far as its standing allows, all or nothing.
  void handleWeaponRestock(Entity ship, Entity station, std::string_view weapon);
  /// The greeting and the services the ship's standing allows.
  void commsStationUndocked(Entity ship, Entity station);
  /// Offers the ship's waypoints; the chosen one gets a supply ship once paid for.
  void commsStationSupplyDrop(Entity ship, Entity station);
  /// The five kinds of reinforcement ship with their prices.
  void commsStationReinforcements(Entity ship, Entity station);
  /// Offers the waypoints; the chosen one gets a ship of the kind under `service` once paid for.
  void commsStationSpecificReinforcement(Entity ship, Entity station, std::string_view service);

  /// "friend": only for friendly ships; "neutral": for all but enemies; anything else: nobody.
  bool isAllowedTo(Entity ship, Entity station, std::string_view state) const;
  /// "friend" or "neutral" (enemies too).
  std::string getFriendStatus(Entity ship, Entity station) const;
  /// Reputation per missile at the ship's standing, rounded up.
  int getWeaponCost(Entity ship, Entity station, std::string_view weapon) const;
  /// Rounded up; the same for every standing.
  int getServiceCost(Entity ship, Entity station, std::string_view service) const;
  /// "WP 2" for the waypoint the crew sees as 2.
  std::string formatWaypoint(int id) const;

 private:
  void addBackReply();
};

}  // namespace tarnholm
