#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "api/drawn_prefixes.h"
#include "api/entity.h"
#include "host/format.h"
#include "host/host.h"
#include "host/script_environment.h"

namespace tarnholm {

class ScriptHandle;

/// The base of every script environment (a scenario, a separate script, a comms script): the
/// host's global functions and the creation functions as members under their script names, and
/// the state that each environment keeps for itself. Environments live until the game ends.
class Environment : public ScriptEnvironment {
 public:
  explicit Environment(Host& host);
  ~Environment() override;

  Host& host() const { return host_; }
  /// The environment whose code runs now (see `Host::currentEnvironment`); every script
  /// environment the host knows is an Environment.
  static Environment* current(Host& host) { return static_cast<Environment*>(host.currentEnvironment()); }

  // ---- entity store and world queries ---------------------------------------------------------
  /// A new entity without components.
  Entity createEntity() { return host_.createEntity(); }
  std::vector<Entity> getEntitiesWithComponent(std::string_view name) {
    return host_.getEntitiesWithComponent<Entity>(name);
  }
  std::vector<Entity> getAllObjects() { return host_.getAllObjects<Entity>(); }
  std::vector<Entity> getObjectsInRadius(double x, double y, double r) {
    std::vector<Entity> out;
    host_.getObjectsInRadius(x, y, r, out);
    return out;
  }
  std::vector<Entity> getEnemiesInRadiusFor(Entity e, double r) { return host_.getEnemiesInRadiusFor<Entity>(e, r); }
  std::string getSectorName(double x, double y) const;

  // ---- log, randomness, translation -----------------------------------------------------------
  /// Writes the arguments, separated by blanks, as one line of the host's log.
  template <class... A>
  void print(const A&... args) {
    printArgs({FormatArg(args)...});
  }
  /// A real number between a and b from the host's generator.
  double random(double a, double b) { return host_.rng().random(a, b); }
  /// A whole number from a to b, both included, from the host's generator.
  int irandom(int a, int b) { return host_.rng().irandom(a, b); }
  /// A whole number from a to b, both included, from the second generator: for the draws that
  /// scripts make beside the host's `random` and `irandom` (shuffles, picks from a list).
  int scriptIrandom(int a, int b) { return host_.scriptRng().irandom(a, b); }
  std::string _(std::string_view text) const { return host_.catalogue().translate({}, text); }
  std::string _(std::string_view context, std::string_view text) const {
    return host_.catalogue().translate(context, text);
  }
  std::string _(double count, std::string_view context, std::string_view singular, std::string_view plural) const {
    return host_.catalogue().translatePlural(count, context, singular, plural);
  }

  // ---- GM console -----------------------------------------------------------------------------
  void addGMFunction(std::string caption, std::function<void()> callback);
  void removeGMFunction(std::string_view caption) { host_.gm().removeFunction(caption); }
  void clearGMFunctions() { host_.gm().clearFunctions(); }
  void addGMMessage(std::string text) { host_.gm().addMessage(std::move(text)); }
  /// The handler stays in force until replaced; an empty function clears it.
  void onGMClick(std::function<void(double, double)> handler);
  std::vector<Entity> getGMSelection() const { return entities(host_.gm().selection()); }

  // ---- scenario, time, screens ----------------------------------------------------------------
  /// The chosen option's name as declared; the empty text for an unknown key.
  std::string getScenarioSetting(std::string_view key) const { return host_.game().setting(key); }
  double getScenarioTime() const { return host_.game().time(); }
  void victory(std::string_view faction) { host_.game().victory(std::string(faction)); }
  bool isPerSystemDamageUsed() const { return host_.game().perSystemDamage(); }
  std::string getTHVersion() const { return std::string(Host::kVersion); }
  void globalMessage(std::string_view text) { host_.game().globalMessage(std::string(text)); }
  void setBanner(std::string_view text) { host_.game().setBanner(std::string(text)); }
  void playSoundFile(std::string_view path) { host_.game().playSound(std::string(path)); }

  // ---- factions (factioninfo.cpp) -------------------------------------------------------------
  /// A new faction entity, friendly to itself, not yet registered under a name.
  Entity FactionInfo();
  /// The faction registered under exactly this name; an empty handle when none.
  Entity getFactionInfo(std::string_view name) const { return host_.findFaction(name); }

