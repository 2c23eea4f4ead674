#pragma once

#include <string_view>
#include <string>

#include "api/entity.h"
#include "api/script.h"

namespace tarnholm {

/// The dialogue of a ship that a scenario gives no dialogue of its own: a friendly ship takes
/// orders and reports its state, an identified enemy may be taunted into attacking, any other
/// ship answers briefly.
class CommsShip : public CommsScript {
 public:
  static constexpr std::string_view kName = "comms_ship";
  using CommsScript::CommsScript;
  void run() override;

  /// Gives the ship a record with a random `friendlyness` when it lacks one, then answers with the
  /// dialogue for the player ship's standing; false when the hail is refused.
  bool commsShipMainMenu(Entity player, Entity ship);
  /// Orders (defend a waypoint, assist, dock at a station near) and the status report.
  bool commsShipFriendly(Entity player, Entity ship);
  /// A taunt by faction; false (no message) when the ship has no patience left for the player ship.
  bool commsShipEnemy(Entity player, Entity ship);
  /// A brush-off without replies.
  bool commsShipNeutral(Entity player, Entity ship);
  /// Hull, shields and missiles, one line each.
  std::string getStatusReport(Entity ship) const;
  /// "WP 2" for the waypoint the crew sees as 2.
  std::string formatWaypoint(int id) const;

 private:
  void addBackReply();
};

}  // namespace tarnholm
