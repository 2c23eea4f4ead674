#include "soak/soak_crew.h"

#include <array>
#include <stdexcept>
#include <string>

#include "api/object_kinds.h"
#include "host/components/all.h"
#include "host/console_widgets.h"
#include "host/host.h"

namespace tarnholm::soak {
namespace {

// Weapons, systems and texts the consoles offer; some are wrong on purpose, as a crew may type.
constexpr std::array<std::string_view, 6> kMissiles{"homing", "nuke", "mine", "emp", "hvli", "torpedo"};
constexpr std::array<std::string_view, 10> kSystems{"reactor", "beamweapons", "missilesystem", "maneuver",
                                                    "impulse", "warp", "jumpdrive", "frontshield",
                                                    "rearshield", "hull"};
constexpr std::array<std::string_view, 3> kDamageTypes{"energy", "kinetic", "emp"};
constexpr std::array<std::string_view, 4> kAlertLevels{"normal", "yellow", "red", "blue"};
constexpr double kPlayArea = 150000.0;  // map units from the centre that the GM clicks within
constexpr double kNearby = 6000.0;      // how far from an object a point near it lies
constexpr double kMostDamage = 60.0;    // per hit: ships take a few before they go

}  // namespace

const std::vector<SoakCrew::Move>& SoakCrew::moves() {
  static const std::vector<Move> table{
      {"press a GM button", 8, &SoakCrew::pressGMButton},
      {"click the map", 6, &SoakCrew::clickMap},
      {"destroy an object", 1, &SoakCrew::destroyObject},
      {"damage an object", 4, &SoakCrew::damageObject},
      {"spawn a player ship", 2, &SoakCrew::spawnPlayerShip},
      {"hail", 10, &SoakCrew::hail},
      {"answer a hail", 2, &SoakCrew::answerHail},
      {"reply", 30, &SoakCrew::reply},
      {"reply after the partner is gone", 3, &SoakCrew::replyAfterThePartnerIsGone},
      {"close comms", 2, &SoakCrew::closeComms},
      {"destroy the hailed object", 1, &SoakCrew::destroyHailed},
      {"press a custom button", 4, &SoakCrew::pressCustomButton},
      {"fly to a point", 4, &SoakCrew::flyTo},
      {"dock at a station", 4, &SoakCrew::dockAtStation},
      {"undock", 2, &SoakCrew::undock},
      {"scan", 3, &SoakCrew::scan},
      {"fire", 3, &SoakCrew::fire},
      {"load a tube", 3, &SoakCrew::loadTube},
      {"give a crew order", 8, &SoakCrew::giveOrder},
  };
  return table;
}

void SoakCrew::act() {
  // A crew without a ship takes one first, where the scenario lets it.
  if (game_.scenario() && game_.scenario()->getActivePlayerShips().empty() &&
      game_.scenario()->allowNewPlayerShips()) {
    last_action_ = "spawn a player ship";
    spawnPlayerShip();
    return;
  }
  int total = 0;
  for (const Move& move : moves()) total += move.weight;
  int roll = static_cast<int>(dice_.drawIndex(static_cast<std::size_t>(total)));
  for (const Move& move : moves()) {
    roll -= move.weight;
    if (roll >= 0) continue;
    last_action_ = move.name;
    (this->*move.run)();
    return;
  }
}

Entity SoakCrew::pickFrom(const std::vector<Entity>& list) {
  if (list.empty()) return {};
  return list[dice_.drawIndex(list.size())];
}

Entity SoakCrew::anyObject() { return pickFrom(game_.host().getAllObjects<Entity>()); }

Entity SoakCrew::anyPlayerShip() {
  if (!game_.scenario()) return {};
  return pickFrom(game_.scenario()->getActivePlayerShips());
}

Vec2 SoakCrew::anyPoint() {
  const Entity near = anyObject();
  const Vec2 centre = near.getPosition().value_or(Vec2{});
  const double reach = near.isValid() && dice_.drawChance(0.8) ? kNearby : kPlayArea;
  const double x = dice_.drawReal(-reach, reach);
  const double y = dice_.drawReal(-reach, reach);
  return {centre.x + x, centre.y + y};
}

void SoakCrew::pressGMButton() {
  const std::vector<std::string> buttons = game_.gmButtons();
  if (buttons.empty()) return;
  game_.pressGM(buttons[dice_.drawIndex(buttons.size())]);
}

void SoakCrew::clickMap() { game_.clickMap(anyPoint()); }

void SoakCrew::destroyObject() { game_.destroy(anyObject()); }

void SoakCrew::damageObject() {
  const Entity target = anyObject();
  const std::size_t type = dice_.drawIndex(3);
  const double amount = dice_.drawReal(1.0, kMostDamage);
  target.takeDamage(amount, kDamageTypes[type]);
}

void SoakCrew::spawnPlayerShip() {
  if (!game_.scenario() || game_.scenario()->getActivePlayerShips().size() >= kMaxPlayerShips) return;
  std::vector<std::string> names;
  for (const auto& [name, data] : game_.host().registries().ship_templates) {
    if (data->type == "playership" && !data->hidden) names.push_back(name);
  }
  if (names.empty()) return;
  const Entity ship = game_.spawnPlayerShip(names[dice_.drawIndex(names.size())]);
  const Entity near = anyObject();
  if (const auto at = near.getPosition(); at && ship != near) ship.setPosition(at->x + kNearby / 2, at->y);
}

void SoakCrew::hail() {
  const Entity ship = anyPlayerShip();
  std::vector<Entity> answering;
  for (const Entity object : game_.host().getAllObjects<Entity>()) {
    if (object != ship && (object.has<CommsReceiver>() || kind::isPlayerSpaceship(object))) answering.push_back(object);
  }
  const Entity target = pickFrom(answering);
  if (ship.isValid() && target.isValid()) game_.hail(ship, target);
}

void SoakCrew::answerHail() {
  const Entity ship = anyPlayerShip();
  if (ship.isValid()) game_.answerHail(ship);
}

std::vector<Entity> SoakCrew::talkingShips() {
  std::vector<Entity> talking;
  if (game_.scenario()) {
    for (const Entity ship : game_.scenario()->getActivePlayerShips()) {
      if (game_.commsPage(ship)) talking.push_back(ship);
    }
  }
  return talking;
}

void SoakCrew::reply() {
  // A ship in a dialogue, when one is: the deeper pages are where the faults hide.
  const Entity ship = pickFrom(talkingShips());
  const std::vector<std::string> replies = game_.replies(ship);
  // A page with nothing left to choose is closed, so that the ship can hail again.
  if (replies.empty()) {
    if (ship.isValid()) game_.closeComms(ship);
    return;
  }
  game_.reply(ship, replies[dice_.drawIndex(replies.size())]);
}

void SoakCrew::replyAfterThePartnerIsGone() {
  // The station or ship on the other side goes (to enemies, to the GM) before the crew's choice
  // arrives: the choice must run nothing and close the window.
  const Entity ship = pickFrom(talkingShips());
  const auto* transmitter = ship.get<CommsTransmitter>();
  const std::vector<std::string> replies = game_.replies(ship);
  if (!transmitter || replies.empty()) return;
  game_.destroy(Entity(transmitter->target));
  const bool applied = game_.reply(ship, replies[dice_.drawIndex(replies.size())]);
  if (applied || game_.commsPage(ship)) throw std::logic_error("a reply on the page of a destroyed partner ran");
}

void SoakCrew::closeComms() {
  const Entity ship = anyPlayerShip();
  if (ship.isValid()) game_.closeComms(ship);
}

void SoakCrew::destroyHailed() {
  const Entity ship = anyPlayerShip();
  if (const auto* transmitter = ship.get<CommsTransmitter>()) game_.destroy(Entity(transmitter->target));
}

void SoakCrew::pressCustomButton() {
  const Entity ship = anyPlayerShip();
  std::vector<std::string> keys;
  if (const auto* widgets = ship.get<ConsoleWidgets>()) {
    for (const ConsoleWidget& widget : widgets->items) {
      if (widget.kind != ConsoleWidget::Kind::Info) keys.push_back(widget.key);
    }
  }
  if (keys.empty()) return;
  const std::string& key = keys[dice_.drawIndex(keys.size())];
  if (!game_.pressButton(ship, key)) game_.host().dismissCustomMessage(ship, key);
}

void SoakCrew::flyTo() {
  const Entity ship = anyPlayerShip();
  if (ship.isValid()) game_.flyTo(ship, anyPoint());
}

void SoakCrew::dockAtStation() {
  const Entity ship = anyPlayerShip();
  std::vector<Entity> stations;
  for (const Entity object : game_.host().getAllObjects<Entity>()) {
    if (kind::isSpaceStation(object)) stations.push_back(object);
  }
  const Entity station = pickFrom(stations);
  const auto at = station.getPosition();
  if (!ship.isValid() || !at) return;
  // Alongside at once: a crew would fly there, which the soak need not wait for.
  ship.setPosition(at->x + station.getSize() + ship.getSize() + 200, at->y);
  game_.dock(ship, station);
}

void SoakCrew::undock() { anyPlayerShip().commandUndock(); }

void SoakCrew::scan() {
  const Entity ship = anyPlayerShip();
  const Entity target = anyObject();
  if (ship.isValid()) game_.scan(ship, target);
}

void SoakCrew::fire() {
  const Entity ship = anyPlayerShip();
  const Entity target = anyObject();
  if (ship.isValid() && target.isValid() && ship != target) game_.fire(ship, target);
}

void SoakCrew::loadTube() {
  const Entity ship = anyPlayerShip();
  const int tube = static_cast<int>(dice_.drawIndex(5));
  const std::string_view missile = kMissiles[dice_.drawIndex(kMissiles.size())];
  ship.commandLoadTube(tube, missile);
}

void SoakCrew::giveOrder() {
  const Entity ship = anyPlayerShip();
  if (!ship.isValid()) return;
  const std::string_view system = kSystems[dice_.drawIndex(kSystems.size())];
  const double amount = dice_.drawReal(-0.5, 3.5);
  switch (dice_.drawIndex(16)) {
    case 0: ship.commandImpulse(amount - 1.5); break;
    case 1: ship.commandTargetRotation(amount * 120.0); break;
    case 2: ship.commandWarp(static_cast<int>(amount)); break;
    case 3: ship.commandJump(amount * 15000.0); break;
    case 4: ship.commandSetShields(amount > 1.5); break;
    case 5: ship.commandSetSystemPowerRequest(system, amount); break;
    case 6: ship.commandSetSystemCoolantRequest(system, amount * 3.0); break;
    case 7: ship.commandSetAlertLevel(kAlertLevels[dice_.drawIndex(kAlertLevels.size())]); break;
    case 8: ship.commandSetBeamFrequency(static_cast<int>(amount * 7.0)); break;
    case 9: ship.commandSetShieldFrequency(static_cast<int>(amount * 7.0)); break;
    case 10: ship.commandSetBeamSystemTarget(system); break;
    case 11: ship.commandCombatManeuverBoost(amount - 1.5); break;
    case 12: {
      const Vec2 point = anyPoint();
      ship.commandLaunchProbe(point.x, point.y);
      break;
    }
    case 13: ship.commandSetAutoRepair(amount > 1.5); break;
    case 14: ship.commandSetTarget(anyObject()); break;
    default: {
      const Vec2 point = anyPoint();
      ship.commandAddWaypoint(point.x, point.y);
      break;
    }
  }
}

}  // namespace tarnholm::soak
