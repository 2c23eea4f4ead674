#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "host/format.h"
#include "host/host.h"

namespace tarnholm {

/// The base of every script environment (a scenario, a separate script, a comms script): the
/// host's global functions and the creation functions as members under their script names, and
/// the state that each environment keeps for itself. Environments live until the game ends.
class Environment {
 public:
  explicit Environment(Host& host);
  virtual ~Environment();
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

  Host& host() const { return host_; }

  // ---- entity store and world queries ---------------------------------------------------------
  /// A new entity without components.
  Entity createEntity() { return host_.createEntity(); }
  std::vector<Entity> getEntitiesWithComponent(std::string_view name) { return host_.getEntitiesWithComponent(name); }
  std::vector<Entity> getAllObjects() { return host_.getAllObjects(); }
  std::vector<Entity> getObjectsInRadius(double x, double y, double r) { return host_.getObjectsInRadius(x, y, r); }
  std::vector<Entity> getEnemiesInRadiusFor(Entity e, double r) { return host_.getEnemiesInRadiusFor(e, r); }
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
  std::vector<Entity> getGMSelection() const { return host_.gm().selection(); }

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

  // ---- call signs (callsign.cpp) --------------------------------------------------------------
  /// A prefix of capital letters drawn from the pool (or `prefix` unchanged) and a rising number.
  std::string generateRandomCallSign(std::optional<std::string_view> prefix = std::nullopt);

  /// The call-sign counters of this environment. The pool of unused prefixes is every prefix of
  /// `prefix_length` capital letters but the drawn ones, so it is never spelled out.
  struct CallSignState {
    int index = 1;
    int prefix_length = 0;
    /// Alphabetical ranks (from 0) of the prefixes of `prefix_length` letters drawn so far, ascending.
    std::vector<std::uint64_t> drawn_prefixes;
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

  Host& host_;
};

}  // namespace tarnholm
