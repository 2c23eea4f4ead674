#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/component_view.h"
#include "core/entity_handle.h"
#include "core/entity_store.h"
#include "host/catalogue.h"
#include "host/comms.h"
#include "host/context.h"
#include "host/game_state.h"
#include "host/gm_console.h"
#include "host/hooks.h"
#include "host/log.h"
#include "host/players.h"
#include "host/registries.h"
#include "host/rng.h"
#include "host/script_environment.h"
#include "host/script_error.h"
#include "host/script_storage.h"
#include "host/systems/simulation.h"

namespace tarnholm {

class FactionRelations;

/// One hit: its kind ("energy", "kinetic", "emp"), the point it comes from when known, and who
/// dealt it (an empty handle when nobody did).
struct DamageInfo {
  std::string type = "energy";
  std::optional<Vec2> position;
  EntityHandle instigator;
};

struct HostOptions {
  std::uint64_t seed = 1;
  /// The script storage database file, read when the host is made, in a folder that must exist;
  /// empty: `defaultStoragePath()`, whose missing folders are made. ":memory:" keeps nothing.
  std::string_view storage_path{};
};

/// The headless host: the entity store, the registries every environment sees, the clock, the two
/// seeded generators, the GM console, screen messages and the log, and the simulation. It starts
/// empty: the game set-up (`setUpGame`) loads the stock data and plugs in the layers above.
/// Scripts reach it through their Environment; tests and the runner drive it directly.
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
  /// Model data and ship templates, filled by the game set-up.
  Registries& registries() { return registries_; }
  /// The player ship slots and the players seated on each ship.
  PlayerRegistry& players() { return players_; }

  /// One game tick: advances the clock by `delta` (0 while paused), runs the per-tick systems,
  /// then `update(delta)` of every environment that is updated (the scenario, separate scripts).
  void tick(double delta);

  /// The ship simulation's buffers and what is under way between ticks (missiles in flight).
  Simulation& simulation() { return simulation_; }

  CommsWindows& comms() { return comms_; }
  /// Text values kept between games, and what scenarios publish for outside callers.
  ScriptStorage& storage() { return storage_; }
  /// What the layers above plug in for the simulation and the comms windows.
  HostHooks& hooks() { return hooks_; }
  /// What the layers above attach to the host, one object per type.
  HostContext& context() { return context_; }
  /// Keeps an environment the host made until the game ends, and returns it.
  template <class E>
  E& adopt(std::unique_ptr<E> env) {
    E& ref = *env;
    owned_.push_back(std::move(env));
    return ref;
  }
  /// Calls `update` of `env` on every tick from now on, until it reports `wantsNoMoreUpdates()`.
  void startUpdating(ScriptEnvironment& env) { updated_.push_back(&env); }

  /// A walk over the entities with component T, in creation order, safe against callbacks that
  /// create or remove entities meanwhile (see `ComponentView`): `for (auto [e, hull] : host.each<Hull>())`.
  template <class T>
  ComponentView<T> each() {
    return ComponentView<T>(store_);
  }
  /// As `each`, showing `ahead` the component a few entities ahead of each step (see
  /// `ComponentView`), to prefetch what the walk will read out of line.
  template <class T, class Ahead>
  ComponentView<T, Ahead> each(Ahead ahead) {
    return ComponentView<T, Ahead>(store_, std::move(ahead));
  }

