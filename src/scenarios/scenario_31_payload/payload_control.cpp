// Who holds the payload, where it goes and how, what it and the rearm stations answer, the end of
// the game and the GM's buttons.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_31_payload/payload_escort.h"

namespace tarnholm {

namespace {

// Within this of a waypoint the payload takes the next one.
constexpr double kWaypointReached = 500.0;
// Within this of its target station the payload docks.
constexpr double kDockingDistance = 2000.0;
constexpr double kPathSpread = 60.0;
constexpr double kGMButtonInterval = 0.25;

}  // namespace

// ---- control ------------------------------------------------------------------------------------

PayloadEscort::Control PayloadEscort::CheckPayloadControl(Entity target, std::string_view faction1,
                                                          std::string_view faction2) {
  Control control;
  const Vec2 at = target.getPosition().value_or(Vec2{});
  for (const Entity& object : getObjectsInRadius(at.x, at.y, PayloadDistanceThreshold)) {
    if (!isObjectType(object, "CpuShip") && !isObjectType(object, "PlayerSpaceship")) continue;
    const auto faction = object.getFaction();
    if (faction == faction1) ++control.count1;
    if (faction == faction2) ++control.count2;
  }
  if (control.count1 > 0 && control.count2 == 0) control.result = 1;
  if (control.count2 > 0 && control.count1 == 0) control.result = -1;
  return control;
}

void PayloadEscort::DeterminePayloadTarget() {
  const Control control = CheckPayloadControl(PayloadShip, "Diver Uvud", "Radadir");
  const std::optional<Entity> before = payload.target;
  const bool player_near = distance(Player, PayloadShip) <= PayloadDistanceThreshold;
  const auto resetScan = [this] { PayloadShip.setScannedByFaction("Diver Uvud", false); };

  if (PayloadShip.isScannedBy(Player) && !payload.scanACKd) {
    if (!player_near) {
      Player.addToShipLog(_("payload-comms", "You need to be closer to the Payload to guide it."), "red");
      resetScan();
    } else if (control.result == 1) {
      payload.scanACKd = true;
    } else {
      Player.addToShipLog(
          format(_("payload-comms",
                   "Must be clear of enemies before the Payload can move. The enemy has %d ships nearby."),
                 control.count2),
          "red");
      resetScan();
    }
  }
  if (!player_near) {
    payload.scanACKd = false;
    resetScan();
    payload.target.reset();
    payload.controlledBy.reset();
  }

  if (control.result == 0) {
    payload.target.reset();
    payload.controlledBy.reset();
  } else if (control.result == -1) {
    payload.target = FactionStation;
    payload.controlledBy = "Radadir";
    payload.scanACKd = false;
    resetScan();
  } else if (payload.scanACKd) {
    payload.target = RadadirStation;
    payload.controlledBy = "Diver Uvud";
  }

  if (!payload.target || payload.target == before) return;
  payload.Waypoints = GeneratePayloadPath(*payload.target);
  if (*payload.target == FactionStation) {
    Player.addToShipLog(_("payload-comms", "DANGER, The payload is moving towards the Diver Uvud station!"), "red");
  } else {
    Player.addToShipLog(_("payload-comms", "Payload is being delivered to the Radadir station."), "green");
  }
}

// ---- movement -----------------------------------------------------------------------------------

std::vector<Vec2> PayloadEscort::GeneratePayloadPath(Entity target) {
  std::vector<Vec2> path;
  const auto from = PayloadShip.getPosition();
  const auto to = target.getPosition();
  if (!from || !to) return path;
  const double w = FieldSize / 8;
  const auto spacing = static_cast<int>(w);
  const auto b = static_cast<int>(std::floor(CalculateAngle(from->x, from->y, to->x, to->y)));
  const auto n = static_cast<int>(std::floor(distance(from->x, from->y, to->x, to->y) / w));
  const auto spread = static_cast<int>(kPathSpread);
  Vec2 at = *from;
  for (int i = 1; i <= n; ++i) {
    at = RandPositionInRadius(at.x, at.y, spacing, spacing, b - spread, b + spread);
    path.push_back(at);
  }
  return path;
}

void PayloadEscort::HandlePayloadMovement() {
  if (!payload.target) {
    if (!hasOrder(PayloadShip, AiOrder::Idle)) {
      PayloadShip.orderIdle();
      Player.addToShipLog(_("payload-comms", "Payload has stopped moving."), "red");
    }
    return;
  }
  if (!payload.Waypoints.empty()) {
    const Vec2 next = payload.Waypoints.front();
    if (distance(PayloadShip, next.x, next.y) < kWaypointReached) {
      payload.Waypoints.erase(payload.Waypoints.begin());
    } else {
      PayloadShip.orderFlyTowards(next.x, next.y);
    }
    return;
  }
  const Entity station = *payload.target;
  if (distance(PayloadShip, station) < kDockingDistance) {
    PayloadShip.orderDock(station);
  } else {
    const Vec2 at = station.getPosition().value_or(Vec2{});
    PayloadShip.orderFlyTowards(at.x, at.y);
  }
}

// ---- the end ------------------------------------------------------------------------------------

void PayloadEscort::CheckWinCondition() {
  if (PayloadShip.isDocked(FactionStation)) {
    endGame("Radadir");
  } else if (PayloadShip.isDocked(RadadirStation)) {
    endGame("Diver Uvud");
  }
  if (!Player.isValid() || !PayloadShip.isValid() || !FactionStation.isValid() || !RadadirStation.isValid()) {
    endGame("Radadir");
  }
  if (TimeLimit > 0 && getScenarioTime() >= TimeLimit) {
    const std::string text = _("payload-comms", "You are out of time!");
    globalMessage(text);
    Player.addToShipLog(text, "red");
    endGame("Radadir");
  }
}

// ---- GM buttons ---------------------------------------------------------------------------------

void PayloadEscort::UpdateGMButtons(double delta) {
  GMWaveTimerUpdate -= delta;
  if (GMWaveTimerUpdate > 0) return;
  GMWaveTimerUpdate = kGMButtonInterval;
  clearGMFunctions();
  const auto seconds = static_cast<long long>(std::floor(WaveTimer));
  addGMFunction(format(_("gm-buttons", "Wave Time +15 (%ds)"), seconds), [this] { WaveTimer += 15; });
  addGMFunction(format(_("gm-buttons", "Wave Time -15 (%ds)"), seconds), [this] { WaveTimer -= 15; });
  addGMFunction(format(_("gm-buttons", "Wave Size + (%d)"), WaveSize), [this] { ++WaveSize; });
  addGMFunction(format(_("gm-buttons", "Wave Size - (%d)"), WaveSize),
                [this] { WaveSize = std::max(1, WaveSize - 1); });
  addGMFunction(_("gm-buttons", "Radadir Wave"), [this] { SpawnWave("Radadir"); });
  addGMFunction(_("gm-buttons", "Human Wave"), [this] { SpawnWave("Diver Uvud"); });
  addGMFunction(_("gm-buttons", "Both Verav"), [this] { SpawnWave("Both"); });
  addGMFunction(_("gm-buttons", "New Payload Route"), [this] {
    if (payload.target) payload.Waypoints = GeneratePayloadPath(*payload.target);
  });
}

// ---- comms --------------------------------------------------------------------------------------

void PayloadEscort::PayloadCommsHandler(Entity, Entity) {
  if (!payload.target) {
    setCommsMessage(_("payload-comms", "No target set for the payload ship."));
    return;
  }
  setCommsMessage(_("payload-comms", "What can I do for you?"));
  addCommsReply(_("payload-comms", "Recalculate route"), [this] {
    if (payload.target) payload.Waypoints = GeneratePayloadPath(*payload.target);
    setCommsMessage(_("payload-comms", "Route recalculated."));
  });
}

Entity PayloadEscort::CommsFactory(Entity target, std::string_view weaponType, int price) {
  const std::string weapon(weaponType);
  return target.setCommsFunction([this, weapon, price](Entity source, Entity station) {
    if (!source.isDocked(station)) {
      setCommsMessage(format(_("station-comms", "We sell %s for %d"), weapon, price));
      return;
    }
    setCommsMessage(_("station-comms", "You need?"));
    addCommsReply(format(_("station-comms", "Buy full complement of %s (%d rep)"), weapon, price),
                  [this, weapon, price](Entity ship, Entity) {
                    if (!ship.takeReputationPoints(price)) {
                      setCommsMessage(_("station-comms", "You do not have enough reputation points."));
                      return;
                    }
                    ship.setWeaponStorage(weapon, ship.getWeaponStorageMax(weapon));
                    setCommsMessage(format(_("station-comms", "You have purchased a full complement of %s."), weapon));
                  });
    addCommsReply(_("station-comms", "Gossip with the locals about salvage"), [this] {
      const auto left = static_cast<int>(Pickups.artifacts.size());
      if (left == 0) {
        setCommsMessage(_("station-comms", "No one seems to know of any more salvage to be had."));
        return;
      }
      const Entity hint = Pickups.artifacts[static_cast<std::size_t>((Pickups.hintIndex - 1) % left)];
      setCommsMessage(
          format(_("station-comms", "We've heard about some shiny things in sector %s."), hint.getSectorName()));
    });
  });
}

}  // namespace tarnholm
