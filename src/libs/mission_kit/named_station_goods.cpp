#include "libs/mission_kit/named_station_goods.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

// A good and the range of its price, in whole numbers.
struct GoodOffer {
  std::string_view good;
  int low;
  int high;
};

// A trading station's good by the roll: below 33, below 66, else.
struct TradingStation {
  std::string_view name;
  GoodOffer choice[3];
};

constexpr GoodOffer low(std::string_view good) { return {good, 68, 81}; }
constexpr GoodOffer mid(std::string_view good) { return {good, 61, 77}; }
constexpr GoodOffer precious(std::string_view good) { return {good, 65, 79}; }

constexpr TradingStation kTrading[] = {
    {"Jabba", {low("cobalt"), mid("gold"), precious("platinum")}},
    {"Lando", {low("luxury"), mid("gold"), precious("platinum")}},
    {"Maverick", {low("luxury"), mid("gold"), precious("platinum")}},
    {"Okun", {low("optic"), mid("filament"), mid("lifter")}},
    {"Outpost-8", {low("impulse"), mid("tractor"), mid("beam")}},
    {"Prada", {low("luxury"), mid("cobalt"), mid("dilithium")}},
    {"Research-11", {low("warp"), mid("repulsor"), mid("robotic")}},
    {"Research-19", {low("transporter"), mid("sensor"), mid("communication")}},
    {"Science-2", {low("autodoc"), mid("android"), mid("nanites")}},
    {"Science-4", {low("software"), mid("circuit"), mid("battery")}},
    {"Spot", {low("optic"), mid("sensor"), mid("software")}},
    {"Starnet", {low("shield"), mid("lifter"), mid("beam")}},
    {"Vireth", {low("autodoc"), mid("android"), mid("robotic")}},
    // The same biotechnology station in the shoreline's own pool.
    {"Hallorin", {low("autodoc"), mid("android"), mid("robotic")}},
};

// A mining station and the mineral it sells on a high roll.
struct MiningStation {
  std::string_view name;
  std::string_view mineral;
};

constexpr MiningStation kMining[] = {
    {"Grasberg", "nickel"}, {"Impala", "tritanium"}, {"Outpost-15", "platinum"}, {"Outpost-21", "dilithium"}};

constexpr std::string_view kPTD[] = {"platinum", "tritanium", "dilithium"};
constexpr std::string_view kPT[] = {"platinum", "tritanium"};
constexpr std::string_view kPD[] = {"platinum", "dilithium"};
constexpr std::string_view kTD[] = {"tritanium", "dilithium"};
constexpr std::string_view kD[] = {"dilithium"};
constexpr std::string_view kP[] = {"platinum"};
constexpr std::string_view kT[] = {"tritanium"};
constexpr std::string_view kGT[] = {"gold", "tritanium"};
constexpr std::string_view kGD[] = {"gold", "dilithium"};
constexpr std::string_view kG[] = {"gold"};
constexpr std::string_view kC[] = {"cobalt"};
constexpr std::string_view kCD[] = {"cobalt", "dilithium"};

// A belt station's minerals by the roll in steps of ten: row n for n × 10 ≤ roll.
struct BeltRow {
  std::span<const std::string_view> krak;
  std::span<const std::string_view> krik;
};

constexpr BeltRow kBelt[] = {
    {kPTD, kPTD}, {kPT, kPT}, {kPD, kPD}, {kTD, kTD}, {kD, kD},
    {kP, kP},     {kT, kT},   {kGT, kC},  {kGD, kCD}, {kG, kCD},
};

GoodOffer beltOffer(std::string_view good) {
  if (good == "platinum") return {good, 65, 75};
  if (good == "cobalt") return {good, 55, 65};
  return {good, 45, 55};
}

bool isBeltStation(std::string_view name) { return name == "Krak" || name == "Kruk" || name == "Krik"; }

}  // namespace

void stockNamedStation(Environment& env, CommsData& record, std::string_view name, const NamedStationTerrain& terrain) {
  const double r = env.random(1, 100);
  const auto give = [&](std::string_view good, int quantity, double cost) {
    record.goods[std::string(good)] = GoodStock{quantity, cost};
  };
  if (const MiningStation* mine = findRow(kMining, name)) {
    if (terrain.mining_field) terrain.mining_field();
    if (r < 20) {
      give("gold", 5, 25);
      give("cobalt", 4, 50);
    } else if (r < 40) {
      give("gold", 5, 25);
    } else if (r < 60) {
      give("cobalt", 4, 50);
    } else {
      give(mine->mineral, 5, env.irandom(40, 50));
    }
  }
  if (const TradingStation* trader = findRow(kTrading, name)) {
    const GoodOffer& offer = trader->choice[r < 33 ? 0 : (r < 66 ? 1 : 2)];
    give(offer.good, 5, env.irandom(offer.low, offer.high));
  }
  if (isBeltStation(name)) {
    const std::size_t tenth = std::min<std::size_t>(static_cast<std::size_t>(r / 10), std::size(kBelt) - 1);
    for (const std::string_view good : name == "Krik" ? kBelt[tenth].krik : kBelt[tenth].krak) {
      const GoodOffer offer = beltOffer(good);
      give(good, 5, env.irandom(offer.low, offer.high));
    }
    if (terrain.belts) terrain.belts();
  }
  if (name == "Tokra" || name == "Cavor") {
    const double t = env.random(1, 100);
    TradeGoods& trade = record.trade ? *record.trade : record.trade.emplace();
    if (t < 33) {
      trade.food = true;
    } else if (t > 66) {
      trade.medicine = true;
    } else {
      trade.luxury = true;
    }
  }
}

BeltArcs drawBeltArcs(Environment& env, std::string_view name) {
  const double a = env.random(0, 360);
  double first_radius = env.random(10000, 60000);
  double second_radius = env.random(10000, 60000);
  double spread = env.random(4000, 7000);
  double first_sweep = env.random(30, 70);
  double second_sweep = env.random(40, 80);
  const Vec2 first_centre = vectorFromAngle(a, first_radius);
  if (name == "Krik") {
    first_radius = env.random(30000, 80000);
    second_radius = env.random(20000, 60000);
    spread = env.random(5000, 8000);
    first_sweep = env.random(40, 90);
    second_sweep = env.random(30, 60);
  }
  return {.first = {first_centre, first_radius, a + 180, first_sweep},
          .second = {vectorFromAngle(a + 180, second_radius), second_radius, a, second_sweep},
          .spread = spread};
}

void placeBeltArcs(Environment& env, std::string_view name, Vec2 station,
                   const std::function<void(const BeltArc& arc, Vec2 centre, double spread)>& make) {
  const BeltArcs belts = drawBeltArcs(env, name);
  for (const BeltArc& arc : {belts.first, belts.second}) make(arc, station + arc.centre_offset, belts.spread);
}

}  // namespace tarnholm
