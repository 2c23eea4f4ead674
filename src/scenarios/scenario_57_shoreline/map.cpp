// The fixed map: 42 friendly and neutral stations about the headquarters Vaiken, three artifacts,
// three enemy bases far out, a field of nebulae of which some drain or give coolant, a planet, the
// roaming black hole, and last the faction stations.
#include <array>

#include "libs/mission_kit/lush_planet.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_57_shoreline/named_station.h"
#include "scenarios/scenario_57_shoreline/tables.h"

namespace tarnholm {

namespace {

/// Where a station of the map stands: a box of x and y ranges, or a bearing and a distance from
/// the origin. A bearing is drawn from 0 to 360, or is an earlier row's bearing (`from`, an index
/// of the chain A to E) plus a draw; a row may keep its bearing in the chain (`keep`).
struct MapRow {
  std::string_view call_sign;
  bool friendly;
  std::string_view size;
  double x_lo = 0, x_hi = 0, y_lo = 0, y_hi = 0;
  bool bearing = false;
  int from = -1;
  double add_lo = 0, add_hi = 0;
  int keep = -1;
  double dist_lo = 0, dist_hi = 0;
  bool wide = false;
  bool transport = true;
};

constexpr std::string_view kSmall = "Small Station";
constexpr std::string_view kMedium = "Medium Station";
constexpr std::string_view kLarge = "Large Station";
/// Vaiken's size follows `difficulty`.
constexpr std::string_view kByDifficulty = "";

MapRow box(std::string_view call_sign, bool friendly, std::string_view size, double x_lo, double x_hi, double y_lo,
           double y_hi) {
  return {.call_sign = call_sign, .friendly = friendly, .size = size, .x_lo = x_lo, .x_hi = x_hi, .y_lo = y_lo, .y_hi = y_hi};
}
MapRow ring(std::string_view call_sign, std::string_view size, int from, double add_lo, double add_hi, int keep,
            double dist_lo, double dist_hi) {
  return {.call_sign = call_sign, .friendly = false, .size = size, .bearing = true, .from = from, .add_lo = add_lo,
          .add_hi = add_hi, .keep = keep, .dist_lo = dist_lo, .dist_hi = dist_hi};
}

const std::array<MapRow, 42>& mapRows() {
  static const std::array<MapRow, 42> rows = [] {
    std::array<MapRow, 42> r{
        box("Vaiken", true, kByDifficulty, -10000, 5000, 5000, 9000),
        box("Zefram", true, kMedium, 5000, 8000, -8000, 9000),
        ring("Brasseth", kSmall, -1, 0, 0, 0, 12500, 15000),
        ring("Muddville", kMedium, 0, 60, 180, 1, 12500, 15000),
        ring("Alcaleica", kSmall, 1, 60, 120, -1, 12500, 15000),
        box("California", true, kSmall, -90000, -70000, -15000, 25000),
        box("Outpost-15", false, kSmall, 35000, 50000, 52000, 79000),
        box("Outpost-21", false, kSmall, 50000, 75000, 52000, 61250),
        box("Valero", false, kSmall, -88000, -65000, 36250, 40000),
        ring("Vactel", kSmall, -1, 0, 0, 2, 50000, 61250),
        ring("Archer", kSmall, 2, 60, 120, 3, 50000, 61250),
        ring("Hollin", kSmall, 3, 60, 120, 4, 50000, 61250),
        ring("Cavor", kSmall, 4, 60, 90, -1, 50000, 61250),
        box("Emory", true, kSmall, 72000, 85000, -50000, -26000),
        box("Veloquan", false, kSmall, -25000, 15000, 27000, 40000),
        box("Barclay", false, kSmall, -20000, 0, -45000, -25000),
        box("Danrick", false, kSmall, 20000, 45000, -25000, -15000),
        box("Ripley", false, kSmall, -75000, -30000, 55000, 62150),
        box("Deckard", false, kSmall, -45000, -25000, -25000, -14000),
        box("Connor", false, kSmall, -10000, 15000, 15000, 27000),
        box("Anderson", false, kSmall, 15000, 20000, -25000, 48000),
        box("Quellan", true, kSmall, -90000, -55000, 25000, 36250),
        box("Tolvery", true, kLarge, -45000, -30000, -14000, 12500),
        box("Nefatha", false, kMedium, -10000, 12500, -96000, -80000),
        box("Science-4", false, kMedium, -60000, -40000, 47000, 55000),
        box("Speculation 4", false, kSmall, -26000, -15000, -10000, 27000),
        box("Tiberius", true, kMedium, -30000, -26000, -14000, 35000),
        box("Research-11", false, kSmall, -75000, -55000, -50000, -25000),
        box("Freena", false, kSmall, 0, 15000, -37500, -15000),
        box("Outpost-33", false, kSmall, 15000, 65000, -65000, -25000),
        box("Lando", false, kSmall, -60000, -30000, 61250, 70000),
        box("Komov", false, kSmall, -55000, -30000, 70000, 80000),
        box("Science-2", false, kMedium, 20000, 35000, 55000, 70000),
        box("Prefect", false, kSmall, -65000, -60000, 36250, 55000),
        box("Outpost-7", false, kSmall, 35000, 45000, -15000, 25000),
        box("Organa", false, kSmall, 55000, 62000, 20000, 45000),
        box("Grap", false, kSmall, -60000, 15000, -65000, -61250),
        box("Grup", false, kSmall, -65000, -61250, -25000, 25000),
        box("Outpost-8", false, kSmall, -65000, -40000, -61250, -50000),
        box("Science-7", true, kSmall, -25000, -20000, -40000, -10000),
        box("Cyrus", false, kSmall, 20000, 35000, -15000, 40000),
        box("Calvin", false, kMedium, 40000, 86250, 45000, 51000),
    };
    r[0].wide = r[1].wide = true;
    r[1].transport = false;
    return r;
  }();
  return rows;
}

}  // namespace

void Shoreline::setStations() {
  stationList.clear();
  transport_station_list.clear();
  terrain.clear();
  friendlyStations = neutralStations = 0;
  std::array<double, 5> chain{};
  for (const MapRow& row : mapRows()) {
    stationFaction = row.friendly ? "Diver Uvud" : "Independent";
    if (row.size == kByDifficulty) {
      stationSize = difficulty < 1 ? "Huge Station" : difficulty > 1 ? "Medium Station" : "Large Station";
    } else {
      stationSize = std::string(row.size);
    }
    if (row.bearing) {
      double bearing = 0;
      if (row.from < 0) {
        bearing = random(0, 360);
      } else {
        bearing = chain[static_cast<std::size_t>(row.from)] + random(row.add_lo, row.add_hi);
      }
      if (row.keep >= 0) chain[static_cast<std::size_t>(row.keep)] = bearing;
      const Vec2 at = vectorFromAngle(bearing, random(row.dist_lo, row.dist_hi));
      psx = at.x;
      psy = at.y;
    } else {
      psx = random(row.x_lo, row.x_hi);
      psy = random(row.y_lo, row.y_hi);
    }
    const Entity station = placeNamed(shoreline::namedStation(row.call_sign));
    const std::string type = station.getTypeName().value_or("");
    terrain.reserve(station, row.wide ? shoreline::stationDefendDist(type) : shoreline::stationDist(type));
    stationList.push_back(station);
    if (row.transport) transport_station_list.push_back(station);
    ++(row.friendly ? friendlyStations : neutralStations);
    if (row.call_sign == "Outpost-15") {
      placeRandomAroundPoint(*this, [this] { return Asteroid(); }, 25, 1, 15000, 60000, 75000);
    }
    if (row.call_sign == "Outpost-21") {
      sharePairGood(stationOutpost21, stationOutpost15, "gold", 5, 22, 30);
      sharePairGood(stationOutpost21, stationOutpost15, "cobalt", 4, 45, 55);
    }
    if (row.call_sign == "Grup") {
      sharePairGood(stationGrap, stationGrup, "tritanium", 5, 45, 60);
      sharePairGood(stationGrap, stationGrup, "dilithium", 5, 45, 60);
      sharePairGood(stationGrap, stationGrup, "platinum", 5, 65, 80);
    }
  }
  totalStations = neutralStations + friendlyStations;
  placeArtifacts();
  placeEnemyBases();
  placeNebulae();
  alderaan = placeLushPlanet(*this, {.terrain = &terrain});
  const double grawp_x = random(67000, 90000);
  const double grawp_y = random(-21000, 40000);
  grawp = BlackHole().setPosition(grawp_x, grawp_y).setCallSign("Grawp");
  shoreline::DriftFields& drift = orScratch(grawp.getOrCreate<shoreline::DriftFields>());
  drift.angle = random(0, 360);
  drift.travel = random(1, 5);
  terrain.reserveRectangle({61000, -27000}, {96000, 46000});
  setStationsFromList();
}

void Shoreline::sharePairGood(Entity first, Entity second, std::string_view good, int quantity, int cost_lo,
                              int cost_hi) {
  CommsData& a = record(first);
  CommsData& b = record(second);
  if (a.goods.contains(good) || b.goods.contains(good)) return;
  const double roll = random(1, 100);
  CommsData& taker = roll < 50 ? a : b;
  taker.goods[std::string(good)] = GoodStock{quantity, static_cast<double>(scriptIrandom(cost_lo, cost_hi))};
}

namespace {

struct ArtifactRow {
  Entity Shoreline::*handle;
  std::string_view model;
  double complexity, depth;
  /// The ranges of the gravity, electrical and biological signatures.
  std::array<std::array<double, 2>, 3> signature;
  double x_lo, x_hi, y_lo, y_hi;
};
constexpr std::array<double, 2> kLowBand{2, 12};
constexpr std::array<double, 2> kMidBand{7, 13};
constexpr std::array<double, 2> kHighBand{4, 20};
const ArtifactRow kArtifacts[] = {
    {&Shoreline::art1, "artifact4", 2, 2, {kHighBand, kLowBand, kMidBand}, -50000, 50000, -80000, -70000},
    {&Shoreline::art2, "artifact5", 2, 3, {kLowBand, kMidBand, kHighBand}, -90000, -75000, -40000, -20000},
    {&Shoreline::art3, "artifact6", 3, 2, {kMidBand, kHighBand, kLowBand}, 50000, 75000, 62500, 80000},
};

constexpr std::string_view kQuantum = "Artifact with quantum biometric characteristics";
constexpr std::string_view kChroniton = "Artifact with embedded chroniton particles";
constexpr std::string_view kParallel = "Artifact bridging two parallel universes";
/// The six ways of dealing the three descriptions to art1, art2 and art3.
constexpr std::array<std::array<std::string_view, 3>, 6> kDeals{{
    {kQuantum, kChroniton, kParallel},
    {kQuantum, kParallel, kChroniton},
    {kChroniton, kQuantum, kParallel},
    {kParallel, kQuantum, kChroniton},
    {kChroniton, kParallel, kQuantum},
    {kParallel, kChroniton, kQuantum},
}};

}  // namespace

void Shoreline::placeArtifacts() {
  for (const ArtifactRow& row : kArtifacts) {
    const Entity artifact = Artifact().allowPickup(false).setModel(row.model).setScanningParameters(row.complexity, row.depth);
    const double gravity = random(row.signature[0][0], row.signature[0][1]);
    const double electrical = random(row.signature[1][0], row.signature[1][1]);
    const double biological = random(row.signature[2][0], row.signature[2][1]);
    artifact.setRadarSignatureInfo(gravity, electrical, biological);
    const double x = random(row.x_lo, row.x_hi);
    const double y = random(row.y_lo, row.y_hi);
    artifact.setPosition(x, y);
    terrain.reserve(artifact, 300);
    this->*row.handle = artifact;
  }
  const auto& deal = kDeals[static_cast<std::size_t>(scriptIrandom(1, 6) - 1)];
  for (std::size_t i = 0; i < deal.size(); ++i) {
    const Entity artifact = this->*kArtifacts[i].handle;
    artifact.setDescriptions(_("scienceDescription-artifact", "Unusual object"),
                             _("scienceDescription-artifact", deal[i]));
    if (deal[i] == kQuantum) orScratch(artifact.getOrCreate<shoreline::ArtifactFields>()).quantum = true;
  }
}

void Shoreline::placeEnemyBases() {
  const auto placeBase = [this](std::string_view call_sign, std::string_view faction, std::string_view size,
                                double bearing, double reach) {
    const Vec2 at = vectorFromAngle(bearing, reach);
    stationFaction = std::string(faction);
    stationSize = std::string(size);
    psx = at.x;
    psy = at.y;
    const Entity base = placeNamed(shoreline::namedStation(call_sign));
    terrain.reserve(base, shoreline::stationDist(base.getTypeName().value_or("")));
    transport_station_list.push_back(base);
  };
  ganaldaAngle = random(0, 360);
  const double ganalda_reach = random(120000, 150000);
  const Vec2 ganalda = vectorFromAngle(ganaldaAngle, ganalda_reach);
  coolant_nebula.clear();
  nebula_field_ = {Nebula().setPosition(ganalda.x, ganalda.y)};
  placeBase("Ganalda", "Radadir", "Medium Station", ganaldaAngle, ganalda_reach);
  const double empok = ganaldaAngle + random(60, 180);
  placeBase("Empok Nor", "Dizede", "Large Station", empok, random(120000, 150000));
  ticAngle = empok + random(60, 120);
  placeBase("Ticonderoga", "Radadir", "Medium Station", ticAngle, random(120000, 150000));
  ganalda_reach_ = ganalda_reach;
}

void Shoreline::placeNebulae() {
  std::vector<Entity> field = nebula_field_;
  const ObjectFactory nebula = [this] { return Nebula(); };
  for (const Entity e : createRandomAlongArc(nebula, 15, 100000, -100000, 140000, 100, 170, 25000)) field.push_back(e);
  for (const Entity e : createRandomAlongArc(nebula, 5, 0, 0, ganalda_reach_, ganaldaAngle - 20, ganaldaAngle + 20, 9000)) {
    field.push_back(e);
  }
  for (const Entity e : field) orScratch(e.getOrCreate<shoreline::NebulaFields>()) = {};
  const int changing = scriptIrandom(1, 10);
  for (int n = 0; n < changing; ++n) {
    const Entity chosen = *tableRemoveRandom(*this, field);
    shoreline::NebulaFields& coolant = orScratch(chosen.getOrCreate<shoreline::NebulaFields>());
    if (scriptIrandom(1, 100) < 50) {
      coolant.lose = true;
    } else {
      coolant.gain = true;
    }
    coolant_nebula.push_back(chosen);
  }
}

}  // namespace tarnholm
