#pragma once

// What the border war's salvage shares: the consoles its messages and buttons go to, the 32 kinds
// of salvage, and the ten kinds of stored boost. The tables live in salvage_kinds.cpp and
// boost_kinds.cpp.
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "api/entity.h"
#include "scenarios/scenario_59_border/fields.h"

namespace tarnholm {
class BorderWar;
}

namespace tarnholm::border {

/// A crew position as salvage talks to it: the suffix of its widget keys and the name that ends
/// its translation contexts ("artifactEffect-msgEngineer+", "upgrade-buttonTactical").
struct Console {
  std::string_view position;
  std::string_view suffix;
  std::string_view context;
};
using Consoles = std::span<const Console>;
/// "Engineering", "Engineering+", "DamageControl".
Consoles engineeringGroup();
Consoles scienceGroup();
Consoles relayGroup();
Consoles helmsGroup();
Consoles weaponsGroup();

/// One salvage item as its pickup sees it: its kind, its name in the effect messages (the kind's
/// scanned description) and, for a cargo container, the good it holds.
struct SalvageItem {
  Entity artifact;
  int kind = 0;
  std::string name;
  std::string good;
};

/// A row of `wreck_mod_type`: the descriptions before and after a scan, and what a pickup does.
struct WreckModType {
  std::string_view desc;
  std::string_view scan_desc;
  void (BorderWar::*pickup)(const SalvageItem& item, Entity p);
};
/// Kind N is row N - 1.
std::span<const WreckModType> wreckModTypes();
constexpr int kCargoKind = 31;

/// The ship value a stored boost raises.
enum class Boosted { cm_boost, cm_strafe, beam_damage, beam_cycle, impulse, warp, jump, shield, maneuver, battery };

/// A kind of stored boost: its field stem, its caption (also the label of its countdown), the two
/// consoles of its buttons, the consoles of its messages and countdowns, and its texts.
struct BoostKind {
  Boosted value;
  int salvage_kind;
  std::string_view stem;
  std::string_view caption;
  Consoles buttons;
  Consoles messages;
  /// The context of its countdown lines.
  std::string_view tab;
  /// The system a pickup needs; empty for none.
  std::string_view system;
  std::string_view activated;
  std::string_view reduced;
  /// The message for a ship without the system, and its key; empty for kinds without a test.
  std::string_view missing;
  std::string_view missing_key;
};
constexpr std::size_t kBoostKinds = 10;
std::span<const BoostKind, kBoostKinds> boostKinds();
/// The boost of a salvage kind; null for a kind that stores no boost.
const BoostKind* boostOfKind(int salvage_kind);

/// Multiplies the boosted value by `factor()`, drawn once, or once per beam mount walked (mount 0,
/// then each next one while its range is at least 1); a jump range works from the ship's
/// `max_jump_range` (50000 with a minimum of 5000 where it has none). The two combat manoeuvre
/// values are set from the type's row instead and are left alone.
void scaleBoosted(Entity p, Boosted value, PlayerFields& fields, const std::function<double()>& factor);

/// The nine systems with coolant pumps, in the order their buttons are walked.
constexpr std::array<std::string_view, 9> kCoolantSystems{
    "reactor", "beamweapons", "missilesystem", "maneuver", "impulse", "warp", "jumpdrive", "frontshield", "rearshield"};

}  // namespace tarnholm::border
