#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/station_placement/station_placement.h"
#include "scenarios/scenario.h"

namespace tarnholm {

/// The hunt of a swarm of fast Dizede locusts spread over a region built anew for every game. The
/// locusts hold their ground and pounce on player ships that come near; after ten minutes they
/// converge and form up in hexagonal rings around a roaming leader; after thirty minutes they
/// fight with the default combat AI. Won when no locust is left; lost when no station friendly to
/// the players is left, or at once when the server does not damage single ship systems.
class LocustSwarm : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_39_locusts";
  static constexpr std::string_view kHeader = R"(-- Name: Zevove Rered
-- Description: What happens when you're attacked by a swarm of locusts?
--- Designed to run with one or more player ships with different terrain each time.
--- Version 1
-- Type: Replayable Mission
-- Setting[Swarm]: Configures the size of the swarm
-- Swarm[Tiny]: Tiny sized swarm
-- Swarm[Small]: Small sized swarm
-- Swarm[Normal|Default]: Normal sized swarm
-- Swarm[Large]: Large sized swarm
-- Swarm[Huge]: Huge sized swarm
-- Setting[Basis]: Configures the ship that serves as the basis for the locusts
-- Basis[Fighter|Default]: The Fighter is the basis for the locusts
-- Basis[Hornet]: The Hornet is the basis for the locusts
-- Basis[Drone]: The Vedodoza Drone is the basis for the locusts

)";

  /// A value of the "Swarm" setting.
  struct SwarmSize {
    std::string_view value;
    int rings;
    /// Formation places around the leader.
    int slots;
    std::string_view estimate;
  };
  /// A value of the "Basis" setting, with the beam and turn rate that a hit locust draws anew:
  /// cycle 4 ± 1 s, damage `damage` + `damage_low` to `damage_high`, turn `turn` ± 2.
  struct LocustBasis {
    std::string_view value;
    std::string_view template_name;
    std::string_view word;
    double beam_arc;
    double beam_range;
    double damage;
    double damage_low;
    double damage_high;
    double turn;
  };
  /// A formation place: the angle as rotations take it (0 east, 90 south) and the distance in
  /// units of the ring spacing.
  struct HexPlace {
    double angle;
    double dist;
  };
  /// The defence platforms of one station size.
  struct DefensePlatforms {
    int count;
    double distance;
    /// Percent chance that a station of the size gets them.
    double chance;
  };
  struct PlanetEntry {
    std::vector<std::string_view> names;
    std::string_view surface;
    std::string_view cloud;
    std::string_view atmosphere;
    std::optional<ColorF> atmosphere_colour;
  };
  struct MoonEntry {
    std::vector<std::string_view> names;
    std::string_view surface;
  };
  enum class Gathering { Unset, Started, Gathered };
  enum class Briefing { Unset, First, Second };
  /// Script fields of a player ship.
  struct PlayerFields {
    /// Set when the tick first registers the ship.
    std::optional<int> pidx;
    Briefing briefing = Briefing::Unset;
  };
  /// One page of a briefing dialogue (briefings.cpp).
  struct BriefingPage;
  /// The stations of `station_list` that still exist, by their relation to the players' faction.
  struct StationCounts {
    int friendly = 0;
    int neutral = 0;
    int enemy = 0;
    int total() const { return friendly + neutral + enemy; }
  };

  static const SwarmSize kSwarmSizes[5];
  static const LocustBasis kLocustBases[3];
  /// The formation places in the order handed out, to the end of the seventh ring.
  static std::span<const HexPlace> hex_ring_positions();

  using Scenario::Scenario;
  void init() override;
  void update(double delta) override;

  // ---- frame and world (locust_swarm.cpp, world.cpp) -------------------------------------------
  void setVariations();
  void setConstants();
  void constructEnvironment();
  std::vector<Entity> placeAsteroidBlob(double x, double y, double field_radius);
  std::vector<Entity> placeMinefieldBlob(double x, double y, double mine_blob_radius);
  // ---- player ships and callbacks (players.cpp) ------------------------------------------------
  void setPlayers(Entity p);
  void updatePlayerSoftTemplate(Entity p);
  void locustStatus(Entity p, std::string_view console);
  void wormholeTax(Entity wormhole, Entity teleported);
  void organicSystems(Entity ship, Entity instigator);

  // ---- the swarm (swarm.cpp) -------------------------------------------------------------------
  void placeSwarm();
  void gatherSwarm();
  void modifyLocustBehavior();

  // ---- briefings and the end (briefings.cpp) ---------------------------------------------------
  std::optional<Entity> getBriefingStation(Entity p);
  void commsBriefing(Entity comms_source, Entity comms_target);
  void commsGatherBriefing(Entity comms_source, Entity comms_target);

  int swarm_rings = 0;
  int swarm_slots = 0;
  std::string swarm_estimate;
  std::string locust_template;
  std::string locust_template_desc;
  double center_x = 0.0;
  double center_y = 0.0;
  std::string player_faction;
  std::map<std::string, bool, std::less<>> deployed_factions;
  std::vector<Entity> station_list;
  std::map<std::string, DefensePlatforms, std::less<>> defense_platforms;
  std::map<std::string, double, std::less<>> station_defend_dist;
  int beginning_friendly_station_count = 0;
  int beginning_neutral_station_count = 0;
  int beginning_enemy_station_count = 0;
  std::vector<PlanetEntry> planet_list;
  std::vector<MoonEntry> moon_list;
  /// Player ship type name to the names not yet given; "Leftovers" serves every type.
  ShipNamePool player_ship_names_for;
  /// The locusts in placement order; destroyed ones leave it as the tick finds them.
  std::vector<Entity> swarm_ships;
  Gathering swarm_gather = Gathering::Unset;
  double gather_x = 0.0;
  double gather_y = 0.0;
  Entity lead_ship;
  bool behavior_modified = false;
  // Each placement reports the record it took.
  StationPlacement placement{*this, mission, {.diagnostic = true}};

 private:
  /// The spot's distance to the nearest object within 20000, else 20000.
  double clearance(Vec2 spot);
  /// A spot on a random bearing from the centre at a distance that is the sum of three draws.
  Vec2 scatterSpot();
  void placeUncommon(Vec2 spot, double clear, bool& all_served);
  void placePlanet(Vec2 spot, double clear);
  /// False when every faction has its station.
  bool placeFactionStation(Vec2 spot, double clear);
  void ringWithPlatforms(Entity station, const DefensePlatforms& platforms, std::string_view faction);
  void placeNebulaCluster();
  Entity makeLocust(Vec2 at);
  /// Orders the leader and puts every other entry of the swarm in its formation place.
  void formUp(Entity leader);
  /// Sends the valid locusts within 5000 of `p` roaming; drops the first destroyed entry met.
  void rouseLocustsNear(Entity p);
  StationCounts countStations();
  bool isEnemyOfPlayers(std::string_view faction);
  void briefingStep(Entity p);
  bool sendBriefing(Entity p, void (LocustSwarm::*briefing)(Entity, Entity));
  void showBriefingPage(std::span<const BriefingPage> pages, std::size_t index, Entity source, Entity station);
  void declareWin();
  void lossTest();
  void endGame(std::string_view winner);

  const LocustBasis* basis_ = nullptr;
  int planets_placed_ = 0;
  int black_holes_placed_ = 0;
  int worm_holes_placed_ = 0;
  bool game_over_ = false;
};

}  // namespace tarnholm
