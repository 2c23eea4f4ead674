#pragma once

// The escape mission's constant data: the settings' values, the system-health records of the
// fighter and the salvaged Repulse, the junk yard's hulks and spots, the goods lists, the
// relatives and the texts the plots draw from. The tables live in tables.cpp.
#include <optional>
#include <span>
#include <string_view>

#include "core/math_types.h"
#include "libs/mission_kit/setting_values.h"

namespace tarnholm::escape {

/// The values of "Enemies" (`enemy_power`) and "Murphy" (`difficulty`): Easy 0.5, Normal 1, Hard 2.
std::span<const NamedValue> settingLevels();

/// One system of a ship's health record: the health set at the start (none: left alone), the cap
/// set as its maximum health (none: the template's stays) and the message that engineering gets
/// once the system reaches its maximum.
struct SystemHealth {
  std::string_view name;
  std::optional<double> initial;
  std::optional<double> max;
  std::string_view msg;
};
/// The Scrag's record; the beam cap is drawn at the start, so the row holds none.
std::span<const SystemHealth> scragSystemHealth();
/// The caps that the transfer puts on the Plunder.
std::span<const SystemHealth> plunderSystemHealth();
/// The nine systems of a ship in the order the hulks are wrecked.
std::span<const std::string_view> shipSystems();

/// One hulk of the junk yard, in the order they are made: faction, template, hull, shield levels
/// by segment (none given: the template's) and missiles (-1: the template's).
struct Hulk {
  std::string_view faction;
  std::string_view ship_template;
  double hull;
  std::span<const double> shields;
  int hvli;
  int homing;
};
std::span<const Hulk> hulks();
std::span<const Vec2> hulkSpots();
std::span<const Vec2> junkAsteroids();
std::span<const Vec2> debrisSpots();
/// The zone's six corners; the first, third and fourth are the sign spots.
std::span<const Vec2> junkZoneCorners();
std::span<const Vec2> signSpots();

/// A debris artifact's scanning parameters and scanned description.
struct Debris {
  double complexity;
  double depth;
  std::string_view description;
};
std::span<const Debris> debrisPieces();
/// The scanned descriptions of the three signs.
std::span<const std::string_view> signTexts();

/// The 28 goods, and the 19 components among them (from "impulse" on).
std::span<const std::string_view> commonGoods();
std::span<const std::string_view> componentGoods();

/// The Boris taunts, hails and farewells; each a format with the pursuer's call sign.
std::span<const std::string_view> borisMessageLogMessages();
std::span<const std::string_view> borisCommsMessages();
std::span<const std::string_view> borisExpirationMessages();

/// The six relatives that `fixFlood` names in turn, with the log line (a format with the station's
/// call sign).
enum class Relative { missile, shield, impulse, longRange, jump, reactor };
struct RelativeLine {
  Relative relative;
  std::string_view line;
};
std::span<const RelativeLine> relativeLines();

/// The suffocation widgets: per console, the message and the countdown's info line.
struct AirConsole {
  std::string_view console;
  std::string_view message_key;
  std::string_view info_key;
  std::string_view context;
};
std::span<const AirConsole> airConsoles();

}  // namespace tarnholm::escape
