#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"

namespace tarnholm {

class Environment;
struct MissionState;

/// What a taunt or a plea changed on an enemy ship, kept on the ship so that the reversion can
/// undo it: the order by its display name, its target or its location, and the faction.
struct RevertRecord {
  std::optional<std::string> original_order;
  std::optional<std::string> original_faction;
  std::optional<double> original_target_x;
  std::optional<double> original_target_y;
  std::optional<Entity> original_target;
  bool taunt_may_expire = false;
  bool amenability_may_expire = false;
};

/// What a continuum disruption keeps on the player ship it counts down against; a mission's ship
/// fields derive from it.
struct ContinuumRecord {
  bool continuum_target = false;
  Entity continuum_initiator;
  std::optional<double> continuum_timer;
  /// Whether the countdown stands on Relay, and on Operations.
  bool continuum_timer_display = false;
  bool continuum_timer_display_ops = false;
};

/// The chances, out of 100, that a ship of a faction takes its former orders back at a check.
struct RevertExpiry {
  std::string_view faction;
  double after_taunt;
  /// Grows by 5 for each whole of the ship's health.
  double after_plea;
};

/// The chances of the faction; those of the rest (6 and 4) for a faction without a row.
const RevertExpiry& revertExpiry(std::string_view faction);

/// How a mission undoes what its enemy dialogue changed: `enemy_health` must be set for a check of
/// any record, `continuum` for a countdown.
struct OrderReversionDef {
  /// 1 for an undamaged ship, weighted as the mission weighs it.
  std::function<double(Entity)> enemy_health = {};
  /// The player ship's record.
  std::function<ContinuumRecord&(Entity)> continuum = {};
};

/// The reversion's wait: counts `timer` down by `delta`; true once it is below 0, when it starts
/// again at `delta` + `interval` and the check is due.
bool revertWaitOver(double& timer, double interval, double delta);

/// Enemy ships changed by a taunt or a plea may go back to their former orders and faction, and a
/// continuum disruption counts down 30 seconds on the consoles of the ship it is aimed at, then
/// destroys its initiator in a blast that may halve each of the ship's systems, the more likely
/// the higher the mission's difficulty.
class OrderReversion {
 public:
  OrderReversion(Environment& env, const MissionState& mission, OrderReversionDef def);

  /// Records on `ship` its order, the order's target or location, and `faction`, unless it has a
  /// record already; `reverts` gains the ship with its record. True when the record is new.
  bool recordOrders(Entity ship, std::string_view faction, std::vector<Entity>& reverts);
  /// Each ship of `reverts` still standing whose change may expire rolls from 1 to 100 against
  /// its faction's chance; below it, the ship takes its former order (roaming where its target is
  /// gone or its order is none of those recorded) and faction back, and neither change expires
  /// again.
  void revertCheck(const std::vector<Entity>& reverts);
  /// The countdown on every player ship that is a disruption's target; a ship that is none has its
  /// record cleared.
  void checkContinuum(double delta);

 private:
  void resetContinuum(Entity p);

  Environment& env_;
  const MissionState& mission_;
  OrderReversionDef def_;
};

}  // namespace tarnholm
