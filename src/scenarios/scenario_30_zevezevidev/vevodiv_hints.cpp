// What a colony station remembers of Dr. Vevodiv's home: the class letter or one digit of its call
// sign, or, on the harder levels, now and then nothing at all.
#include <algorithm>
#include <cstddef>
#include <string>

#include "host/format.h"
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

void ZevezeVidev::VevodivHints(Entity station) {
  ColonyStationFields* fields = station.getOrCreate<ColonyStationFields>();
  if (!fields || fields->vevodiv_hint) return;
  constexpr std::string_view kContext = "vevodivHints-comms";
  if (Difficulty >= 3) {
    const int forgetful = scriptIrandom(1, 13 - Difficulty);
    if (forgetful == 1) {
      fields->vevodiv_hint = _(kContext, "Sorry, I don't know where Dr. Vevodiv lives");
      return;
    }
  }
  const std::string home = Admin_station.vevodiv_station.getCallSign();
  const int position = scriptIrandom(1, 4);
  const std::string character = home.substr(std::min(home.size(), static_cast<std::size_t>(position - 1)), 1);
  fields->vevodiv_hint =
      position == 1 ? format(_(kContext,
                               "Dr. Vevodiv, of course! I'm pretty sure she was on a %s-class station, but darned if "
                               "I can remember which one."),
                             character)
                    : format(_(kContext,
                               "Gosh, Dr. Vevodiv. Okay. Sorry, but honestly all I remember is that her address "
                               "definitely has a '%s' in it."),
                             character);
}

}  // namespace tarnholm
