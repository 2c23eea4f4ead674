#include "libs/mission_kit/stocked_station.h"

#include <string>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/mission_state.h"
#include "libs/station_placement/station_placement.h"

namespace tarnholm {

std::optional<Entity> placeStockedStation(Environment& env, StationPlacement& placement, MissionState& mission,
                                          Vec2 at, std::string_view name, std::optional<std::string_view> faction,
                                          std::optional<std::string_view> size, const StockedStationDef& def) {
  const std::string side = faction ? std::string(*faction) : mission.stationFaction.value_or("Independent");
  mission.station_template_chance = StationPlacement::defaultTemplateChance();
  MissionState::Map<double> chances = StationPlacement::defaultFactionServiceChance();
  chances[std::string(def.favoured_faction)] = def.favoured_points;
  mission.faction_station_service_chance = std::move(chances);
  const std::optional<Entity> station = placement.placeStation(at.x, at.y, name, side, size);
  if (!station) return std::nullopt;
  const std::string call_sign = station->getCallSign();
  NamedStationTerrain terrain;
  if (def.mining_field) terrain.mining_field = [&] { def.mining_field(at); };
  if (def.belt) {
    terrain.belts = [&] {
      placeBeltArcs(env, call_sign, at, [&](const BeltArc& arc, Vec2 centre, double spread) {
        def.belt({30 + arc.sweep, centre, arc.radius, arc.start, arc.start + arc.sweep, spread});
      });
    };
  }
  stockNamedStation(env, *station->getOrCreate<CommsData>(), call_sign, terrain);
  return station;
}

}  // namespace tarnholm