  EntityHandle createEntity();
  /// Runs the entity's `on_destroyed` callback (its fields still readable), then removes it.
  /// Nothing for a gone entity or one whose destruction is under way.
  void destroy(EntityHandle entity);
  EntityHandle handle(std::uint32_t index) { return EntityHandle(&store_, {index, store_.sequence(index)}); }
  /// Handles of the entities with the named component, in creation order. `H` is a handle type
  /// made from the store and an id (`EntityHandle`, the object interface's `Entity`).
  template <class H = EntityHandle>
  std::vector<H> getEntitiesWithComponent(std::string_view component_name) {
    std::vector<H> out;
    if (const auto id = componentIdByName(component_name)) {
      for (std::uint32_t index : store_.withComponent(*id)) out.emplace_back(&store_, EntityId{index, store_.sequence(index)});
    }
    return out;
  }
  /// World objects (entities with a transform), in creation order.
  template <class H = EntityHandle>
  std::vector<H> getAllObjects() {
    return getEntitiesWithComponent<H>("transform");
  }
  /// World objects whose position lies within `radius` of (x, y), in creation order.
  template <class H = EntityHandle>
  std::vector<H> getObjectsInRadius(double x, double y, double radius) {
    std::vector<H> out;
    getObjectsInRadius(x, y, radius, out);
    return out;
  }
  /// As above, into `out` (cleared first), so that per-tick queries reuse one buffer. `H` is a
  /// handle type made from the store and an id (`EntityHandle`, the object interface's `Entity`).
  template <class H>
  void getObjectsInRadius(double x, double y, double radius, std::vector<H>& out) {
    out.clear();
    const std::span<const EntityId> found = store_.grid().query({x, y}, radius);
    out.reserve(found.size());
    for (const EntityId id : found) out.emplace_back(&store_, id);
  }
  /// The objects within `radius` of `entity` that it counts as enemies, in creation order.
  template <class H = EntityHandle>
  std::vector<H> getEnemiesInRadiusFor(EntityHandle entity, double radius) {
    std::vector<H> out;
    for (const EntityId id : enemiesInRadiusFor(entity, radius)) out.emplace_back(&store_, id);
    return out;
  }
  /// Calls `visit(entity, position)` for each world object within `radius` of `centre`, in no
  /// particular order: for the host's own systems, where the order cannot reach the game. `visit`
  /// must not create, move or remove entities.
  template <class F>
  void forEachObjectWithin(Vec2 centre, double radius, F&& visit) {
    store_.grid().forEachWithin(centre, radius, [&](EntityId id, Vec2 position) { visit(EntityHandle(&store_, id), position); });
  }
  /// As `forEachObjectWithin`, for the world objects with a hull only: what ships can fight.
  template <class F>
  void forEachHullWithin(Vec2 centre, double radius, F&& visit) {
    store_.grid().forEachMarkedWithin(centre, radius, hull_mark_,
                                      [&](EntityId id, Vec2 position) { visit(EntityHandle(&store_, id), position); });
  }
  /// As `forEachHullWithin`, for the objects whose faction carries one of `marks` (of
  /// `enemyMarks`) only.
  template <class F>
  void forEachHullMarkedWithin(Vec2 centre, double radius, SpatialGrid::Marks marks, F&& visit) {
    store_.grid().forEachMarkedAllAnyWithin(centre, radius, hull_mark_, marks,
                                            [&](EntityId id, Vec2 position) { visit(EntityHandle(&store_, id), position); });
  }
  /// The grid marks of the objects whose faction `relations` may count as an enemy: every enemy
  /// carries one, and so may others, as factions share marks. None when it counts none an enemy.
  SpatialGrid::Marks enemyMarks(const FactionRelations& relations) const;
  /// Whether `found(entity, position)` holds for a world object whose faction carries one of
  /// `marks` (of `enemyMarks`) within `radius` of `centre`, asked in no particular order until it
  /// does: for questions whose answer does not depend on the order. `found` must not create, move
  /// or remove entities.
  template <class F>
  bool anyWithFactionMarkedWithin(Vec2 centre, double radius, SpatialGrid::Marks marks, F&& found) {
    return store_.grid().anyMarkedWithin(centre, radius, marks, [&](EntityId id, Vec2 position) {
      return found(EntityHandle(&store_, id), position);
    });
  }
  /// Whether the circle holds every world object.
  bool holdsEverythingWithin(Vec2 centre, double radius) const { return store_.grid().coversEverything(centre, radius); }
  /// Whether (x, y) lies inside the polygon of `zone`, whose corners are relative to its position;
  /// false without `zone` or `transform`, or with fewer than three corners.
  bool isInsideZone(double x, double y, EntityHandle zone) const;

  /// Shields of the segment facing `info.position` (the front one when none) take the damage
  /// first, then the hull; "emp" damage stops at the shields. Runs the damage callbacks and
  /// destroys the target when its hull is gone and destruction is allowed. Amounts of 0 or less,
  /// and targets without hull and shields, are left alone.
  void applyDamageToEntity(EntityHandle target, double amount, DamageInfo info);