  // ---- ships and stations (cpuship.cpp, playerspaceship.cpp, spacestation.cpp) ---------------
  /// A CPU ship: random rotation, default AI roaming, a random call sign, `default_cpu_ship_faction`.
  Entity CpuShip();
  /// A player ship without template: its player records, scan states for every faction, and
  /// `default_player_ship_faction`.
  Entity PlayerSpaceship();
  /// A station: a "DS" call sign and `default_station_faction`.
  Entity SpaceStation();
  std::string default_cpu_ship_faction = "Radadir";
  std::string default_player_ship_faction = "Diver Uvud";
  std::string default_station_faction = "Independent";

  // ---- new player ships (shiptemplatebasedobject.cpp) -----------------------------------------
  /// Called with the ship the first time a template reaches a player ship.
  std::function<void(Entity)> on_new_player_ship;

  // ---- player ships: slots, crews, spawn list (playerspaceship.cpp, player_spawn.cpp) -----------
  /// Slot 1 to 32, or -1 for the first player ship; nothing when that slot is empty.
  std::optional<Entity> getPlayerShip(int index) const;
  /// A new list of the player ships that exist, in slot order.
  std::vector<Entity> getActivePlayerShips() const { return entities(host_.players().getActivePlayerShips()); }
  /// With a position, only the players who hold it move (with all their positions).
  void transferPlayersFromShipToShip(Entity from, Entity to, std::optional<std::string_view> position = std::nullopt) {
    host_.players().transferPlayersFromShipToShip(from, to, position);
  }
  bool hasPlayerCrewAtPosition(Entity ship, std::string_view position) const {
    return host_.players().hasPlayerCrewAtPosition(ship, position);
  }

  /// One entry of the list that crews pick a new ship from.
  struct PlayerShipSpawnEntry {
    /// Creates the ship in this environment (the hook sees it) and returns it.
    std::function<Entity()> factory;
    std::string label;
    std::optional<std::string> description;
    std::string icon;
  };
  /// The visible player ship templates in definition order; empty while new ships are not allowed.
  std::vector<PlayerShipSpawnEntry> getSpawnablePlayerShips();
  /// A factory that makes a player ship, applies the template named `key` when called, then turns
  /// the ship to a random rotation.
  std::function<Entity()> spawnPlayerShipFunc(std::string key);
  /// Stores the flag when given; returns the flag as it then stands.
  bool allowNewPlayerShips(std::optional<bool> enabled = std::nullopt);
  /// Replaces the new-player-ship hook; no function (or nullptr) removes it.
  void onNewPlayerShip(std::function<void(Entity)> callback = {}) { on_new_player_ship = std::move(callback); }
  /// Anything that is no function raises "bad callback value: expected function or nil, got "
  /// and the kind of the value; the hook stays.
  template <class T>
    requires(!std::is_constructible_v<std::function<void(Entity)>, const T&>)
  void onNewPlayerShip(const T&) {
    using V = std::decay_t<T>;
    std::string_view kind = "table";
    if constexpr (std::is_same_v<V, bool>) {
      kind = "boolean";
    } else if constexpr (std::is_arithmetic_v<V>) {
      kind = "number";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      kind = "string";
    }
    throw ScriptError("bad callback value: expected function or nil, got " + std::string(kind));
  }
  bool allow_new_player_ships = true;

  // ---- other object kinds (station_objects.cpp, natural_objects.cpp, artifact_zone_effects.cpp) ---
  /// A supply drop that gives nothing until `setEnergy` and `setWeaponStorage`; "ammo_box" model.
  Entity SupplyDrop();
  /// A spinning sensor body of random size 110 to 130 that explodes when a ship touches it.
  Entity Asteroid();
  /// A decorative asteroid 300 to 800 above or below the plane: no body, not on radar.
  Entity VisualAsteroid();
  /// A radar-blocking cloud of radius 5000 drawn by 32 clouds.
  Entity Nebula();
  /// Pulls within 5000 and damages what it draws in.
  Entity BlackHole();
  /// Pulls within 2500 and sends what reaches its centre to its target position.
  Entity WormHole();
  /// A static sphere of radius 5000, clouds at 5200.
  Entity Planet();
  /// A warp jammer of range 7000 with 50 hull points; "shield_generator" model.
  Entity WarpJammer();
  /// A mine, set off by a ship within 600: one second later 160 (centre) to 30 (edge at 1000) damage.
  Entity Mine();
  /// A probe with one of the three sensor buoy models, 600 seconds to live and no destination.
  Entity ScanProbe();
  /// A sensor body of size 100 with one of the eight artifact meshes.
  Entity Artifact();
  /// A zone without corners, white, never radar-blocked.
  Entity Zone();
  /// A beam without ends, drawn with "texture/beam_orange.png".
  Entity BeamEffect();
  /// Size 1, off radar; `setSize` gives the radius.
  Entity ExplosionEffect();
  Entity ElectricExplosionEffect();
  /// Whether (x, y) lies inside the zone's polygon; false for an entity that is no zone.
  bool isInsideZone(double x, double y, Entity zone) const { return host_.isInsideZone(x, y, zone); }

