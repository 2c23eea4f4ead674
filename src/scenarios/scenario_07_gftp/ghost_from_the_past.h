#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "api/entity.h"
#include "libs/utils.h"
#include "scenarios/scenario.h"

namespace tarnholm {

/// One CPU ship of the world: its template, faction, call sign (empty: the random one it is made
/// with) and position.
struct ShipRow {
  std::string_view template_name;
  std::string_view faction;
  std::string_view call_sign;
  Vec2 position;
};

/// A story mission for the one player ship Vorrin: a Vedodoza swarm attacks the Dunmarrow mining
/// complex as a diversion while its leader, a rogue AI, comes back to Black Site #114 for its
/// co-processor. The plot is the numbered state `main_mission` (1 to 14), which splits in state 5
/// into the branch where the black site is saved and the one where it is taken over; both end with
/// the Swarm Command destroyed. Lost when the black site falls before the takeover, when Dunmarrow
/// falls or when Vorrin is gone.
class GhostFromThePast : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_07_gftp";
  static constexpr std::string_view kHeader = R"(-- Name: Ghost from the Past
-- Description: Far from any front line or civilization, patrolling the Dunmarrow Mining Complex is a dull and lonely task: seizing contraband and stopping drunken brawls, brightened only by some R&R at Ferrin Gate station.
---
--- Today an inbound FTL-capable Vedodoza swarm has been announced. Scramble to save the sector!
---
--- [Requires beam/shield frequencies] [Hard]
---
--- This scenario is limited to one player ship: the Atlantis Vorrin.
-- Type: Mission

)";

  /// Where the Swarm Command and Lightbringer start; the sensor array's bearings point there.
  static constexpr Vec2 kSwarmCommandStart{35000, 53000};
  static constexpr Vec2 kLightbringerStart{-10000, -20000};

  using Scenario::Scenario;
  /// Builds the world, shuts the ship list and sends the opening briefing (ghost_from_the_past.cpp).
  void init() override;
  /// The timer, the defeats, then the states in ascending order (plot.cpp).
  void update(double delta) override;

  // ---- module functions (ghost_from_the_past.cpp) ---------------------------------------------
  /// A fast, tough transport with the defaults of a new CPU ship otherwise.
  Entity spawnHacker();
  /// A Phobos without usable beams that carries ten nukes.
  Entity spawnNuker();
  /// Scatters `amount` new objects of `object_type` around (x0, y0), between the two distances.
  void create(const ObjectFactory& object_type, int amount, double dist_min, double dist_max, double x0, double y0);
  /// The heading in degrees from the player ship to the point, one decimal, with an error of up
  /// to `randomness` either way.
  double find(double x_target, double y_target, double randomness);
  /// `num` with `idp` decimals, half up.
  static double round(double num, int idp = 0);

  // ---- dialogues (dialogues.cpp) --------------------------------------------------------------
  void swarmCommandComms(Entity comms_source, Entity comms_target);
  void commsNSA(Entity comms_source, Entity comms_target);
  void commsLightbringer(Entity comms_source, Entity comms_target);
  void commsHackedShip(Entity comms_source, Entity comms_target);
  /// The injection through the band from `freq_min` to `freq_max` THz, both included.
  void commsHackedShipCompare(double freq_min, double freq_max);

  // ---- module state ---------------------------------------------------------------------------
  Entity player;
  int main_mission = 1;
  double mission_timer = 0.0;
  /// 0: the black site was saved; 1: it was taken over; nothing until state 5 ends.
  std::optional<int> hacked;
  int hacker_board = 0;

  Entity ferrin_gate;
  Entity dunmarrow;
  Entity black_site;
  Entity nsa;
  Entity lightbringer;
  Entity swarm_command;
  std::array<Entity, 5> drones;
  Entity parangon;
  Entity euphrates;
  Entity tigris;
  /// HNS Bellwick and K-1 to K-5, from state 3.
  std::array<Entity, 6> defenders;
  Entity ghost_hacker;
  /// Z-1 to Z-4 of the taken-over branch's attack on the sensor array.
  std::array<Entity, 4> nsa_attackers;
  Entity recovery_team;
  Entity shiva;

 private:
  // ---- set-up (ghost_from_the_past.cpp) -------------------------------------------------------
  /// A CPU ship made from the row; its orders are the caller's.
  Entity ship(const ShipRow& row);
  void createFerrinGate();
  void createStrikeTeam();
  void createDunmarrow();
  void createAssault();
  void createBlackSite();
  void createLightbringer();
  void createSwarmCommand();
  void createPlayer();

  // ---- the plot (plot.cpp) --------------------------------------------------------------------
  /// Whether a defeat holds; the Ghosts win then.
  bool defeated() const;
  void commonStates();
  void savedStates();
  void takenOverStates();
  void endings();
  /// The message is offered as a hail only while Vorrin's comms are free; true when it was.
  bool waited(Entity sender, std::string_view text) const;
  /// The message goes to Vorrin's log, and as a hail when its comms are free.
  void logged(Entity sender, std::string_view text) const;
  void hackDefenders(bool patchable);
  /// HNS Euphrates, HNS Tigris and HNS Parangon, in that order.
  std::array<Entity, 3> navyShips() const { return {euphrates, tigris, parangon}; }
  void win(std::string_view end_text);
  /// The Recovery Team's loss, told once in all.
  void tellRecoveryTeamLost();
  bool recovery_loss_told_ = false;
  bool ended_ = false;

  // ---- dialogue helpers (dialogues.cpp) -------------------------------------------------------
  /// One of the five Swarm Command pages, 1 to 5.
  void swarmCommandPage(int page);
  void lightbringerOffer();
};

}  // namespace tarnholm
