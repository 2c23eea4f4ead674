#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "host/catalogue.h"
#include "host/comms.h"
#include "host/entity_store.h"
#include "host/game_state.h"
#include "host/gm_console.h"
#include "host/log.h"
#include "host/players.h"
#include "host/registries.h"
#include "host/rng.h"
#include "host/script_storage.h"
#include "host/scripts.h"
#include "host/script_error.h"
#include "host/systems/simulation.h"

namespace tarnholm {

class Environment;

/// One hit: its kind ("energy", "kinetic", "emp"), the point it comes from when known, and who
/// dealt it (an empty handle when nobody did).
struct DamageInfo {
  std::string type = "energy";
  std::optional<Vec2> position;
  Entity instigator;
};

struct HostOptions {
  std::uint64_t seed = 1;
  /// Run the stock data definitions at start; tests that build their own registries turn it off.
  bool stock_data = true;
  /// The script storage database file, read when the host is made; empty: `defaultStoragePath()`.
  /// ":memory:" keeps nothing.
  std::string_view storage_path{};
};

/// The headless host: the entity store, the registries every environment sees, the clock, the two
/// seeded generators, the GM console, screen messages and the log. Scripts reach it through their
/// Environment; tests and the runner drive it directly.
class Host {
 public:
  explicit Host(HostOptions options = {});
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host();

  static constexpr std::string_view kVersion = "2026.12.27";

  EntityStore& store() { return store_; }
  Log& log() { return log_; }
  /// The generator behind `random` and `irandom`.
  Rng& rng() { return rng_; }
  /// The second generator: what scripts draw from the language's own generator (shuffles, call
  /// sign prefixes, crew moves).
  Rng& scriptRng() { return script_rng_; }
  Catalogue& catalogue() { return catalogue_; }
  GmConsole& gm() { return gm_; }
  GameState& game() { return game_; }
  /// Model data and ship templates, filled at start-up.
  Registries& registries() { return registries_; }
  /// The player ship slots and the players seated on each ship.
  PlayerRegistry& players() { return players_; }

  /// One game tick: advances the clock by `delta` (0 while paused), runs the per-tick systems,
  /// then `update(delta)` of every environment that is updated (the scenario, separate scripts).
  void tick(double delta);

  /// The ship simulation's buffers and what is under way between ticks (missiles in flight).
  Simulation& simulation() { return simulation_; }

  CommsWindows& comms() { return comms_; }
  ScriptRegistry& scripts() { return scripts_; }
  /// Text values kept between games, and what scenarios publish for outside callers.
  ScriptStorage& storage() { return storage_; }
  /// Keeps an environment the host made until the game ends, and returns it.
  template <class E>
  E& adopt(std::unique_ptr<E> env) {
    E& ref = *env;
    owned_.push_back(std::move(env));
    return ref;
  }
  /// Calls `update` of `env` on every tick from now on, until it reports `wantsNoMoreUpdates()`.
  void startUpdating(Environment& env) { updated_.push_back(&env); }

  Entity createEntity();
  Entity handle(std::uint32_t index) { return Entity(&store_, {index, store_.sequence(index)}); }
  /// Handles of the entities with the named component, in creation order.
  std::vector<Entity> getEntitiesWithComponent(std::string_view component_name);
  /// World objects (entities with a transform), in creation order.
  std::vector<Entity> getAllObjects();
  /// World objects whose position lies within `radius` of (x, y), in creation order.
  std::vector<Entity> getObjectsInRadius(double x, double y, double radius);
  /// As above, into `out` (cleared first), so that per-tick queries reuse one buffer.
  void getObjectsInRadius(double x, double y, double radius, std::vector<Entity>& out);
  /// The objects within `radius` of `entity` that it counts as enemies.
  std::vector<Entity> getEnemiesInRadiusFor(Entity entity, double radius);
  /// Whether (x, y) lies inside the polygon of `zone`, whose corners are relative to its position;
  /// false without `zone` or `transform`, or with fewer than three corners.
  bool isInsideZone(double x, double y, Entity zone) const;

