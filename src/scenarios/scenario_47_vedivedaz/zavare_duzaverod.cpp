// The frame: set-up in its steps, the settings and constants, and the tick that runs the plot slots
// in their fixed order.
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_47_vedivedaz/tables.h"

namespace tarnholm {

using namespace scavenger;

namespace {

constexpr NamedValue kEnemyPowers[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}};
constexpr NamedValue kMurphyLevels[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}};

// The chance of a ship with two repair crew left loses a quarter, with one half.
constexpr CrewFactor kFewCrewFactors[] = {{2, 0.75}, {1, 0.5}};

}  // namespace

ZavareDuzaverod::ZavareDuzaverod(Host& host)
    : Scenario(host),
      placement_(*this, mission),
      call_signs_(*this, mission),
      variants_(*this, mission),
      spawn_ships_(*this, mission),
      crew_health_(*this, {.ships =
                               [this] {
                                 std::vector<Entity> ships;
                                 if (player.isValid()) ships.push_back(player);
                                 return ships;
                               },
                           .record = [](Entity p) -> CrewHealthRecord& { return fieldsOf(p).crew; },
                           .difficulty = [this] { return difficulty(); },
                           .interval = 5,
                           .crew_factors = kFewCrewFactors,
                           .consoles = engineeringCrewConsoles().first(2),
                           .diagnose_steps = false}) {}

void ZavareDuzaverod::init() {
  scenario_version = "1.1.6";
  th_version = "2024.12.08";
  print(format("    ----    Scenario: Zavare Duzaverod    ----    Version %s    ----    Tested with TH version %s    ----",
               scenario_version, th_version));
  stationCommsDiagnostic = false;
  dizede_harass_diagnostic = false;
  efficient_battery_diagnostic = false;
  mission.prefix_length = 0;
  mission.suffix_index = 0;
  contract_eligible = false;
  transition_contract_message = false;
  contract_station.clear();
  setVariations();
  setConstants();
  player = PlayerSpaceship().setFaction("Independent").setTemplate("Striker");
  player.setJumpDrive(false).setWarpDrive(false).setLongRangeRadarRange(25000);
  plot_faction = "Independent";
  setPlayer();
  allowNewPlayerShips(false);
  primaryOrders = _("orders-comms", "No primary orders");
  mission.commsStation = [this](Entity ship, Entity station) { commsStation(ship, station); };
  mission.commsShip = [this](Entity ship, Entity target) { commsShip(ship, target); };
  plot1 = &ZavareDuzaverod::dizedeHarassment;
  plotH = &ZavareDuzaverod::healthCheckStep;
  independent_station.clear();
  placeFirstStation();
  placeDizedeBase();
  const double d = distance(first_station, 0.0, 0.0);
  Belts belts = curvaceousAsteroids1(first_station_x, first_station_y, d);
  research_asteroids = std::move(belts.asteroids);
  placeArtifact(belts.first, &ZavareDuzaverod::beamDamageArtifactPickup);
  placeArtifact(belts.second, &ZavareDuzaverod::burnOutArtifactPickup);
  if (crxy) placeArtifact(*crxy, &ZavareDuzaverod::burnOutArtifactPickup);
  if (drxy) placeArtifact(*drxy, &ZavareDuzaverod::burnOutArtifactPickup);
  const double second_bearing = first_station_angle + random(90, 140);
  const double d2 = d + random(1000, 8000);
  setOptionalAddBeamMission(placeTrioStation(second_bearing > 360 ? second_bearing - 360 : second_bearing, d2));
  const double third_bearing = first_station_angle - random(90, 140);
  const double d3 = d2 + random(1000, 8000);
  setOptionalEfficientBatteriesMisison(placeTrioStation(third_bearing < 0 ? third_bearing + 360 : third_bearing, d3));
  setInitialContractDetails();
  first_station.setSharesEnergyWithDocked(true).setRepairDocked(true);
  CommsData& terms = *first_station.getOrCreate<CommsData>();
  terms.scan_repair = true;
  terms.jump_overcharge = true;
  placeTransports();
  mission.mainGMButtons = [this] { mainGMButtons(); };
  mainGMButtons();
  allowNewPlayerShips(false);
}

void ZavareDuzaverod::setVariations() {
  enemy_power = settingValue("Enemies", kEnemyPowers).value_or(1);
  mission.difficulty = settingValue("Murphy", kMurphyLevels).value_or(1);
  gameTimeLimit = 0;
  playWithTimeLimit = false;
}

void ZavareDuzaverod::setConstants() {
  const auto goods = scavenger_tables::commonGoods();
  mission.commonGoods = std::vector<std::string>(goods.begin(), goods.end());
  player_ship_names = shipNamePool(scavenger_tables::playerShipNames());
}

double ZavareDuzaverod::difficulty() const { return mission.difficultyLevel(); }

void ZavareDuzaverod::healthCheckStep(double delta) { crew_health_.healthCheck(delta); }

void ZavareDuzaverod::update(double delta) {
  if (delta == 0) {
    setPlayer();
    return;
  }
  followDepotMoon();
  if (plot1) {
    if (player.isValid()) {
      (this->*plot1)(delta);
    } else {
      globalMessage(_("ridDizede-msgMainscreen", "Dash your hopes and dreams again?"));
      victory("Dizede");
    }
  }
  addInventoryButtons();
  // Each slot is read just before its call: a step that fills a later slot has it run this tick.
  for (Step ZavareDuzaverod::*slot : {&ZavareDuzaverod::plot2, &ZavareDuzaverod::plot3, &ZavareDuzaverod::plot4,
                                      &ZavareDuzaverod::plot5, &ZavareDuzaverod::plot6, &ZavareDuzaverod::plot7,
                                      &ZavareDuzaverod::plot8, &ZavareDuzaverod::plotH, &ZavareDuzaverod::plotT}) {
    if (const Step step = this->*slot) (this->*step)(delta);
  }
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(ZavareDuzaverod)
