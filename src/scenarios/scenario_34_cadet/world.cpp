// The patrol region, built once at the start: the home station at the centre, the nemesis station
// far out beyond three nebulae and a jammer, the two platform builders, two passes of faction
// stations and 100 terrain rolls.
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_34_cadet/cadet_patrol.h"

namespace tarnholm {

namespace {

constexpr double kStationBuffer = 12000;
constexpr int kTerrainRolls = 100;
constexpr double kFirstPassReach = 8000;
constexpr double kSecondPassReach = 12000;
constexpr std::size_t kBellRanges = 10;

constexpr JammerDraw kNemesisJammer{
    .mix_low = 6, .mix_high = 8, .range_low = 20000, .range_high = 40000, .impact_low = 20000, .impact_high = 40000};

}  // namespace

double CadetPatrol::stationSpacing(Entity station, bool platform) const {
  const std::string type = station.getTypeName().value_or("");
  const cadet::StationSpacing* row = findRow(cadet::stationSpacing(), type, &cadet::StationSpacing::station_template);
  if (!row) throw ScriptError("no station spacing for " + type);
  return platform ? row->platform : row->outer_platform;
}

std::optional<Entity> CadetPatrol::placeListedStation(Vec2 at, std::optional<std::string_view> name,
                                                      std::string_view faction, std::optional<std::string_view> size) {
  const std::optional<Entity> station = placement_.placeStation(at.x, at.y, name, faction, size);
  if (!station) return std::nullopt;
  addCircle(*station, stationSpacing(*station, false));
  inner_stations.push_back(*station);
  return station;
}

void CadetPatrol::stationPass(std::span<const std::string_view> factions) {
  for (const std::string_view faction : factions) {
    const std::optional<Vec2> spot = findClearSpot(
        *this, inner_space, {.shape = AreaShape::bell_torus, .point = {center_x, center_y}, .ranges = distort_bell},
        {.new_buffer = kStationBuffer, .max_tries = mission.max_repeat_loop, .is_station = [this](Entity e) {
           return isObjectType(e, "SpaceStation");
         }});
    if (!spot) {
      print(format("could not find a place for a %s station", faction));
      continue;
    }
    placeListedStation(*spot, cadet::sinisterFaction(faction) ? "Sinister" : "RandomHumanNeutral", faction,
                       std::nullopt);
  }
}

void CadetPatrol::constructEnvironment() {
  const Vec2 centre{center_x, center_y};
  distort_bell.assign(kBellRanges, {1000, kFirstPassReach});
  home_station = *placeListedStation(centre, "Tiberius", "Diver Uvud", "Large Station");
  CommsData home_record;
  home_record.friendlyness = random(50, 100);
  for (const std::string_view type : {"Nuke", "EMP", "Homing", "Mine", "HVLI"}) {
    home_record.weapon_available[std::string(type)] = true;
  }
  *home_station.getOrCreate<CommsData>() = std::move(home_record);

  const double approach_angle = random(0, 360);
  const double home_builder_distance = random(3000, 6000);
  const Vec2 home_builder_at = centre + vectorFromAngle(approach_angle, home_builder_distance);
  const Entity home_builder = CpuShip()
                                  .setTemplate("Equipment Freighter 4")
                                  .setPosition(home_builder_at.x, home_builder_at.y)
                                  .setFaction("Independent")
                                  .setScanStateByFaction("Diver Uvud", "simplescan");
  home_builder.setCallSign(call_signs_.generateCallSign(std::nullopt, "Independent"));
  build_defense_platforms.push_back({home_builder, home_station, approach_angle, 1, "TDP"});

  nemesis_angle = random(0, 360);
  const double n1_distance = random(18000, 28000);
  const Vec2 n1 = centre + vectorFromAngle(nemesis_angle, n1_distance);
  Nebula().setPosition(n1.x, n1.y);
  const double n2_turn = random(-25, 40);
  const double n2_distance = random(7000, 9500);
  const Vec2 n2 = n1 + vectorFromAngle(std::fmod(nemesis_angle + 90 + n2_turn, 360), n2_distance);
  Nebula().setPosition(n2.x, n2.y);
  const double n3_turn = random(-40, 25);
  const double n3_distance = random(7000, 9500);
  const Vec2 n3 = n1 + vectorFromAngle(std::fmod(nemesis_angle - 90 + 360 + n3_turn, 360), n3_distance);
  Nebula().setPosition(n3.x, n3.y);

  const double nemesis_distance = random(50000, 80000);
  const double nemesis_jitter = random(-8, 8);
  const Vec2 nemesis_at =
      centre + vectorFromAngle(std::fmod(nemesis_angle + nemesis_jitter + 360, 360), nemesis_distance);
  nemesis_station = *placeListedStation(nemesis_at, "Sinister", "Radadir", "Large Station");

  drawSensorJammer(kNemesisJammer);
  const Vec2 jammer_at = centre + vectorFromAngle(nemesis_angle, nemesis_distance - 10000);
  addCircle(sensorJammer(jammer_at.x, jammer_at.y), 200);

  const double nemesis_builder_distance = random(3000, 6000);
  const Vec2 nemesis_builder_at =
      nemesis_station.getPosition().value_or(nemesis_at) + vectorFromAngle(approach_angle, nemesis_builder_distance);
  const Entity nemesis_builder = CpuShip()
                                     .setTemplate("Equipment Freighter 4")
                                     .setPosition(nemesis_builder_at.x, nemesis_builder_at.y)
                                     .setFaction("Independent");
  nemesis_builder.setCallSign(call_signs_.generateCallSign(std::nullopt, "Independent"));
  build_defense_platforms.push_back({nemesis_builder, nemesis_station, approach_angle, 1, "KDP"});

  stationPass(cadet::stationFactions(false));
  distort_bell.assign(kBellRanges, {1000, kSecondPassReach});
  stationPass(cadet::stationFactions(true));
  for (int i = 0; i < 5; ++i) {
    const std::optional<Vec2> spot = findClearSpot(
        *this, inner_space, {.shape = AreaShape::bell_torus, .point = centre, .ranges = distort_bell},
        {.new_buffer = kStationBuffer, .max_tries = mission.max_repeat_loop, .is_station = [this](Entity e) {
           return isObjectType(e, "SpaceStation");
         }});
    if (!spot) {
      print("Could not find a place for an Independent station");
      continue;
    }
    placeListedStation(*spot, "RandomHumanNeutral", "Independent", std::nullopt);
  }
  transport_list.clear();
  terrainRolls();
}

void CadetPatrol::terrainRolls() {
  std::vector<cadet::TerrainKind> kinds;
  for (const cadet::TerrainDef& def : cadet::terrainDefs()) {
    int max = def.max_low;
    if (def.max_high > def.max_low) max = irandom(def.max_low, def.max_high);
    kinds.push_back({def.chance, 0, max, def.radius, def.obj, def.desc});
  }
  const cadet::TerrainKind lone{.radius = "Tiny", .obj = cadet::TerrainObject::asteroid, .desc = "Lone"};
  for (int roll_count = 0; roll_count < kTerrainRolls; ++roll_count) {
    const double roll = random(0, 100);
    const std::optional<std::size_t> row = cadet::terrainRowFor(kinds, roll);
    if (!row) {
      placeTerrain(cadet::kCircleRegion, lone);
      continue;
    }
    cadet::TerrainKind& kind = kinds[*row];
    if (kind.max == -1 || kind.count < kind.max) {
      if (placeTerrain(cadet::kCircleRegion, kind)) ++kind.count;
    } else {
      placeTerrain(cadet::kCircleRegion, lone);
    }
  }
}

}  // namespace tarnholm
