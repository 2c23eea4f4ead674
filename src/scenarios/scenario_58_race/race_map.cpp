// The race's world, built on the first unpaused tick: the Timer station, the named stations from
// the pool with their goods, and the upgrade offers that some of them make.
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_58_race/corvath_race.h"

namespace tarnholm {

using race_tables::Spot;
using race_tables::StationRow;

namespace {

constexpr std::string_view kUpgradeComms = "upgrade-comms";

void setGood(Entity station, std::string_view good, int quantity, double cost) {
  if (auto* record = station.getOrCreate<CommsData>()) record->goods[std::string(good)] = {quantity, cost};
}

}  // namespace

double CorvathRace::drawCoordinate(double low, double high, bool whole) {
  if (whole) return irandom(static_cast<int>(low), static_cast<int>(high));
  return random(low, high);
}

void CorvathRace::setStations() {
  afd = 30;
  stationList.clear();
  station_upgrade_list.clear();
  stationTimer = SpaceStation()
                     .setTemplate("Small Station")
                     .setFaction("Diver Uvud")
                     .setCommsScript("")
                     .setCommsFunction([this](Entity source, Entity target) { commsStation(source, target); })
                     .setPosition(-5000, -5000)
                     .setDescription(_("scienceDescription-station", "Race Timing Facility"))
                     .setCallSign("Timer");
  stationList.push_back(*stationTimer);
  placeNamedStations();
  placeArtifacts();
  placeEnemyBases();
  placeNebulaeAndBodies();
  chooseUpgrades();
  if (hazards) buildHazardRings();
  placeExtraEnemyStations();
}

void CorvathRace::placeNamedStations() {
  // The bearing chains, each drawn when the first row that stands on it is reached.
  double a = 0, b = 0, c = 0, d = 0, e = 0;
  const auto bearingFor = [&](Spot spot) {
    switch (spot) {
      case Spot::bearing_a: return a = random(0, 360);
      case Spot::bearing_b: return b = a + random(60, 180);
      case Spot::bearing_b_on: return b + random(60, 120);
      case Spot::bearing_c: return c = random(0, 360);
      case Spot::bearing_d: return d = c + random(60, 120);
      case Spot::bearing_e: return e = d + random(60, 120);
      default: return e + random(60, 90);
    }
  };
  for (const StationRow& row : race_tables::stationRows()) {
    double x = 0;
    double y = 0;
    if (row.spot == Spot::box || row.spot == Spot::box_whole_x || row.spot == Spot::box_whole_y) {
      x = drawCoordinate(row.x_low, row.x_high, row.spot == Spot::box_whole_x);
      y = drawCoordinate(row.y_low, row.y_high, row.spot == Spot::box_whole_y);
    } else {
      const double bearing = bearingFor(row.spot);
      const double reach = random(row.near, row.far);
      const Vec2 at = vectorFromAngle(bearing, reach);
      x = at.x;
      y = at.y;
    }
    const std::optional<Entity> station = placement_.placeStation(x, y, row.name, row.faction, row.size);
    if (!station) continue;
    stationList.push_back(*station);
    stationByName[std::string(row.name)] = *station;
    for (const race_tables::GoodSet& good : row.goods) {
      if (!good.good.empty()) setGood(*station, good.good, good.quantity, good.cost);
    }
    if (row.name == "Outpost-15") placeRandomAroundPoint(*this, [this] { return Asteroid(); }, 25, 1, 15000, 60000, 75000);
    if (row.name == "Outpost-21") {
      swapGoodsOnRoll("Outpost-15", "Outpost-21", race_tables::outpostLuxuryGoods(), race_tables::outpostCobaltGoods());
    }
    if (row.name == "Grap") placeMiningBelts(*station, race_tables::grapBelts());
    if (row.name == "Grup") {
      placeMiningBelts(*station, race_tables::grupBelts());
      swapGoodsOnRoll("Grap", "Grup", race_tables::miningNickelGoods(), race_tables::miningMixedGoods());
    }
  }
  stationZefram = stationByName["Zefram"];
  stationCorsavine = stationByName["Corsavine"];
  stationBrasseth = stationByName["Brasseth"];
  stationNefatha = stationByName["Nefatha"];
}

void CorvathRace::swapGoodsOnRoll(std::string_view first, std::string_view second,
                                  std::span<const race_tables::GoodSet> one, std::span<const race_tables::GoodSet> other) {
  const bool kept = random(1, 100) < 50;
  const Entity takes_one = stationByName[std::string(kept ? first : second)];
  const Entity takes_other = stationByName[std::string(kept ? second : first)];
  for (const race_tables::GoodSet& good : one) setGood(takes_one, good.good, good.quantity, good.cost);
  for (const race_tables::GoodSet& good : other) setGood(takes_other, good.good, good.quantity, good.cost);
}

void CorvathRace::chooseUpgrades() {
  const auto goodDesc = [this](std::string_view good) { return _("trade-comms", good); };
  const auto pickOf = [this](std::initializer_list<std::string_view> names) {
    const int pick = irandom(1, 3);
    return std::string(*(names.begin() + pick - 1));
  };
  upgrade_goods.clear();
  spinStation = stationByName[pickOf({"Alcaleica", "Vactel", "Lumbry"})];
  spinComponent = pickOf({"lifter", "software", "android"});
  upgrade_goods.push_back(spinComponent);
  spinBump = random(20, 80);
  tubeStation = stationByName[pickOf({"Veloquan", "Outpost-33", "Prada"})];
  tubeComponent = pickOf({"tractor", "nickel", "communication"});
  upgrade_goods.push_back(tubeComponent);
  beamRangeBump = random(15, 60);
  beamComponent = pickOf({"filament", "battery", "optic"});
  upgrade_goods.push_back(beamComponent);
  shieldStation = stationByName[pickOf({"Komov", "Outpost-8", "Organa"})];
  shieldComponent = pickOf({"repulsor", "gold", "robotic"});
  upgrade_goods.push_back(shieldComponent);
  shieldBump = random(40, 80);
  energyComponent = pickOf({"beam", "autodoc", "warp"});
  upgrade_goods.push_back(energyComponent);
  for (const char* good : {"nanites", "robotic", "tritanium", "dilithium"}) upgrade_goods.emplace_back(good);
  station_upgrade_list = {
      {stationZefram, "jump drive", _(kUpgradeComms, "We can upgrade your jump drive maximum range for nanites or robotic goods")},
      {stationCorsavine, "impulse drive",
       format(_(kUpgradeComms, "We can increase the speed of your impulse engines by %.2f percent for tritanium or dilithium"), impulseBump)},
      {spinStation, "maneuver",
       format(_(kUpgradeComms, "We can increase the your rotate speed by %.2f percent for %s"), spinBump, goodDesc(spinComponent))},
      {stationBrasseth, "beam range",
       format(_(kUpgradeComms, "We can increase the range of your beam weapons by %.2f percent for %s"), beamRangeBump,
              goodDesc(beamComponent))},
      {tubeStation, "extra missile tube",
       format(_(kUpgradeComms, "We can add a homing missile tube to your ship for %s"), goodDesc(tubeComponent))},
      {shieldStation, "shield",
       format(_(kUpgradeComms, "We can upgrade your shields by %.2f percent for %s"), shieldBump, goodDesc(shieldComponent))},
      {stationNefatha, "energy capacity",
       format(_(kUpgradeComms, "We can upgrade your energy capacity by 25 percent for %s"), goodDesc(energyComponent))},
  };
}

}  // namespace tarnholm
