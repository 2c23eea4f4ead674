// The five settings as flags, and the six predefined player ships.
#include "scenarios/scenario_58_race/corvath_race.h"

namespace tarnholm {

void CorvathRace::setVariations() {
  shootBack = settingIs("Shoot Back", "Yes");
  chasers = settingIs("Chase", "Yes");
  hazards = settingIs("Hazards", "Yes");
  if (settingIs("Ship Name", "Predefined")) {
    predefined_player_ships = getPredefinedPlayerShipNames();
  } else {
    predefined_player_ships.reset();
  }
  start_sound_file =
      settingIs("Sound", "Corvath") ? "audio/scenario/58/sa_58_goBeep.ogg" : "audio/scenario/58/sa_58_start.ogg";
}

std::vector<race_tables::PredefinedName> CorvathRace::getPredefinedPlayerShipNames() {
  const auto rows = race_tables::predefinedNames();
  return {rows.begin(), rows.end()};
}

}  // namespace tarnholm
