#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/ship_template.h"

namespace tarnholm {

class Host;

namespace stock {

// What a tube may load; several may be combined.
inline constexpr unsigned kHoming = 1U << 0;
inline constexpr unsigned kNuke = 1U << 1;
inline constexpr unsigned kEmp = 1U << 2;
inline constexpr unsigned kMine = 1U << 3;
inline constexpr unsigned kHvli = 1U << 4;
inline constexpr unsigned kAllButMines = kHoming | kNuke | kEmp | kHvli;

/// One beam mount; its index is its place in the list. A turret rate above 0 makes it a turret.
struct Beam {
  double arc = 0.0;
  double direction = 0.0;
  double range = 0.0;
  double cycle_time = 0.0;
  double damage = 0.0;
  double turret_arc = 0.0;
  double turret_direction = 0.0;
  double turret_rotation_rate = 0.0;
};

/// One missile tube: size 'S', 'M' or 'L', and the missiles it may load.
struct Tube {
  double direction = 0.0;
  char size = 'M';
  double load_time = 0.0;
  unsigned missiles = 0;
};

/// Missile capacity by type, in the order homing, nuke, EMP, mine, HVLI.
struct Ordnance {
  double homing = 0.0;
  double nuke = 0.0;
  double emp = 0.0;
  double mine = 0.0;
  double hvli = 0.0;
};

/// Impulse engine and thrusters; reverse values default to the forward ones. A boost or strafe
/// above 0 gives combat manoeuvre.
struct Impulse {
  double speed = 0.0;
  double turn = 0.0;
  double acceleration = 0.0;
  std::optional<double> reverse_speed{};
  std::optional<double> reverse_acceleration{};
  double boost = 0.0;
  double strafe = 0.0;
};

/// Faster-than-light drives; a zero jump range or warp speed means no such drive.
struct Ftl {
  double jump_max = 0.0;
  double jump_min = 0.0;
  double warp = 0.0;
};

/// Everything that a template of any kind declares. Texts are untranslated here; the definition
/// passes the display name, class and description through the catalogue.
struct ShipSpec {
  std::string_view name{};
  std::string_view ship_class{};  // none for stations
  std::string_view subclass{};
  std::string_view model{};
  std::string_view radar{};  // icon file in the radar folder; none keeps the default
  std::string_view description{};
  std::string_view ai{};  // none keeps the standard behaviour
  double hull = 0.0;
  std::vector<double> shields{};
  Impulse impulse{};
  std::vector<Beam> beams{};
  std::vector<Tube> tubes{};
  Ordnance ordnance{};
  /// A missile system without tubes, so that refits which add tubes and missiles keep them.
  bool missile_system = false;
  Ftl ftl{};
  std::vector<std::string_view> external_docks{};
  std::vector<std::string_view> internal_docks{};
};

/// Every dock class that a template uses; stations let all of them dock.
inline const std::vector<std::string_view> kEveryDockClass{"Starfighter", "Frigate",  "Corvette",
                                                           "Dreadnought", "No Class", "Dizede"};

/// `_` of the definitions: the catalogue's text for `text`.
std::string tr(Host& host, std::string_view context, std::string_view text);

/// Defines the template `spec` describes, typed `type` when that is not empty, and returns the
/// builder for what only some kinds add.
ShipTemplate defineShip(Host& host, const ShipSpec& spec, std::string_view type = {});

// The groups, in the order `loadShipTemplates` runs them.
void defineStations(Host& host);
void defineCpuShips(Host& host);
void defineFreighters(Host& host);
void definePlayerShips(Host& host);

// The CPU ship tables that `defineCpuShips` runs.
void defineStarfighters(Host& host);
void defineFrigates(Host& host);
void defineCapitalShips(Host& host);
void defineAlienShips(Host& host);

}  // namespace stock
}  // namespace tarnholm
