// Every 8 seconds the wear of each player ship's systems since the last check becomes a chance of
// losing a repair crew member, coolant or a secondary feature; a ship without crew may have one
// revived, and lost coolant may partly come back.
#include "libs/mission_kit/player_ships.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

CrewHealthDef RizuriRorurido::crewHealthDef() {
  return {.ships = [this] { return slotShips(*this); },
          .record = [](Entity p) -> CrewHealthRecord& { return fieldsOf(p).crew; },
          .difficulty = [this] { return mission.difficultyLevel(); },
          .crew_factors = halvedForTheLastCrewMember(),
          .diagnose_by_ship = true};
}

}  // namespace tarnholm