  /// Appends an entry to the ship's log of an entity that keeps one (`ship_log`); else nothing.
  /// The colour in a form of `parseLogColour`; any other text (the empty one too) gives
  /// `kDefaultLogColour`.
  void addEntryToShipsLog(EntityHandle ship, std::string_view text, std::string_view colour);
  /// The colour as {r, g, b, a}, parts from 0 to 255, taken as it is.
  void addEntryToShipsLog(EntityHandle ship, std::string_view text, Color colour);

  /// Presses the ship's custom button under `key`, as its crew would: calls its callback, if any.
  /// False when the ship has no button under that key.
  bool pressCustomButton(EntityHandle ship, std::string_view key);
  /// Dismisses the ship's custom message under `key`: removes it, then calls its callback, if
  /// any. False when the ship has no message under that key.
  bool dismissCustomMessage(EntityHandle ship, std::string_view key);

  /// Presses the GM button with this caption, as the GM would; false when there is none.
  bool pressGMFunction(std::string_view caption);
  /// A GM click on the map at (x, y): calls the click handler, if any (which may replace or clear
  /// itself). False when no handler is set.
  bool clickGMMap(double x, double y);

  /// The faction registry: faction entities by exact name.
  void registerFaction(std::string name, EntityHandle faction) { factions_[std::move(name)] = faction; }
  EntityHandle findFaction(std::string_view name) const;
  const std::map<std::string, EntityHandle, std::less<>>& factions() const { return factions_; }

  /// The environment whose code runs now: the innermost entry point, else the first environment
  /// made (the scenario's), else null.
  ScriptEnvironment* currentEnvironment() const;
  void addEnvironment(ScriptEnvironment& env);
  void removeEnvironment(ScriptEnvironment& env);

  /// Runs one entry point into the scripts with `env` current. Whatever it throws is caught and
  /// logged with `where`; the result tells whether the call completed.
  template <class F>
  bool call(ScriptEnvironment* env, std::string_view where, F&& f);
  void reportError(std::string_view where, std::string_view message);

 private:
  friend class EnvironmentScope;

  /// The ids of `getEnemiesInRadiusFor`, in a buffer of the host valid until the next query.
  const std::vector<EntityId>& enemiesInRadiusFor(EntityHandle entity, double radius);

  EntityStore store_;
  Log log_;
  Rng rng_;
  Rng script_rng_;
  Catalogue catalogue_;
  GmConsole gm_;
  GameState game_;
  Registries registries_;
  PlayerRegistry players_;
  std::map<std::string, EntityHandle, std::less<>> factions_;
  std::vector<ScriptEnvironment*> environments_;
  std::vector<ScriptEnvironment*> env_stack_;
  CommsWindows comms_{*this};
  HostHooks hooks_;
  Simulation simulation_;
  SpatialGrid::Marks hull_mark_;
  // An object with a faction carries one of these, chosen by its faction entity.
  ChosenMarks faction_marks_;
  std::vector<EntityId> enemy_ids_;
  ScriptStorage storage_;
  HostContext context_;
  std::vector<ScriptEnvironment*> updated_;
  std::vector<std::unique_ptr<ScriptEnvironment>> owned_;  // declared last: destroyed first
};

/// Makes `env` the current environment for the lifetime of the scope.
class EnvironmentScope {
 public:
  EnvironmentScope(Host& host, ScriptEnvironment* env) : host_(host) { host_.env_stack_.push_back(env); }
  ~EnvironmentScope() { host_.env_stack_.pop_back(); }
  EnvironmentScope(const EnvironmentScope&) = delete;
  EnvironmentScope& operator=(const EnvironmentScope&) = delete;

 private:
  Host& host_;
};

template <class F>
bool Host::call(ScriptEnvironment* env, std::string_view where, F&& f) {
  EnvironmentScope scope(*this, env);
  try {
    std::forward<F>(f)();
    return true;
  } catch (...) {
    reportError(where, currentErrorText());
  }
  return false;
}

}  // namespace tarnholm
