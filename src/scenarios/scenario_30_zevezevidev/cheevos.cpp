// The achievements: the latched ones start true and are cleared by the missions; the computed ones
// are worked out from the world whenever the final page is built.
#include <optional>

#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

namespace {

// Reputation that the crew's ships together must pass.
constexpr double kHerosReputation = 100;

bool anyExists(const std::vector<Entity>& list) {
  for (const Entity& e : list) {
    if (e.isValid()) return true;
  }
  return false;
}

}  // namespace

void ZevezeVidev::InitCheevos() { CHEEVOS = {}; }

void ZevezeVidev::CheckCheevos() {
  CheckCheevoTreasure();
  CheckCheevoJunk();
  CheckCheevoNoGhosts();
  CheckCheevoNoWormhole();
  CheckCheevoHeros();
  CheckCheevoGrandSlam();
}

void ZevezeVidev::CheckCheevoTreasure() {
  const NebulaBonuses& bonuses = Admin_station.nebula_bonuses;
  CHEEVOS.treasure = bonuses.nuke.wasFound && bonuses.repair.wasFound && bonuses.rep.wasFound;
}

void ZevezeVidev::CheckCheevoJunk() { CHEEVOS.junk = !anyExists(Dizede_junk_stations); }

void ZevezeVidev::CheckCheevoNoGhosts() {
  bool convoy_left = false;
  for (const ConvoyShip& ship : Defence_station.convoy_enemies) convoy_left = convoy_left || ship.ship.isValid();
  CHEEVOS.noghosts = !convoy_left && !anyExists(Defence_station.ghost_defenders);
}

void ZevezeVidev::CheckCheevoNoWormhole() {
  const Insults& insults = Wormhole_station.insults;
  CHEEVOS.nowormhole = true;
  for (const std::optional<bool>& used : {insults.tips, insults.errands, insults.shoveit, insults.kissmyfeet}) {
    if (used && !*used) CHEEVOS.nowormhole = false;
  }
}

void ZevezeVidev::CheckCheevoHeros() {
  // A ship that is gone reads no points.
  double points = PP1.getReputationPoints().value_or(0.0);
  if (DroneShip.isValid()) points += DroneShip.getReputationPoints().value_or(0.0);
  CHEEVOS.heros = points > kHerosReputation;
}

void ZevezeVidev::CheckCheevoGrandSlam() {
  const Cheevos& c = CHEEVOS;
  CHEEVOS.grandslam = c.treasure && c.junk && c.relic && c.distancing && c.ourship && c.DMCA && c.noghosts &&
                      c.eyeondr && c.nowormhole && c.heros;
}

}  // namespace tarnholm
