#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "libs/mission_kit/worn_systems.h"

namespace tarnholm {

class Environment;

/// A system's health at the last check, and whether its tracking has started.
struct HealthMark {
  bool healthy = false;
  double prev = 1.0;
};

/// What the crew health check keeps on a player ship; a mission's ship fields hold one.
struct CrewHealthRecord {
  std::array<HealthMark, kWornSystems> health{};
  /// The maximum coolant at set-up. A ship that carries it can lose coolant or a secondary
  /// feature instead of a crew member, and wins lost coolant back.
  std::optional<double> initialCoolant;
  /// Coolant lost to damage that may still come back, at most 20.
  double reclaimable_coolant = 0;
};

/// The factor on a ship's chance while it has `crew` repair crew left.
struct CrewFactor {
  int crew;
  double factor;
};

/// The common rule: the chance is halved while one crew member is left.
std::span<const CrewFactor> halvedForTheLastCrewMember();

/// A console that hears of the crew's fate and the ending of its translation contexts.
struct CrewConsole {
  std::string_view position;
  std::string_view context;
};
/// "Engineering", "Engineering+" and "DamageControl", in that order.
std::span<const CrewConsole> engineeringCrewConsoles();

/// A mission's own consequence of a fatal roll: whether the ship can still suffer it, and what it
/// does. Both or neither are set.
struct CrewExtraFate {
  std::function<bool(Entity)> possible = {};
  std::function<void(Entity)> befall = {};
};

/// How a mission runs its crew health check. `ships` and `record` must be set.
struct CrewHealthDef {
  /// The ships checked, in their order.
  std::function<std::vector<Entity>()> ships = {};
  /// The ship's record, made on first use.
  std::function<CrewHealthRecord&(Entity)> record = {};
  /// The Murphy difficulty, read at every revival roll.
  std::function<double()> difficulty = [] { return 1.0; };
  /// Seconds between checks; also the first check's timer.
  double interval = 8;
  /// Checks come once the scenario clock has passed the time of the next check, which starts at
  /// the interval and becomes the clock + the interval after each, in place of the countdown.
  bool clock_timed = false;
  /// The chance is multiplied by the factor of the crew count left.
  std::span<const CrewFactor> crew_factors = {};
  /// The consoles that hear, first to last: the keys of the second and third take "Plus"/"Dmg" or
  /// "_plus"/"_dmg" on the first's.
  std::span<const CrewConsole> consoles = engineeringCrewConsoles();
  /// Whether each step of a check prints a line, or only the expiry.
  bool diagnose_steps = true;
  /// Whether the diagnostic names each ship with its chance and any coolant it recovered, in place
  /// of the expiry and the step lines.
  bool diagnose_by_ship = false;
  /// Whether a ship without crew may have one revived.
  bool revive_crew = true;
  /// Whether a reset of the baselines also starts tracking the systems not tracked yet.
  bool reset_starts_tracking = false;
  /// Beams count only on a ship whose first mount reaches beyond this.
  double beam_reach = 0;
  /// Whether a feature knocked out is also told to the stations that use it (Relay and Operations
  /// for probes and hacking, Science and Operations for the scanners, Helms and Tactical for combat
  /// manoeuvre), after the first two consoles.
  bool tell_feature_users = false;
  /// A fate's roll is drawn from 1 to 100 against the chance, not from 0 to 1.
  bool percent_roll = false;
  /// A fatal roll costs neither crew nor coolant: it knocks out, without a word, one of the
  /// features the ship still has other than self destruct, or befalls it the extra fate where that
  /// is possible, drawn uniformly among them (the extra last); nothing once none is left.
  bool features_only = false;
  CrewExtraFate extra_fate{};
  /// Diagnostic prints.
  bool healthDiagnostic = false;
};

/// Damage to a player ship costs repair crew, coolant or a secondary feature: every few seconds
/// the health each tracked system lost since the last check adds up to a chance, and a roll with
/// that chance decides. A ship without crew may have one revived; lost coolant may partly come
/// back.
class CrewHealth {
 public:
  CrewHealth(Environment& env, CrewHealthDef def);

  /// The plot step: counts down by `delta` and, once below 0, checks every ship and starts the
  /// timer again at `delta` + the interval; or, timed by the clock, checks once it is due.
  void healthCheck(double delta);
  /// One ship's check now: its crew's fate, a revival, a coolant recovery.
  void checkShip(Entity p);
  /// With the chance, one consequence: a crew loss, or on a ship with `initialCoolant` one drawn
  /// from crew loss, coolant loss and the features the ship still has; or, where the definition
  /// has `features_only`, a feature or the extra fate.
  void crewFate(Entity p, double fatalityChance);
  /// The baselines of the systems the ship has become their health now; the marks stay unless the
  /// definition has the reset start tracking.
  void resetPreviousSystemHealth(Entity p);
  /// The set-up of a mission without coolant consequences: every system the ship has is tracked
  /// from 1.0.
  void trackSystems(Entity p);
  /// The set-up: the systems are tracked and the coolant becomes the mark.
  void startTracking(Entity p);
  /// The health the ship's tracked systems lost since the last reading (repairs count against it)
  /// times the factor of its crew count; the readings become the new baselines. A system the ship
  /// gained since is tracked from 1.0.
  double fatalityChance(Entity p);

  /// The seconds left to the next check, or timed by the clock the time of the next check.
  double healthCheckTimer() const { return timer_; }
  /// Turns the diagnostic prints on or off from now on.
  void setHealthDiagnostic(bool on) { def_.healthDiagnostic = on; }

 private:
  void recoverCoolant(Entity p, CrewHealthRecord& record);
  void loseFeatureOrExtra(Entity p);
  void loseCrewMember(Entity p);
  void loseCoolant(Entity p, CrewHealthRecord& record);
  void tellOne(Entity p, std::string_view position, std::string_view key, std::string_view context,
               std::string_view text);
  /// `text` on each console of the definition where a crew member is, under its key.
  void tell(Entity p, std::string_view topic, std::string_view text, std::string_view key, bool underscore_keys);

  Environment& env_;
  CrewHealthDef def_;
  double timer_;
};

}  // namespace tarnholm
