// Crew health: the system health a ship lost since the last check is the chance that one of its
// repair crew dies; a ship without crew may get one back.
#include "libs/mission_kit/player_ships.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

CrewHealthDef CaptureFlag::crewHealthDef() {
  return {.ships = [this] { return slotShips(*this, kSlots); },
          .record = [](Entity ship) -> CrewHealthRecord& { return recordOf(ship)->crew; },
          // The revival chance is a flat 4 in 100.
          .difficulty = [] { return 0.0; },
          .interval = 10,
          .clock_timed = true,
          .crew_factors = halvedForTheLastCrewMember(),
          .consoles = engineeringCrewConsoles().first(2),
          .reset_starts_tracking = true};
}

}  // namespace tarnholm
