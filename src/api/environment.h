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
#include "host/script_environment.h"
#include "host/script_error.h"

namespace tarnholm {

class Host;
class ScriptHandle;
class ScriptStorage;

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
  static Environment* current(Host& host);

  // ---- entity store and world queries ---------------------------------------------------------
  /// A new entity without components.
  Entity createEntity();
  std::vector<Entity> getEntitiesWithComponent(std::string_view name);
  std::vector<Entity> getAllObjects();
  std::vector<Entity> getObjectsInRadius(double x, double y, double r);
  std::vector<Entity> getEnemiesInRadiusFor(Entity e, double r);
  std::string getSectorName(double x, double y) const;

  // ---- log, randomness, translation -----------------------------------------------------------
  /// Writes the arguments, separated by blanks, as one line of the host's log.
  template <class... A>
  void print(const A&... args) {
    printArgs({FormatArg(args)...});
  }
  /// A real number between a and b from the host's generator.
  double random(double a, double b);
  /// A whole number from a to b, both included, from the host's generator.
  int irandom(int a, int b);
  /// A whole number from a to b, both included, from the second generator: for the draws that
  /// scripts make beside the host's `random` and `irandom` (shuffles, picks from a list).
  int scriptIrandom(int a, int b);
  std::string _(std::string_view text) const;
  std::string _(std::string_view context, std::string_view text) const;
  std::string _(double count, std::string_view context, std::string_view singular, std::string_view plural) const;

  // ---- GM console -----------------------------------------------------------------------------
  void addGMFunction(std::string caption, std::function<void()> callback);
  void removeGMFunction(std::string_view caption);
  void clearGMFunctions();
  void addGMMessage(std::string text);
  /// The handler stays in force until replaced; an empty function clears it.
  void onGMClick(std::function<void(double, double)> handler);
  std::vector<Entity> getGMSelection() const;

  // ---- scenario, time, screens ----------------------------------------------------------------
  /// The chosen option's name as declared; the empty text for an unknown key.
  std::string getScenarioSetting(std::string_view key) const;
  double getScenarioTime() const;
  void victory(std::string_view faction);
  bool isPerSystemDamageUsed() const;
  std::string getTHVersion() const;
  void globalMessage(std::string_view text);
  void setBanner(std::string_view text);
  void playSoundFile(std::string_view path);

  // ---- factions (factioninfo.cpp) -------------------------------------------------------------
  /// A new faction entity, friendly to itself, not yet registered under a name.
  Entity FactionInfo();
  /// The faction registered under exactly this name; an empty handle when none.
  Entity getFactionInfo(std::string_view name) const;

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
  std::vector<Entity> getActivePlayerShips() const;
  /// With a position, only the players who hold it move (with all their positions).
  void transferPlayersFromShipToShip(Entity from, Entity to, std::optional<std::string_view> position = std::nullopt);
  bool hasPlayerCrewAtPosition(Entity ship, std::string_view position) const;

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
  bool isInsideZone(double x, double y, Entity zone) const;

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
  ScriptStorage& getScriptStorage();

  // ---- comms (while a hail or reply runs) ----------------------------------------------------
  /// The hailing player ship and the hailed entity; empty handles outside a hail.
  Entity comms_source() const;
  Entity comms_target() const;
  void setCommsMessage(std::string_view text);
  void addCommsReply(std::string caption, std::function<void(Entity, Entity)> callback);
  void addCommsReply(std::string caption, std::function<void()> callback);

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

 private:
  void printArgs(std::initializer_list<FormatArg> args);
  static std::vector<Entity> entities(const std::vector<EntityHandle>& handles) { return {handles.begin(), handles.end()}; }

  Host& host_;
};

}  // namespace tarnholm
