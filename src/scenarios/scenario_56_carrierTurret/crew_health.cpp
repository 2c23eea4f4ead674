// Repair crew lost to damage: every five seconds the health each ship's systems lost since the
// last check is the chance that one crew member dies.
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

CrewHealthDef CarrierFighters::crewHealthDef() {
  return {.ships = [this] { return getActivePlayerShips(); },
          .record = [](Entity p) -> CrewHealthRecord& { return fieldsOf(p).health; },
          .interval = healthCheckTimerInterval,
          .crew_factors = halvedForTheLastCrewMember(),
          .consoles = engineeringCrewConsoles().first(2),
          .revive_crew = false,
          .beam_reach = 1};
}

}  // namespace tarnholm