  /// Shields of the segment facing `info.position` (the front one when none) take the damage
  /// first, then the hull; "emp" damage stops at the shields. Runs the damage callbacks and
  /// destroys the target when its hull is gone and destruction is allowed. Amounts of 0 or less,
  /// and targets without hull and shields, are left alone.
  void applyDamageToEntity(Entity target, double amount, DamageInfo info);

  /// Appends an entry to the ship's log of an entity that keeps one (`ship_log`); else nothing.
  /// The colour in a form of `parseLogColour`; any other text (the empty one too) gives
  /// `kDefaultLogColour`.
  void addEntryToShipsLog(Entity ship, std::string_view text, std::string_view colour);
  /// The colour as {r, g, b, a}, parts from 0 to 255, taken as it is.
  void addEntryToShipsLog(Entity ship, std::string_view text, Color colour);

  /// Presses the ship's custom button under `key`, as its crew would: calls its callback, if any.
  /// False when the ship has no button under that key.
  bool pressCustomButton(Entity ship, std::string_view key);
  /// Dismisses the ship's custom message under `key`: removes it, then calls its callback, if
  /// any. False when the ship has no message under that key.
  bool dismissCustomMessage(Entity ship, std::string_view key);

  /// Presses the GM button with this caption, as the GM would; false when there is none.
  bool pressGMFunction(std::string_view caption);
  /// A GM click on the map at (x, y): calls the click handler, if any (which may replace or clear
  /// itself). False when no handler is set.
  bool clickGMMap(double x, double y);

  /// The faction registry: faction entities by exact name.
  void registerFaction(std::string name, Entity faction) { factions_[std::move(name)] = faction; }
  Entity findFaction(std::string_view name) const;
  const std::map<std::string, Entity, std::less<>>& factions() const { return factions_; }

  /// The environment whose code runs now: the innermost entry point, else the first environment
  /// made (the scenario's), else null.
  Environment* currentEnvironment() const;
  void addEnvironment(Environment& env);
  void removeEnvironment(Environment& env);

  /// Runs one entry point into the scripts with `env` current. A ScriptError (or any other
  /// exception) is caught and logged with `where`; the result tells whether the call completed.
  template <class F>
  bool call(Environment* env, std::string_view where, F&& f);
  void reportError(std::string_view where, std::string_view message);

 private:
  friend class EnvironmentScope;

  EntityStore store_;
  Log log_;
  Rng rng_;
  Rng script_rng_;
  Catalogue catalogue_;
  GmConsole gm_;
  GameState game_;
  Registries registries_;
  PlayerRegistry players_;
  std::map<std::string, Entity, std::less<>> factions_;
  std::vector<Environment*> environments_;
  std::vector<Environment*> env_stack_;
  CommsWindows comms_{*this};
  ScriptRegistry scripts_;
  Simulation simulation_;
  std::vector<std::uint32_t> query_indices_;
  ScriptStorage storage_;
  std::vector<Environment*> updated_;
  std::vector<std::unique_ptr<Environment>> owned_;  // declared last: destroyed first
};

/// Makes `env` the current environment for the lifetime of the scope.
class EnvironmentScope {
 public:
  EnvironmentScope(Host& host, Environment* env) : host_(host) { host_.env_stack_.push_back(env); }
  ~EnvironmentScope() { host_.env_stack_.pop_back(); }
  EnvironmentScope(const EnvironmentScope&) = delete;
  EnvironmentScope& operator=(const EnvironmentScope&) = delete;

 private:
  Host& host_;
};

template <class F>
bool Host::call(Environment* env, std::string_view where, F&& f) {
  EnvironmentScope scope(*this, env);
  try {
    std::forward<F>(f)();
    return true;
  } catch (const ScriptError& e) {
    reportError(where, e.what());
  } catch (const std::exception& e) {
    reportError(where, e.what());
  }
  return false;
}

}  // namespace tarnholm
