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
  using CommsScript::CommsScript;
  void run() override;

  /// Fills the station's record, then opens the docked or undocked menu; false when the hail is
  /// refused (no message set).
  bool commsStationMainMenu(Entity ship, Entity station);
  void commsStationDocked(Entity ship, Entity station);
  void handleWeaponRestock(Entity ship, Entity station, std::string_view weapon);
  void commsStationUndocked(Entity ship, Entity station);
  void commsStationSupplyDrop(Entity ship, Entity station);
  void commsStationReinforcements(Entity ship, Entity station);
  void commsStationSpecificReinforcement(Entity ship, Entity station, std::string_view service);

  /// "friend": only for friendly ships; "neutral": for all but enemies; anything else: nobody.
  bool isAllowedTo(Entity ship, Entity station, std::string_view state) const;
  /// "friend" or "neutral" (enemies too).
  std::string getFriendStatus(Entity ship, Entity station) const;
  /// Reputation per missile at the ship's standing, rounded up.
  int getWeaponCost(Entity ship, Entity station, std::string_view weapon) const;
  /// Rounded up; the same for every standing.
  int getServiceCost(Entity ship, Entity station, std::string_view service) const;
  std::string formatWaypoint(int id) const;

 private:
  void addBackReply();
};

}  // namespace tarnholm