  // ---- science database (sciencedatabase.cpp) ---------------------------------------------------
  /// A new top-level entry without a name.
  Entity ScienceDatabase();
  /// Every top-level entry that still exists, in creation order; nothing (not an empty list) when
  /// there is none.
  std::optional<std::vector<Entity>> getScienceDatabases();
  /// The entry at the end of the path of names, case ignored. Each level takes the first match in
  /// creation order and never goes back to try a later one; nothing when a level has no match or
  /// the path is empty.
  template <class... Names>
    requires(std::convertible_to<const Names&, std::string_view> && ...)
  std::optional<Entity> queryScienceDatabase(const Names&... names) {
    const std::array<std::string_view, sizeof...(Names)> path{std::string_view(names)...};
    return queryScienceDatabasePath(path);
  }
  /// `queryScienceDatabase` for a path built at run time.
  std::optional<Entity> queryScienceDatabasePath(std::span<const std::string_view> path);

  // ---- GM spawn list and export (gm_spawn.cpp, gm_export.cpp) -----------------------------------
  /// One entry of the GM's list of things to create.
  struct GMSpawnEntry {
    /// Creates one new object on each call and returns it.
    std::function<Entity()> factory;
    std::string label;
    std::string category;
    /// The empty text for the free kinds; a template's description, nothing when it has none.
    std::optional<std::string> description;
    std::string icon;
  };
  /// The eleven free kinds, then every visible template in registry order; built afresh each call.
  std::vector<GMSpawnEntry> getSpawnableGMObjects();
  /// A factory that makes a station, applies the template named `key` when called (raising its
  /// error then) and turns the station to a random rotation.
  std::function<Entity()> spawnStationFunc(std::string key);
  /// As `spawnStationFunc`, for a CPU ship that then roams.
  std::function<Entity()> spawnCpuShipFunc(std::string key);
  /// One line of script that creates the entity again; the empty text for effects and for kinds
  /// the export does not know.
  std::string getEntityExportString(Entity entity) const;

  // ---- separate scripts (script.cpp) ---------------------------------------------------------
  /// A new separate script: `Script().setVariable("name", value).run("supply_drop")`.
  ScriptHandle Script();

  // ---- script storage (host/script_storage.cpp) ----------------------------------------------
  /// Text values kept between games, and the functions and records published for outside callers.
  ScriptStorage& getScriptStorage() { return host_.storage(); }

  // ---- comms (while a hail or reply runs) ----------------------------------------------------
  /// The hailing player ship and the hailed entity; empty handles outside a hail.
  Entity comms_source() const { return host_.comms().source(); }
  Entity comms_target() const { return host_.comms().target(); }
  void setCommsMessage(std::string_view text) { host_.comms().setMessage(text); }
  void addCommsReply(std::string caption, std::function<void(Entity, Entity)> callback) {
    host_.comms().addReply(std::move(caption), [cb = std::move(callback)](EntityHandle source, EntityHandle target) {
      cb(source, target);
    });
  }
  void addCommsReply(std::string caption, std::function<void()> callback) {
    host_.comms().addReply(std::move(caption), [cb = std::move(callback)](EntityHandle, EntityHandle) { cb(); });
  }

  // ---- call signs (callsign.cpp) --------------------------------------------------------------
  /// A prefix of capital letters drawn from the pool (or `prefix` unchanged) and a rising number.
  std::string generateRandomCallSign(std::optional<std::string_view> prefix = std::nullopt);

  /// The call-sign counters of this environment. The pool of unused prefixes is every prefix of
  /// `prefix_length` capital letters but the drawn ones, so it is never spelled out.
  struct CallSignState {
    int index = 1;
    int prefix_length = 0;
    /// The prefixes of `prefix_length` letters drawn so far.
    DrawnPrefixes drawn_prefixes;
  };
  CallSignState random_callsign;

 protected:
  /// Runs `f` as an entry point of this environment: errors are caught and logged.
  template <class F>
  bool protectedCall(std::string_view where, F&& f) {
    return host_.call(this, where, std::forward<F>(f));
  }

 private:
  void printArgs(std::initializer_list<FormatArg> args);
  static std::vector<Entity> entities(const std::vector<EntityHandle>& handles) { return {handles.begin(), handles.end()}; }

  Host& host_;
};

}  // namespace tarnholm
